/*
 * Joins the effects and the tunes into one list of recipes; a tune is rendered and levelled when
 * its recipe is called, not when the list is built.
 */
#include "content/sounds/SoundCatalog.h"

#include "content/sounds/EffectBook.h"
#include "content/sounds/Loudness.h"
#include "content/sounds/TuneBook.h"
#include "platform/audio/synth/TuneRenderer.h"

namespace tt {

std::vector<SoundRecipe> SoundCatalog() {
    std::vector<SoundRecipe> all;
    for (const EffectBook::Entry& e : EffectBook::All()) all.push_back({std::string(e.name), e.loops, e.make});
    for (const TuneBook::Entry& t : TuneBook::All()) {
        // Points into TuneBook's static table, so the recipe may outlive this call.
        const TuneScore* score = &t.score;
        all.push_back({std::string(t.name), true, [score] {
            std::vector<float> s = TuneRenderer::Render(*score);
            Loudness::Level(s, TuneBook::kLoudness, TuneBook::kCeiling, true);
            return s;
        }});
    }
    return all;
}

}  // namespace tt
