#include "platform/audio/SoundBank.h"

#include <cstdio>

#include "content/sounds/EffectBook.h"
#include "content/sounds/TuneBook.h"
#include "platform/audio/synth/TuneRenderer.h"

namespace tt {

const AudioClip* SoundBank::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    if (!Contains(name)) {
        if (reported_.emplace(name).second) {
            std::fprintf(stderr, "audio: no sound named '%.*s'\n", static_cast<int>(name.size()), name.data());
        }
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>(std::string(name), Generate(name));
    return clips_.emplace(std::string(name), std::move(clip)).first->second.get();
}

void SoundBank::Preload() {
    for (const std::string& name : Names()) Get(name);
}

std::vector<float> SoundBank::Generate(std::string_view name) {
    if (const EffectBook::Entry* effect = EffectBook::Find(name)) return effect->make();
    return TuneRenderer::Render(*TuneBook::Find(name));
}

const std::vector<std::string>& SoundBank::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& e : EffectBook::All()) all.emplace_back(e.name);
        for (const auto& t : TuneBook::All()) all.emplace_back(t.name);
        return all;
    }();
    return names;
}

bool SoundBank::Contains(std::string_view name) {
    return EffectBook::Find(name) != nullptr || TuneBook::Find(name) != nullptr;
}

bool SoundBank::IsLoop(std::string_view name) {
    if (const EffectBook::Entry* effect = EffectBook::Find(name)) return effect->loops;
    return TuneBook::Find(name) != nullptr;
}

}  // namespace tt
