#include "platform/audio/SoundBank.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace tt {
namespace {
struct Catalog {
    std::vector<SoundRecipe> recipes;
    std::vector<std::string> names;
};

Catalog& TheCatalog() {
    static Catalog catalog;
    return catalog;
}
}  // namespace

void SoundBank::SetCatalog(std::vector<SoundRecipe> recipes) {
    Catalog& c = TheCatalog();
    c.recipes = std::move(recipes);
    c.names.clear();
    for (const SoundRecipe& r : c.recipes) c.names.push_back(r.name);
}

const SoundRecipe* SoundBank::Find(std::string_view name) {
    const auto& all = TheCatalog().recipes;
    auto it = std::find_if(all.begin(), all.end(), [name](const SoundRecipe& r) { return r.name == name; });
    return it == all.end() ? nullptr : &*it;
}

const AudioClip* SoundBank::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.get();
    const SoundRecipe* recipe = Find(name);
    if (!recipe) {
        if (reported_.emplace(name).second) {
            std::fprintf(stderr, "audio: no sound named '%.*s'\n", static_cast<int>(name.size()), name.data());
        }
        return nullptr;
    }
    if (loopsAside_ && recipe->loops) {
        std::unique_ptr<AudioClip> clip = AudioClip::MakePending(std::string(name));
        AudioClip* pending = clip.get();
        try {
            makers_.push_back({std::thread([pending, make = recipe->make] { pending->Fill(make()); }), pending});
            return clips_.emplace(std::string(name), std::move(clip)).first->second.get();
        } catch (const std::system_error&) {
            // No thread to be had (a browser without them): made here, as any other sound.
        }
    }
    auto clip = std::make_unique<AudioClip>(std::string(name), recipe->make());
    return clips_.emplace(std::string(name), std::move(clip)).first->second.get();
}

SoundBank::~SoundBank() { WaitForLoops(); }

void SoundBank::WaitForLoops() {
    for (Maker& m : makers_) m.thread.join();
    makers_.clear();
}

void SoundBank::JoinFinishedLoops() {
    std::erase_if(makers_, [](Maker& m) {
        if (!m.clip->Ready()) return false;
        m.thread.join();  // past its last step already
        return true;
    });
}

void SoundBank::Preload() {
    for (const std::string& name : Names()) Get(name);
}

const std::vector<std::string>& SoundBank::Names() { return TheCatalog().names; }

bool SoundBank::Contains(std::string_view name) { return Find(name) != nullptr; }

bool SoundBank::IsLoop(std::string_view name) {
    const SoundRecipe* recipe = Find(name);
    return recipe && recipe->loops;
}

}  // namespace tt
