/*
 * Builds each drum sound from a source shaped by Strike and written into the buffer at the given
 * time. Hit picks the sound by its pattern symbol. Oscillators, filters and resonators are made
 * afresh for each hit, while noise_ is a member shared by shaker and brush, so it carries over
 * from one hit to the next.
 */
#include "platform/audio/synth/DrumKit.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/Oscillator.h"
#include "platform/audio/synth/Resonator.h"
#include "platform/audio/synth/SignalBuffer.h"

namespace tt {

namespace {

// Fast linear attack, exponential fall, and a short fade so the hit ends exactly at zero.
float Strike(double t, double attack, double tau, double length) {
    const double rise = std::min(1.0, t / attack);
    // Stays at 1 until the last 4 ms, then falls in a line to 0 at length, as the exponential
    // alone never gets there.
    const double end = std::clamp((length - t) / 0.004, 0.0, 1.0);
    return static_cast<float>(rise * std::exp(-t / tau) * end);
}

}  // namespace

DrumKit::DrumKit(std::uint32_t seed) : noise_(seed) {}

bool DrumKit::Hit(char symbol, SignalBuffer& out, double time, float velocity) {
    switch (symbol) {
        case 'k': Kick(out, time, velocity); return true;
        case 's': Shaker(out, time, velocity); return true;
        case 't': Tick(out, time, velocity); return true;
        case 'b': Brush(out, time, velocity); return true;
        default: return false;
    }
}

void DrumKit::Kick(SignalBuffer& out, double time, float velocity) {
    constexpr double kLength = 0.3;
    Oscillator body(Oscillator::Wave::Sine, out.SampleRate());
    out.Write(time, kLength, [&](double t) {
        // The pitch drops from 150 Hz towards 55, passing about 90 Hz after 30 ms.
        const double hz = 55.0 + 95.0 * std::exp(-t / 0.03);
        return body.Next(hz) * Strike(t, 0.002, 0.09, kLength) * 0.6f * velocity;
    });
}

void DrumKit::Shaker(SignalBuffer& out, double time, float velocity) {
    constexpr double kLength = 0.09;
    Biquad air(Biquad::Type::HighPass, 6000.0, 0.7, out.SampleRate());
    out.Write(time, kLength, [&](double t) {
        return air(noise_.Next()) * Strike(t, 0.004, 0.03, kLength) * 0.5f * velocity;
    });
}

void DrumKit::Tick(SignalBuffer& out, double time, float velocity) {
    constexpr double kLength = 0.07;
    Resonator low(1250.0, 0.06, out.SampleRate());
    Resonator high(2650.0, 0.035, out.SampleRate());
    out.Write(time, kLength, [&](double t) {
        // With a time constant of 1 second Strike only falls to about 0.93 over the 0.07 second
        // hit, so it mainly shapes the two ends.
        return (low.Next() + 0.4f * high.Next()) * Strike(t, 0.0005, 1.0, kLength) * 0.5f * velocity;
    });
}

void DrumKit::Brush(SignalBuffer& out, double time, float velocity) {
    constexpr double kLength = 0.22;
    Biquad band(Biquad::Type::BandPass, 2200.0, 0.6, out.SampleRate());
    out.Write(time, kLength, [&](double t) {
        return band(noise_.Next()) * Strike(t, 0.003, 0.07, kLength) * 0.8f * velocity;
    });
}

}  // namespace tt
