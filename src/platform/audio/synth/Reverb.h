#pragma once
#include <array>
#include <vector>

namespace tt {

// A small room: parallel damped combs into series all-passes. Gives the dry synthesised
// instruments some air; used on the tunes, which are rendered offline.
class Reverb {
public:

    // size 0..1 sets the tail length, wet the share of reverb in the output.
    Reverb(float size, float damping, float wet, int sampleRate = 44100);

    float operator()(float x);

    // How long the tail rings before it has fallen 90 dB, far below hearing.
    double MemorySeconds() const;

private:
    struct Line {
        std::vector<float> data;
        std::size_t at = 0;
        float low = 0.0f;  // comb's damping state
    };

    float Comb(Line& line, float x);
    static float AllPass(Line& line, float x);

    std::array<Line, 4> combs_;
    std::array<Line, 2> allPasses_;
    double rate_;
    float feedback_;
    float damping_;
    float wet_;
};

}  // namespace tt
