#pragma once
#include <vector>

#include "platform/audio/synth/Envelope.h"

namespace tt {

class SignalBuffer;

// A pitched timbre made of decaying partials (modal synthesis) under an envelope: mallets,
// bells, plucked strings and a soft bass all come from the same few lines with other numbers.
class Instrument {
public:
    enum class Kind { Marimba, Glockenspiel, Pluck, MusicBox, Kalimba, SoftBass, Hum };

    struct Partial {
        double ratio;  // to the fundamental
        float gain;
        double t60;    // seconds to fall 60 dB at middle C
    };

    Instrument(std::vector<Partial> partials, Envelope envelope);
    static Instrument Make(Kind kind);

    // Adds one note to the buffer (wrapping on a loop buffer). Partials above the audible band
    // of the buffer's rate are left out, so high notes never alias.
    void Render(SignalBuffer& out, double start, double gate, double hz, float velocity) const;

private:
    double RingTime(const Partial& partial, double hz) const;
    // Envelope with a short fade into `length`, where the note is cut once it has rung out.
    float EnvelopeAt(double t, double gate, double length) const;

    std::vector<Partial> partials_;
    Envelope envelope_;
};

}  // namespace tt
