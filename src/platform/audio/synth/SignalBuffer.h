#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace tt {

// Mono float scratch buffer that sounds are rendered into. A Wrap buffer is one period of a
// loop: writes past the end land at the start, so a note's tail rings on into the next pass
// and the loop point is seamless by construction. A Clip buffer drops writes outside it.
class SignalBuffer {
public:
    enum class Edges { Clip, Wrap };

    SignalBuffer(double seconds, Edges edges, int sampleRate = 44100);

    int SampleRate() const { return rate_; }
    std::size_t Size() const { return data_.size(); }
    double Seconds() const { return static_cast<double>(data_.size()) / rate_; }
    long long ToFrame(double seconds) const;
    const std::vector<float>& Samples() const { return data_; }

    void Add(long long frame, float value) {
        if (frame >= 0 && frame < static_cast<long long>(data_.size())) {
            data_[static_cast<std::size_t>(frame)] += value;
        } else {
            AddOutside(frame, value);
        }
    }

    // Adds fn(t) for t running from 0 over `seconds`, starting at `start`. The sound's own
    // envelope must bring it to zero by the end.
    template <class Fn>
    void Write(double start, double seconds, Fn&& fn) {
        const long long first = ToFrame(start);
        const long long count = ToFrame(seconds);
        for (long long i = 0; i < count; ++i) Add(first + i, fn(static_cast<double>(i) / rate_));
    }

    float Peak() const;
    void Scale(float gain);
    // No-op on a silent buffer.
    void ScaleToPeak(float peak);
    void FadeIn(double seconds);
    void FadeOut(double seconds);

    // Runs every sample through a stateful filter. On a Wrap buffer the filter first warms up on
    // the last `memorySeconds` of the buffer (how long its output still depends on its input), so
    // its state at the start already carries the end and the result stays periodic.
    template <class Filter>
    void Process(Filter& filter, double memorySeconds) {
        if (edges_ == Edges::Wrap) {
            const std::size_t warm = std::min<std::size_t>(data_.size(), static_cast<std::size_t>(ToFrame(memorySeconds)));
            for (std::size_t i = data_.size() - warm; i < data_.size(); ++i) filter(data_[i]);
        }
        for (float& s : data_) s = filter(s);
    }

    std::vector<float> Take() { return std::move(data_); }

private:
    void AddOutside(long long frame, float value);

    std::vector<float> data_;
    int rate_;
    Edges edges_;
};

}  // namespace tt
