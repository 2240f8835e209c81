/*
 * Moves each job from queued_ through waiting_ to done_, with one worker thread doing the work
 * unlocked in between; without threads Start fills done_ itself. A key stays in known_ from Submit
 * until TakeFinished or Cancel, and a second request for it is dropped meanwhile.
 */
#include "platform/render/RasterQueue.h"

#include <SDL_image.h>

#include <iterator>

namespace tt {

RasterQueue::~RasterQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // Waits for the job in hand; after that done_ has no other user and needs no lock.
    if (thread_.joinable()) thread_.join();
    for (Done& d : done_) SDL_FreeSurface(d.surface);
}

void RasterQueue::Submit(const Key& key, Work work) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (known_.insert(key).second) queued_.emplace_back(key, std::move(work));
}

void RasterQueue::Start() {
    if (!threaded_) {
        std::deque<std::pair<Key, Work>> jobs;
        // Swapped out first, so work submitted by a running job waits for the next Start.
        jobs.swap(queued_);
        for (auto& [key, work] : jobs) {
            Done d{key, work(), {}};
            if (!d.surface) d.error = IMG_GetError();
            done_.push_back(std::move(d));
        }
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queued_.empty()) return;
        std::move(queued_.begin(), queued_.end(), std::back_inserter(waiting_));
        queued_.clear();
        if (!thread_.joinable()) thread_ = std::thread(&RasterQueue::Run, this);
    }
    wake_.notify_one();
}

void RasterQueue::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
        // Tested before the list, so stopping drops jobs still waiting.
        if (stop_) {
            SDL_TLSCleanup();  // SDL frees its per-thread state (the error text) only on its own threads
            return;
        }
        auto [key, work] = std::move(waiting_.front());
        waiting_.pop_front();
        working_ = true;
        lock.unlock();
        Done d{key, work(), {}};
        if (!d.surface) d.error = IMG_GetError();  // SDL keeps errors per thread
        lock.lock();
        // Changed under the same lock as done_, so Cancel never sees the worker free while its
        // result is missing.
        working_ = false;
        done_.push_back(std::move(d));
        idle_.notify_all();
    }
}

std::vector<RasterQueue::Done> RasterQueue::TakeFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Done> out;
    out.swap(done_);
    for (const Done& d : out) known_.erase(d.key);
    return out;
}

bool RasterQueue::Idle() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queued_.empty() && waiting_.empty() && !working_;
}

void RasterQueue::Cancel() {
    std::unique_lock<std::mutex> lock(mutex_);
    queued_.clear();
    waiting_.clear();
    // The wait lets go of the mutex and the worker may add one more result meanwhile, so done_ is
    // emptied only afterwards.
    idle_.wait(lock, [this] { return !working_; });
    for (Done& d : done_) SDL_FreeSurface(d.surface);
    done_.clear();
    known_.clear();
}

}  // namespace tt
