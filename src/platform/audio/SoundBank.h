#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace tt {

// Every sound and tune of the game, synthesised on first use and then kept. Main thread only.
// Clips live as long as the bank, so the bank must outlive any mixer voice playing them.
class SoundBank {
public:
    // nullptr for an unknown name, reported once per name on stderr.
    const AudioClip* Get(std::string_view name);
    // Generates everything now, e.g. behind a loading screen.
    void Preload();

    static const std::vector<std::string>& Names();
    static bool Contains(std::string_view name);
    // The engine sounds and the tunes are whole loop periods, meant to be played looping.
    static bool IsLoop(std::string_view name);

private:
    static std::vector<float> Generate(std::string_view name);

    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace tt
