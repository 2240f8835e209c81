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

// Every sound and tune of the game, synthesised on first use and then kept. Main thread only
// (but for the maker of deferred sounds, which only fills their clips).
// Clips live as long as the bank, so the bank must outlive any mixer voice playing them. The
// recipes are the product's: it hands them over once at start-up with SetCatalog.
class SoundBank {
public:
    SoundBank() = default;
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    static void SetCatalog(std::vector<SoundRecipe> recipes);

    // While on, sounds asked for are handed out pending: a scene's first frame need not wait
    // the tens of milliseconds its tune and effects take. Turned off, they are made in the order
    // asked on a thread of their own, and a voice of one starts when it is ready. Where no
    // thread can start, they are made at once.
    void SetMakingDeferred(bool on);
    // Blocks until every deferred sound is made: for tests, never for a frame.
    void WaitForDeferred();
    // Lets the maker's thread go once it is done (so this does not wait).
    void JoinFinishedMaker();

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
    struct Deferred {
        AudioClip* clip;
        std::function<std::vector<float>()> make;
    };
    bool deferring_ = false;
    std::vector<Deferred> deferred_;  // asked for while deferring, not yet handed to the maker
    std::thread maker_;               // makes them; joined before the clips go
    const AudioClip* lastMade_ = nullptr;  // the maker's last: ready when it is done
};

}  // namespace tt
