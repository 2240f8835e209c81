#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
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
    SoundBank() = default;
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    static void SetCatalog(std::vector<SoundRecipe> recipes);

    // While on, a loop (a tune) asked for is handed out pending and made on a thread of its own,
    // so the first frame need not wait the tens of milliseconds a tune takes; its voice starts
    // when it is ready. Where no thread can start, it is made at once.
    void SetLoopsMadeAside(bool on) { loopsAside_ = on; }
    // Blocks until every loop being made aside is ready: for tests, never for a frame.
    void WaitForLoops();
    // Lets the threads of loops that are ready go (they are done, so this does not wait).
    void JoinFinishedLoops();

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
    bool loopsAside_ = false;
    struct Maker {
        std::thread thread;  // fills `clip`; joined before the clips go
        const AudioClip* clip;
    };
    std::vector<Maker> makers_;
};

}  // namespace tt
