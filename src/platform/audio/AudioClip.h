#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace tt {

// A named mono sound held in memory as float samples in [-1, 1].
class AudioClip {
public:
    static constexpr int kDefaultSampleRate = 44100;

    // Samples outside [-1, 1] are clamped and NaNs become silence, so a faulty generator can
    // never push garbage into the mixer. A rate that is not positive falls back to the default.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    const std::vector<float>& Samples() const { return samples_; }
    std::size_t FrameCount() const { return samples_.size(); }
    bool Empty() const { return samples_.empty(); }

    // Length in seconds when played at pitch 1.
    double Length() const;
    // Largest absolute sample value.
    float Peak() const;

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

}  // namespace tt
