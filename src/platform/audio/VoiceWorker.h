#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace tt {

// The voice's one background thread: prepares lines in the order they were asked for (a line
// wanted now goes first), so a frame never waits for synthesis. A line already waiting is not
// queued twice. Destroying the worker drops what is still waiting, lets the line in hand
// finish and joins the thread.
class VoiceWorker {
public:
    using Job = std::function<void(const std::string&)>;

    explicit VoiceWorker(Job job);
    ~VoiceWorker();
    VoiceWorker(const VoiceWorker&) = delete;
    VoiceWorker& operator=(const VoiceWorker&) = delete;

    void Request(const std::string& text, bool first = false);
    // While held, lines wait and none is begun.
    void Hold(bool held);
    // Blocks until nothing is waiting or in hand, lifting a hold: for tests and benchmarks,
    // never for a frame.
    void WaitUntilIdle();

private:
    void Run();

    Job job_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::string> waiting_;
    bool busy_ = false;
    bool held_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last, so it starts once everything above exists
};

}  // namespace tt
