#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tt {

// A named mono sound held in memory as float samples in [-1, 1].
//
// A clip may also be made pending and filled once later, from another thread (a scene's sounds
// made once its first frame is on screen): until then it reads as empty and voices playing it
// wait in silence.
class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    // Samples outside [-1, 1] are clamped and NaNs become silence, so a faulty generator can
    // never push garbage into the mixer. A rate that is not positive falls back to the default.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);
    static std::unique_ptr<AudioClip> MakePending(std::string name, int sampleRate = kDefaultSampleRate);

    // Gives a pending clip its samples; ignored on a clip that has them.
    void Fill(std::vector<float> samples);
    bool Ready() const { return ready_.load(std::memory_order_acquire); }

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    const std::vector<float>& Samples() const;
    std::size_t FrameCount() const { return Samples().size(); }
    bool Empty() const { return Samples().empty(); }

    // Length in seconds when played at pitch 1.
    double Length() const;
    // Largest absolute sample value.
    float Peak() const;

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
    std::atomic<bool> ready_{true};
};

}  // namespace tt
