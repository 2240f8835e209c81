#pragma once

namespace tt {

// An exponentially decaying sine, the building block of struck and plucked sounds. Runs as a
// rotating complex phasor: a few multiplies per sample instead of a sin() and an exp().
class Resonator {
public:
    // t60: seconds for the ring to fall by 60 dB. Starts at phase zero, so the first sample is 0.
    Resonator(double hz, double t60, int sampleRate = 44100);

    float Next() {
        const float out = static_cast<float>(im_);
        const double re = re_ * rotRe_ - im_ * rotIm_;
        im_ = re_ * rotIm_ + im_ * rotRe_;
        re_ = re;
        return out;
    }

private:
    double re_ = 1.0;
    double im_ = 0.0;
    double rotRe_;
    double rotIm_;
};

}  // namespace tt
