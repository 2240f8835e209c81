#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace tt {

class VoiceSynthesiser;

// The game's speaking voice, on a mixer channel of its own: one line at a time, a new line
// cuts the one before, and music ducks while it speaks. Lines are plain text; what to say is
// the product's business.
//
// A line is synthesised once and kept (a cache with a byte budget). Synthesis never holds up
// a frame: with a worker it runs on one background thread; without one (headless runs, and
// hosts without threads) Prepare synthesises at once, which callers do ahead of need, at a
// scene's start. A line asked for before it is ready is skipped, and prepared for next time.
// The timing is the line's real length with or without a sound device.
class Voice {
public:
    enum class Preparation { Inline, Worker };
    static constexpr std::size_t kCacheBudgetBytes = std::size_t{8} << 20;
    static constexpr float kVolume = 1.0f;

    // The audio system's run: Start when it opens, Update at the end of every frame (after the
    // mixer's clocks moved), Shutdown before the device closes (joins the worker).
    static void Start(Preparation preparation);
    static void Update();
    static void Shutdown();

    // Says the line now, cutting the current one and dropping any waiting. False when it was
    // not ready (it is then prepared), is empty, could not be spoken, or the voice is off.
    static bool Speak(const std::string& text);
    // Says the line once the current line and those already waiting are over. Prepared now; a
    // line still not ready when its turn comes is skipped.
    static void Queue(const std::string& text);
    static void Prepare(const std::string& text);
    static bool IsReady(const std::string& text);
    static void Stop();        // the current line and every waiting one
    static void ClearQueue();  // only the waiting ones
    // The line being spoken now, or empty when the voice is quiet.
    static const std::string& Speaking();
    static void SetEnabled(bool enabled);
    static bool Enabled();

    static std::size_t CacheBytes();
    static std::size_t CachedLines();
    static void ClearCache();
    // Replaces the built-in voice (null brings it back) and empties the cache.
    static void UseSynthesiser(std::shared_ptr<VoiceSynthesiser> synthesiser);
    // Blocks until every requested line is prepared: tests and benchmarks only.
    static void WaitUntilPrepared();
};

}  // namespace tt
