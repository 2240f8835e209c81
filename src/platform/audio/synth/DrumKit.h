#pragma once
#include <cstdint>

#include "platform/audio/synth/Noise.h"

namespace tt {

class SignalBuffer;

// Soft percussion for the tunes: nothing sharp enough to startle.
class DrumKit {
public:
    explicit DrumKit(std::uint32_t seed = 7);

    // Plays the hit written as `symbol` in a pattern: 'k' kick, 's' shaker, 't' wood tick,
    // 'b' brush. Returns false for any other symbol.
    bool Hit(char symbol, SignalBuffer& out, double time, float velocity);

    void Kick(SignalBuffer& out, double time, float velocity);
    void Shaker(SignalBuffer& out, double time, float velocity);
    void Tick(SignalBuffer& out, double time, float velocity);
    void Brush(SignalBuffer& out, double time, float velocity);

private:
    Noise noise_;
};

}  // namespace tt
