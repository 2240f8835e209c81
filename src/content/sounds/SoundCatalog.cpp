#include "content/sounds/SoundCatalog.h"

#include "content/sounds/EffectBook.h"
#include "content/sounds/TuneBook.h"
#include "platform/audio/synth/TuneRenderer.h"

namespace tt {

std::vector<SoundRecipe> SoundCatalog() {
    std::vector<SoundRecipe> all;
    for (const EffectBook::Entry& e : EffectBook::All()) all.push_back({std::string(e.name), e.loops, e.make});
    for (const TuneBook::Entry& t : TuneBook::All()) {
        const TuneScore* score = &t.score;
        all.push_back({std::string(t.name), true, [score] { return TuneRenderer::Render(*score); }});
    }
    return all;
}

}  // namespace tt
