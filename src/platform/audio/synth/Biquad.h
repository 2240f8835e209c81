#pragma once

namespace tt {

// Second-order filter (the usual cookbook low-pass, high-pass and band-pass). Coefficients can
// be changed while running, which is how sweeps are made; the state carries over.
class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass };

    Biquad(Type type, double hz, double q, int sampleRate = 44100);

    void Tune(double hz, double q);
    float operator()(float x);

private:
    Type type_;
    double rate_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace tt
