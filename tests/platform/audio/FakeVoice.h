#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/VoiceSynthesiser.h"

namespace tt::test {

// A stand-in voice: every line is a steady hum of kLevel at 16 kHz lasting kSecondsPerChar a
// character, so lengths are known and the hum is easy to tell from music. It can be held, to
// play a synthesiser that is still busy.
class FakeVoice : public VoiceSynthesiser {
public:
    static constexpr int kRate = 16000;
    static constexpr float kLevel = 0.01f;
    static constexpr double kSecondsPerChar = 0.05;

    static double Seconds(const std::string& text) { return kSecondsPerChar * static_cast<double>(text.size()); }

    std::string VoiceName() const override { return "fake"; }
    bool Synthesise(const std::string& text, std::vector<float>& samples, int& sampleRate) override {
        std::unique_lock lock(mutex_);
        ++calls_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !held_; });
        samples.assign(static_cast<std::size_t>(Seconds(text) * kRate), kLevel);
        sampleRate = kRate;
        return true;
    }

    void Hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void Release() {
        std::lock_guard lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }
    // Waits until the worker is inside Synthesise for the n-th time.
    void WaitForCall(int n) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return calls_ >= n; });
    }
    int Calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    int calls_ = 0;
};

}  // namespace tt::test
