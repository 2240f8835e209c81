/*
 * Builds a note as a sum of decaying sine partials under one shared envelope and adds it to a
 * caller's buffer. Make supplies the partial table and envelope for a timbre. Render turns the
 * usable partials into Resonators, sorts them by ring time and runs them in short blocks, dropping
 * each one as it dies away. Rendering keeps its state in local variables, so one instrument can
 * play many overlapping notes.
 */
#include "platform/audio/synth/Instrument.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/Resonator.h"
#include "platform/audio/synth/SignalBuffer.h"

namespace tt {

namespace {

constexpr double kMiddleC = 261.63;
// A share of the sample rate, not of its half: at 44100 Hz partials must stay below 19845 Hz.
constexpr double kNyquistShare = 0.45;
// Ends a note that has rung out with a tiny fade rather than a step.
constexpr double kEndFade = 0.003;
constexpr long long kControlFrames = 32;

}  // namespace

Instrument::Instrument(std::vector<Partial> partials, Envelope envelope)
    : partials_(std::move(partials)), envelope_(envelope) {}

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
    // Reached when the value matches no enumerator, for example after a cast from an integer.
    return Make(Kind::Marimba);
}

// Scales by the note's fundamental, not the partial's own frequency, so a timbre's partials keep
// their relative ring times. Two octaves above middle C the root is 0.5, and a t60 of 1.1 s
// becomes 0.55 s. hz must be positive, which Render checks first.
double Instrument::RingTime(const Partial& partial, double hz) const {
    // Higher notes ring shorter, as on a real bar or string.
    const double scale = std::clamp(std::sqrt(kMiddleC / hz), 0.35, 2.0);
    return partial.t60 * scale;
}

void Instrument::Render(SignalBuffer& out, double start, double gate, double hz, float velocity) const {
    if (hz <= 0.0 || velocity <= 0.0f) return;
    const int rate = out.SampleRate();
    struct Ringing {
        Resonator resonator;
        float gain;
        long long frames;  // until it has fallen 60 dB and is no longer worth computing
    };
    std::vector<Ringing> ringing;
    for (const Partial& p : partials_) {
        // The marimba's 9.2 partial drops out at 44100 Hz once the fundamental reaches about 2157
        // Hz, while its lower partials still sound.
        if (p.ratio * hz >= rate * kNyquistShare) continue;
        const double t60 = RingTime(p, hz);
        ringing.push_back({Resonator(p.ratio * hz, t60, rate), p.gain * velocity, out.ToFrame(t60)});
    }
    if (ringing.empty()) return;
    // Longest ring first: front() then gives the length of the whole note, and finished partials
    // gather at the end, where lowering active removes them.
    std::sort(ringing.begin(), ringing.end(), [](const Ringing& a, const Ringing& b) { return a.frames > b.frames; });

    // Whichever ends first, release or ring, ends the note. A marimba at middle C held for 2 s
    // would last 2.45 s by its envelope but stops at 1.1 s, when its longest partial has faded.
    const double length = std::min(envelope_.Length(gate), static_cast<double>(ringing.front().frames) / rate);
    const long long first = out.ToFrame(start);
    const long long count = out.ToFrame(length);
    std::size_t active = ringing.size();
    // The envelope moves slowly next to the partials: evaluate it every few samples, interpolate.
    float level = EnvelopeAt(0.0, gate, length);
    for (long long block = 0; block < count; block += kControlFrames) {
        while (active > 1 && ringing[active - 1].frames <= block) --active;
        const long long end = std::min(count, block + kControlFrames);
        const float next = EnvelopeAt(static_cast<double>(end) / rate, gate, length);
        // The last block can be shorter than kControlFrames, so the slope divides by its real
        // size, which is at least one frame.
        const float slope = (next - level) / static_cast<float>(end - block);
        for (long long i = block; i < end; ++i, level += slope) {
            float sum = 0.0f;
            for (std::size_t k = 0; k < active; ++k) sum += ringing[k].resonator.Next() * ringing[k].gain;
            out.Add(first + i, sum * level);
        }
        // Restarts from the exact envelope value, so rounding in the repeated additions doesn't
        // build up over a long note.
        level = next;
    }
}

float Instrument::EnvelopeAt(double t, double gate, double length) const {
    // Stays at 1 until 3 ms before length, is 0.5 at 1.5 ms before it and reaches 0 at length.
    const double fade = std::clamp((length - t) / kEndFade, 0.0, 1.0);
    return envelope_.At(t, gate) * static_cast<float>(fade);
}

}  // namespace tt
