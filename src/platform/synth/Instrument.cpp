/*
 * Builds one note as a sum of decaying resonators and adds it to a sample buffer. Make picks the
 * partials and the envelope for a kind of instrument. Render tunes those partials to the note's
 * pitch, gets each one's ring time from RingTime and shapes their sum with the envelope. Rendering
 * leaves the instrument unchanged, so one instance can serve many notes.
 */
#include "platform/synth/Instrument.h"

#include <algorithm>
#include <cmath>

#include "platform/synth/Resonator.h"
#include "platform/synth/SignalBuffer.h"

namespace tt {

namespace {

constexpr double kMiddleC = 261.63;
constexpr double kNyquistShare = 0.45;
// Ends a note that has rung out with a tiny fade rather than a step.
constexpr double kEndFade = 0.003;

}  // namespace

Instrument::Instrument(std::vector<Partial> partials, Envelope envelope)
    : partials_(std::move(partials)), envelope_(envelope) {}

// Each partial gives its ratio to the note's frequency, its gain, and its ring time in seconds at
// middle C.
Instrument Instrument::Make(Kind kind) {
    switch (kind) {
        case Kind::Marimba:
            return Instrument({{1.0, 1.0f, 1.1}, {3.93, 0.22f, 0.22}, {9.2, 0.05f, 0.07}},
                              Envelope(0.002, 0.0, 1.0, 0.45));
        case Kind::Glockenspiel:
            return Instrument({{1.0, 1.0f, 2.2}, {2.76, 0.32f, 0.9}, {5.40, 0.12f, 0.4}, {8.93, 0.05f, 0.2}},
                              Envelope(0.001, 0.0, 1.0, 0.7));
        case Kind::Pluck:
            return Instrument({{1, 1.0f, 1.2}, {2, 0.45f, 0.8}, {3, 0.25f, 0.55}, {4, 0.14f, 0.4},
                               {5, 0.08f, 0.3}, {6, 0.05f, 0.22}},
                              Envelope(0.003, 0.0, 1.0, 0.18));
        case Kind::MusicBox:
            return Instrument({{1.0, 1.0f, 1.6}, {2.0, 0.25f, 0.7}, {4.1, 0.1f, 0.3}, {6.2, 0.04f, 0.15}},
                              Envelope(0.001, 0.0, 1.0, 0.6));
        case Kind::Kalimba:
            return Instrument({{1.0, 1.0f, 1.3}, {5.9, 0.14f, 0.12}, {11.8, 0.04f, 0.05}},
                              Envelope(0.002, 0.0, 1.0, 0.35));
        case Kind::SoftBass:
            return Instrument({{1.0, 1.0f, 1.8}, {2.0, 0.35f, 0.8}, {3.0, 0.1f, 0.4}},
                              Envelope(0.008, 0.0, 1.0, 0.08));
        case Kind::Hum:
            // Sustained and round: only low harmonics, slow attack.
            return Instrument({{1.0, 1.0f, 8.0}, {2.0, 0.22f, 4.0}, {3.0, 0.05f, 2.0}},
                              Envelope(0.03, 0.15, 0.8, 0.12));
    }
    // Reached only by a value outside the cases above; the nested call returns from the Marimba
    // case.
    return Make(Kind::Marimba);
}

// Needs hz above zero, which Render checks first. At 1046.52 Hz, four times middle C, the scale is
// sqrt(1/4) = 0.5.
double Instrument::RingTime(const Partial& partial, double hz) const {
    // Higher notes ring shorter, as on a real bar or string.
    const double scale = std::clamp(std::sqrt(kMiddleC / hz), 0.35, 2.0);
    return partial.t60 * scale;
}

void Instrument::Render(SignalBuffer& out, double start, double gate, double hz, float velocity) const {
    if (hz <= 0.0 || velocity <= 0.0f) return;
    const int rate = out.SampleRate();
    std::vector<Resonator> resonators;
    std::vector<float> gains;
    double ring = 0.0;
    for (const Partial& p : partials_) {
        // Leaves out partials too close to half the sample rate. At 48000 the limit is 21600 Hz,
        // so ratio 8.93 on a 2500 Hz note (22325 Hz) is dropped.
        if (p.ratio * hz >= rate * kNyquistShare) continue;
        const double t60 = RingTime(p, hz);
        resonators.emplace_back(p.ratio * hz, t60, rate);
        gains.push_back(p.gain * velocity);
        ring = std::max(ring, t60);
    }
    // With every partial left out, ring stays 0 and no frame is written.
    const double length = std::min(envelope_.Length(gate), ring);
    const long long first = out.ToFrame(start);
    const long long count = out.ToFrame(length);
    for (long long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        float sum = 0.0f;
        for (std::size_t k = 0; k < resonators.size(); ++k) sum += resonators[k].Next() * gains[k];
        const float fade = static_cast<float>(std::min(1.0, (length - t) / kEndFade));
        out.Add(first + i, sum * envelope_.At(t, gate) * fade);
    }
}

}  // namespace tt
