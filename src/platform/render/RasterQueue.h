#pragma once
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace tt {

// Rasterises sprites on a worker thread, so a window never waits for a sprite it can
// already show at another size. Results are picked up on the main thread. Work submitted
// waits for Start, which the next frame gives: the frame that asked goes on screen without
// sharing the cores with it. Without threads (the browser build) the work is done inside
// Start, and the results wait the same way.
class RasterQueue {
public:
#ifdef __EMSCRIPTEN__
    static constexpr bool kThreaded = false;
#else
    static constexpr bool kThreaded = true;
#endif

    struct Key {
        std::string sprite;
        int bucket = 0;
        bool grey = false;
        // Spelt out: the browser build's C++ library has no <=> for strings.
        bool operator<(const Key& o) const { return std::tie(sprite, bucket, grey) < std::tie(o.sprite, o.bucket, o.grey); }
        bool operator==(const Key&) const = default;
    };
    struct Done {
        Key key;
        SDL_Surface* surface = nullptr;  // owned by the taker; null on failure
        std::string error;
    };
    using Work = std::function<SDL_Surface*()>;

    explicit RasterQueue(bool threaded = kThreaded) : threaded_(threaded) {}
    ~RasterQueue();
    RasterQueue(const RasterQueue&) = delete;
    RasterQueue& operator=(const RasterQueue&) = delete;

    // Queues the work unless the same key is already queued, waiting or being made.
    void Submit(const Key& key, Work work);
    // Lets what was queued begin.
    void Start();
    std::vector<Done> TakeFinished();
    // Nothing queued, waiting or in hand.
    bool Idle() const;
    // Drops queued and waiting work and unclaimed results; waits for the job in hand.
    void Cancel();

private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::pair<Key, Work>> queued_;   // submitted, not started (main thread only)
    std::deque<std::pair<Key, Work>> waiting_;  // started, for the worker
    std::vector<Done> done_;
    std::set<Key> known_;  // queued, waiting, in hand or finished and not yet taken
    bool threaded_;
    bool working_ = false, stop_ = false;
    std::thread thread_;
};

}  // namespace tt
