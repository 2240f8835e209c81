/*
 * Makes clips from a catalog of recipes shared by all banks and caches them by name. Get either
 * runs the recipe at once or, while deferring, queues a job for a pending clip. Switching deferral
 * off passes the queue to the maker thread, which JoinFinishedMaker or WaitForDeferred later
 * joins. SetCatalog has to come before the first Get, or names are unknown.
 */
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

// Replaces the recipes, so pointers from Find do not outlive this call; clips already made are
// kept.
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
    if (deferring_) {
        std::unique_ptr<AudioClip> clip = AudioClip::MakePending(std::string(name));
        // The clip's address stays the same when its owner moves into the map, and the recipe's
        // function is copied, so the job does not depend on the catalog.
        deferred_.push_back({clip.get(), recipe->make});
        return clips_.emplace(std::string(name), std::move(clip)).first->second.get();
    }
    auto clip = std::make_unique<AudioClip>(std::string(name), recipe->make());
    return clips_.emplace(std::string(name), std::move(clip)).first->second.get();
}

SoundBank::~SoundBank() {
    // Queued and running jobs write into clips this bank owns, so they are finished before the map
    // is destroyed.
    SetMakingDeferred(false);
    WaitForDeferred();
}

void SoundBank::SetMakingDeferred(bool on) {
    deferring_ = on;
    if (on || deferred_.empty()) return;
    // Assigning to a thread that is still joinable would end the program.
    WaitForDeferred();  // a maker from an earlier round (rare: it had seconds)
    std::vector<Deferred> jobs = std::move(deferred_);
    deferred_.clear();
    // Read before the jobs move into the thread. They are filled in order, so this clip being
    // ready means the others are too.
    lastMade_ = jobs.back().clip;
    try {
        maker_ = std::thread([jobs = std::move(jobs)] {
            for (const Deferred& d : jobs) d.clip->Fill(d.make());
        });
    } catch (const std::system_error&) {
        // No thread to be had (a browser without them): made here and now.
        for (const Deferred& d : jobs) d.clip->Fill(d.make());
    }
}

void SoundBank::WaitForDeferred() {
    // False after a join, so repeated calls do nothing.
    if (maker_.joinable()) maker_.join();
}

void SoundBank::JoinFinishedMaker() {
    if (maker_.joinable() && lastMade_ && lastMade_->Ready()) maker_.join();  // past its last step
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
