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
// A line is synthesised once and kept (a cache with a byte budget); synthesis never holds up a
// frame. With a worker (a window) it runs on one background thread: a line asked for before it
// is ready starts once it is, if that is within kLateSeconds and nothing else was said
// meanwhile, and is skipped otherwise, so prepare ahead of need to start on time. Without a
// worker (headless runs) a line is synthesised when first asked for and starts at once, so
// scripts hear the same every run. The timing is the line's real length with or without a
// sound device.
class Voice {
public:
    enum class Preparation { Inline, Worker };
    static constexpr std::size_t kCacheBudgetBytes = std::size_t{8} << 20;
    static constexpr float kVolume = 1.0f;
    // A line later than this would be heard out of its moment: it is skipped instead.
    static constexpr double kLateSeconds = 0.4;

    // The audio system's run: Start when it opens, Update at the end of every frame (after the
    // mixer's clocks moved), Shutdown before the device closes (joins the worker).
    static void Start(Preparation preparation);
    // While held, the worker prepares nothing (the lines wait): a window's first frame goes on
    // screen without sharing the cores with synthesis.
    static void HoldPreparation(bool held);
    static void Update();
    static void Shutdown();

    // Says the line now, cutting the current one and dropping any waiting. False when it did
    // not start at once: not ready yet (it starts late, see above), empty, not speakable, or
    // the voice is off.
    static bool Speak(const std::string& text);
    // Says the line once the current line and those already waiting are over; prepared now.
    static void Queue(const std::string& text);
    static void Prepare(const std::string& text);
    static bool IsReady(const std::string& text);
    static void Stop();        // the current line and every waiting one
    static void ClearQueue();  // only the waiting ones (a late one too)
    // The line being spoken now, or empty when the voice is quiet.
    static const std::string& Speaking();
    static void SetEnabled(bool enabled);
    static bool Enabled();

    static std::size_t CacheBytes();
    static std::size_t CachedLines();
    static void ClearCache();
    // Replaces the built-in voice (null brings it back) and empties the cache.
    static void UseSynthesiser(std::shared_ptr<VoiceSynthesiser> synthesiser);
    // Blocks until the worker has prepared every line asked for: tests and benchmarks only.
    static void WaitUntilPrepared();
};

}  // namespace tt
