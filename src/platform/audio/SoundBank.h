#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace tt {

// How one named sound is made: samples at the mixer's rate, drawn on first use.
struct SoundRecipe {
    std::string name;
    bool loops = false;  // a whole loop period, meant to be played looping
    std::function<std::vector<float>()> make;
};

// Every sound and tune of the game, synthesised on first use and then kept. Main thread only.
// Clips live as long as the bank, so the bank must outlive any mixer voice playing them. The
// recipes are the product's: it hands them over once at start-up with SetCatalog.
class SoundBank {
public:
    static void SetCatalog(std::vector<SoundRecipe> recipes);

    // nullptr for an unknown name, reported once per name on stderr.
    const AudioClip* Get(std::string_view name);
    // Generates everything now, e.g. behind a loading screen.
    void Preload();

    static const std::vector<std::string>& Names();
    static bool Contains(std::string_view name);
    static bool IsLoop(std::string_view name);

private:
    static const SoundRecipe* Find(std::string_view name);

    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace tt
