#pragma once

namespace tt {

// Phase-accumulating oscillator whose frequency may change every sample (sweeps, vibrato).
// Square and saw are band-limited, so sweeps stay free of aliasing whistles.
class Oscillator {
public:
    enum class Wave { Sine, Triangle, Square, Saw };

    explicit Oscillator(Wave wave = Wave::Sine, int sampleRate = 44100, double phase = 0.0);

    // The next sample at this frequency, in [-1, 1].
    float Next(double hz);

private:
    float Shape(double increment) const;

    Wave wave_;
    double rate_;
    double phase_;  // cycles, in [0, 1)
};

}  // namespace tt
