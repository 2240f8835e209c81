/*
 * Runs a job for one text at a time on its own thread. Callers change the queue and flags under
 * mutex_ and signal wake_; Run takes texts from the front and signals idle_ when none are left.
 */
#include "platform/audio/VoiceWorker.h"

#include <algorithm>

namespace tt {

VoiceWorker::VoiceWorker(Job job) : job_(std::move(job)), thread_([this] { Run(); }) {}

VoiceWorker::~VoiceWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void VoiceWorker::Request(const std::string& text, bool first) {
    {
        std::lock_guard lock(mutex_);
        auto it = std::find(waiting_.begin(), waiting_.end(), text);
        // A plain repeat keeps its place; an urgent one moves to the front.
        if (it != waiting_.end() && !first) return;
        if (it != waiting_.end()) waiting_.erase(it);
        if (first)
            waiting_.push_front(text);
        else
            waiting_.push_back(text);
    }
    wake_.notify_one();
}

void VoiceWorker::Hold(bool held) {
    {
        std::lock_guard lock(mutex_);
        held_ = held;
    }
    wake_.notify_one();
}

void VoiceWorker::WaitUntilIdle() {
    // Comes before the lock, since Hold takes the same mutex.
    Hold(false);
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (waiting_.empty() && !busy_) || stopping_; });
}

void VoiceWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (!held_ && !waiting_.empty()); });
        if (stopping_) break;
        std::string text = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        // Unlocked during the job, so Request and Hold never wait for it.
        lock.unlock();
        job_(text);
        lock.lock();
        busy_ = false;
        if (waiting_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace tt
