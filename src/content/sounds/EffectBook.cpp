/*
 * Computes each effect as a vector of mono samples. An effect method makes a buffer of fixed
 * length, layers oscillators, filtered noise, struck modes or short note strings into it, and
 * passes it to Finish, or to FinishLoop for the two engine loops, which set its loudness. The
 * methods share no mutable state, and their noise seeds are constants, so one effect does not
 * depend on which others were made before. All and Find expose the methods through a table of
 * names.
 */
#include "content/sounds/EffectBook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "content/sounds/Loudness.h"
#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/DrumKit.h"
#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/Instrument.h"
#include "platform/audio/synth/Noise.h"
#include "platform/audio/synth/NoteSequencer.h"
#include "platform/audio/synth/Oscillator.h"
#include "platform/audio/synth/Resonator.h"
#include "platform/audio/synth/SignalBuffer.h"

namespace tt {

namespace {

using Edges = SignalBuffer::Edges;
using Wave = Oscillator::Wave;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The effects' filters forget their input within a few milliseconds.
constexpr double kFilterMemory = 0.05;

// Falls to about 37% after tau seconds and to under 1% after five tau, which tells whether a sound
// is quiet enough by the end of its buffer. It never quite reaches zero.
float Decay(double t, double tau) { return static_cast<float>(std::exp(-t / tau)); }
// A straight ramp that reaches 1 at `attack` and stays there. The attack must be above zero.
float Rise(double t, double attack) { return static_cast<float>(std::min(1.0, t / attack)); }
// Smooth 0 -> 1 -> 0 over the length.
float Bell(double t, double length) {
    const double s = std::sin(std::numbers::pi * std::clamp(t / length, 0.0, 1.0));
    return static_cast<float>(s * s);
}
// Linear fade over the last `fade` seconds of `length`.
float Tail(double t, double length, double fade) {
    // Stays at 1 until `fade` seconds before the end: with a length of 0.34 and a fade of 0.06 the
    // drop starts at 0.28 s.
    return static_cast<float>(std::clamp((length - t) / fade, 0.0, 1.0));
}
// Exponential pitch glide from `from` to `to` over `time`, then holding.
double Glide(double t, double from, double to, double time) {
    // Moves by equal ratios, as pitch is heard, so halfway through it is at the geometric mean:
    // 520 to 800 Hz passes 645 Hz. Both ends must be above zero.
    return from * std::pow(to / from, std::min(1.0, t / time));
}

// Decibels under the praise chime's loudness; a type of its own, so a level written as a peak
// scale (0.8f) does not pass for one.
struct Trim {
    double db;
};

// One-shots get a hair of fade at both ends so they can never start or stop on a step. Each
// sound is levelled by how loud it is heard.
std::vector<float> Finish(SignalBuffer& b, Trim trim) {
    // The fades come before levelling, so the loudness is measured on the samples that will be
    // played.
    b.FadeIn(0.001);
    b.FadeOut(0.006);
    const int rate = b.SampleRate();
    std::vector<float> s = b.Take();
    // The trim is added to the common level, so Trim{-8} aims at -24 LUFS. Passing false lets
    // Level limit peaks that pass the ceiling.
    Loudness::Level(s, EffectBook::kLoudness + trim.db, EffectBook::kCeiling, false, rate);
    return s;
}

// Leaves out the fades, since they would be heard as a dip at every repeat. Passing true makes
// Level scale an overly loud loop as a whole, so its two ends still match.
std::vector<float> FinishLoop(SignalBuffer& b, Trim trim) {
    const int rate = b.SampleRate();
    std::vector<float> s = b.Take();
    Loudness::Level(s, EffectBook::kLoudness + trim.db, EffectBook::kCeiling, true, rate);
    return s;
}

// One partial of a struck sound: its frequency, the seconds it takes to fall by 60 dB, and its
// share of the mix.
struct Mode {
    double hz;
    double t60;
    float gain;
};

// A struck object: a few decaying modes sounding together.
void Strike(SignalBuffer& b, double start, double length, std::initializer_list<Mode> modes, float gain) {
    // The resonators are made anew for each strike and step on by one sample per call, so two
    // strikes in one buffer ring independently.
    std::vector<Resonator> ring;
    std::vector<float> gains;
    for (const Mode& m : modes) {
        ring.emplace_back(m.hz, m.t60, b.SampleRate());
        gains.push_back(m.gain * gain);
    }
    b.Write(start, length, [&](double t) {
        float sum = 0.0f;
        for (std::size_t k = 0; k < ring.size(); ++k) sum += ring[k].Next() * gains[k];
        // A mode may still be ringing when the strike's length is up, so the last 4 ms bring the
        // sum down to zero without a click.
        return sum * Tail(t, length, 0.004);
    });
}

// A rounded sung tone (sine plus a soft octave) gliding between two pitches.
void Tone(SignalBuffer& b, double start, double gate, double fromHz, double toHz, double glideTime,
          const Envelope& env, float gain, double vibratoDepth = 0.0) {
    // The oscillators live outside the lambda and take a new frequency at each step, which lets
    // glide and vibrato bend the pitch without restarting the wave.
    Oscillator base(Wave::Sine, b.SampleRate());
    Oscillator octave(Wave::Sine, b.SampleRate());
    // The length comes from the envelope and not from the gate alone, which leaves room for the
    // sound to die away after the gate closes.
    b.Write(start, env.Length(gate), [&](double t) {
        const double vibrato = 1.0 + vibratoDepth * std::sin(kTwoPi * 5.5 * t);
        const double hz = Glide(t, fromHz, toHz, glideTime) * vibrato;
        return (base.Next(hz) + 0.22f * octave.Next(2.0 * hz)) * env.At(t, gate) * gain;
    });
}

// Band-passed noise whose centre follows `centre(u)` for u from 0 to 1, under a bell envelope.
template <class Centre>
void Breeze(SignalBuffer& b, double start, double length, float gain, double q, std::uint32_t seed, Centre centre) {
    Noise noise(seed);
    Biquad band(Biquad::Type::BandPass, centre(0.0), q, b.SampleRate());
    b.Write(start, length, [&](double t) {
        // Retuned at each sample, so the sweep is smooth. The position is a fraction of the
        // length, so `centre` needs no knowledge of seconds.
        band.Tune(centre(t / length), q);
        return band(noise.Next()) * Bell(t, length) * gain;
    });
}

void PlayNotes(SignalBuffer& b, double bpm, const char* notes, Instrument::Kind kind, float gain) {
    NoteSequencer(bpm).Render(NoteSequencer::Parse(notes), Instrument::Make(kind), b, gain);
}

}  // namespace

std::vector<float> EffectBook::Click() {
    SignalBuffer b(0.06, Edges::Clip);
    Strike(b, 0.0, 0.06, {{1900, 0.03, 1.0f}, {3100, 0.02, 0.5f}}, 1.0f);
    Noise noise(3);
    Biquad air(Biquad::Type::HighPass, 2500, 0.7);
    // The noise has fallen to under 1% when its 10 ms are up, so it can stop there without a tail.
    b.Write(0.0, 0.01, [&](double t) { return air(noise.Next()) * Decay(t, 0.002) * 0.3f; });
    return Finish(b, Trim{-8});
}

std::vector<float> EffectBook::ButtonPress() {
    SignalBuffer b(0.16, Edges::Clip);
    Oscillator osc(Wave::Sine);
    b.Write(0.0, 0.16, [&](double t) {
        // The pitch climbs in the first 50 ms and then holds at 800 Hz while the level dies away.
        return osc.Next(Glide(t, 520, 800, 0.05)) * Rise(t, 0.003) * Decay(t, 0.045) * Tail(t, 0.16, 0.02);
    });
    Strike(b, 0.0, 0.03, {{2400, 0.015, 0.25f}}, 1.0f);
    return Finish(b, Trim{-6});
}

std::vector<float> EffectBook::Pop() {
    SignalBuffer b(0.18, Edges::Clip);
    Noise noise(5);
    Biquad band(Biquad::Type::BandPass, 1400, 0.9);
    Oscillator bloop(Wave::Sine);
    b.Write(0.0, 0.18, [&](double t) {
        // The noise fades with a time constant of 7 ms against 30 ms for the tone, so the burst
        // marks only the start and the falling note is what remains.
        const float burst = band(noise.Next()) * Decay(t, 0.007) * 1.2f;
        const float body = bloop.Next(Glide(t, 750, 220, 0.07)) * Rise(t, 0.001) * Decay(t, 0.03);
        return burst + body;
    });
    return Finish(b, Trim{-3});
}

std::vector<float> EffectBook::BowPull() {
    constexpr double kLength = 0.6;
    SignalBuffer b(kLength, Edges::Clip);
    Oscillator string(Wave::Triangle);
    Noise noise(7);
    Biquad rub(Biquad::Type::BandPass, 900, 2.0);
    b.Write(0.0, kLength, [&](double t) {
        const double u = t / kLength;
        // The rub's centre doubles from 900 to 1800 Hz while the string below climbs from 150 to
        // 260 Hz, so both rise together over the pull.
        rub.Tune(900 + 900 * u, 2.0);
        // Swings between 0.5 and 1.0 seventeen times a second, which roughens the tone without
        // ever silencing it.
        const float creak = 0.75f + 0.25f * static_cast<float>(std::sin(kTwoPi * 17 * t));
        const float env = Rise(t, 0.08) * Tail(t, kLength, 0.12);
        return (0.6f * string.Next(150 + 110 * u) + 0.35f * rub(noise.Next())) * creak * env;
    });
    // Applied to the finished mix, so the triangle's upper harmonics and the noise are dulled
    // alike.
    Biquad soften(Biquad::Type::LowPass, 1500, 0.7);
    b.Process(soften, kFilterMemory);
    return Finish(b, Trim{-7});
}

std::vector<float> EffectBook::ArrowRelease() {
    SignalBuffer b(0.45, Edges::Clip);
    Instrument::Make(Instrument::Kind::Pluck).Render(b, 0.0, 0.05, 196.0, 1.0f);
    // The noise begins 20 ms after the pluck and falls from 3000 to 700 Hz by equal ratios,
    // passing about 1450 Hz halfway.
    Breeze(b, 0.02, 0.25, 0.6f, 1.2, 9, [](double u) { return 3000.0 * std::pow(700.0 / 3000.0, u); });
    return Finish(b, Trim{-4});
}

std::vector<float> EffectBook::Correct() {
    SignalBuffer b(1.1, Edges::Clip);
    // The same two steps are played in two octaves, the lower one at about a third of the gain, so
    // it adds body under the bells. With a trim of zero this sound sits exactly at the common
    // level.
    PlayNotes(b, 240, "C6/0.5 G6/2", Instrument::Kind::Glockenspiel, 1.0f);
    PlayNotes(b, 240, "C5/0.5 G5/2", Instrument::Kind::Marimba, 0.35f);
    return Finish(b, Trim{0});
}

std::vector<float> EffectBook::Wrong() {
    // A soft, short, low "boop": one rounded note that sags a little, well under the praise.
    constexpr double kLength = 0.34;
    SignalBuffer b(kLength, Edges::Clip);
    Oscillator body(Wave::Sine);
    Oscillator round(Wave::Sine);
    b.Write(0.0, kLength, [&](double t) {
        const double hz = Glide(t, 233.1, 196.0, 0.22);
        // The pitch stops sagging at 0.22 s, while the tail starts only at 0.28 s, so the lower
        // note is held briefly before it ends.
        const float env = Rise(t, 0.015) * Decay(t, 0.11) * Tail(t, kLength, 0.06);
        return (body.Next(hz) + 0.18f * round.Next(2.0 * hz)) * env;
    });
    Biquad soft(Biquad::Type::LowPass, 700, 0.7);
    b.Process(soft, kFilterMemory);
    return Finish(b, Trim{-11});
}

std::vector<float> EffectBook::GameComplete() {
    SignalBuffer b(3.4, Edges::Clip);
    // The lengths in the layers must agree: six entries of 0.5 put the last C6 at 3, and the
    // chord's rest of 3 and the bass line's 0.5 plus 2.5 lead to the same point. Changing one
    // string means changing the others. The sparkle enters later, at 4.
    const char* fanfare = "C5/0.5 E5/0.5 G5/0.5 C6/0.5 r/0.5 G5/0.5 C6/3";
    PlayNotes(b, 150, fanfare, Instrument::Kind::Glockenspiel, 1.0f);
    PlayNotes(b, 150, fanfare, Instrument::Kind::Marimba, 0.5f);
    PlayNotes(b, 150, "r/3 C5+E5+G5/3", Instrument::Kind::Pluck, 0.35f);
    PlayNotes(b, 150, "C3/0.5 r/2.5 C3/3", Instrument::Kind::SoftBass, 0.5f);
    PlayNotes(b, 150, "r/4 G6/0.25 C7/0.25 E7/1", Instrument::Kind::Glockenspiel, 0.35f);
    return Finish(b, Trim{0});
}

std::vector<float> EffectBook::CoinClink() {
    SignalBuffer b(0.5, Edges::Clip);
    const auto clink = [&](double start, double hz, float gain) {
        // Each strike runs to the end of the buffer, so the second one, starting at 0.085 s, gets
        // 0.415 s. The partials are not whole multiples of the base, which makes the ring
        // metallic, and the higher ones die sooner.
        Strike(b, start, 0.5 - start,
               {{hz, 0.35, 1.0f}, {hz * 1.58, 0.25, 0.6f}, {hz * 2.31, 0.15, 0.35f}, {hz * 3.1, 0.1, 0.2f}}, gain);
    };
    clink(0.0, 2100, 1.0f);
    clink(0.085, 2500, 0.7f);
    // The second clink's top partial lies at 7750 Hz, above this cutoff, so the brightest part is
    // softened.
    Biquad tame(Biquad::Type::LowPass, 7000, 0.7);
    b.Process(tame, kFilterMemory);
    return Finish(b, Trim{-3});
}

std::vector<float> EffectBook::TrainWhistle() {
    SignalBuffer b(1.4, Edges::Clip);
    const Envelope env(0.05, 0.1, 0.85, 0.2);
    const auto toot = [&](double start, double gate) {
        // Three notes sound at once, each starting 3% flat and sliding up within 60 ms: the lowest
        // goes from about 854 to 880 Hz.
        for (double hz : {880.0, 1108.7, 1318.5}) Tone(b, start, gate, hz * 0.97, hz, 0.06, env, 0.5f, 0.004);
        // Breath noise at a fixed centre, running 0.2 s past the gate to cover the notes' fading.
        Breeze(b, start, gate + 0.2, 0.08f, 1.0, 17, [](double) { return 1800.0; });
    };
    // With that extra 0.2 s the first toot lasts until 0.42 s and overlaps the second, which
    // begins at 0.32 s and is over by 1.27 s, inside the 1.4 s buffer.
    toot(0.0, 0.22);
    toot(0.32, 0.75);
    return Finish(b, Trim{-3});
}

std::vector<float> EffectBook::TrainEngine() {
    // One loop of eight chuffs with rail clacks and a low rumble, all periodic in 1.6 s.
    constexpr double kLoop = 1.6;
    constexpr std::array<float, 8> kAccent = {1.0f, 0.55f, 0.8f, 0.55f, 0.95f, 0.55f, 0.8f, 0.6f};
    SignalBuffer b(kLoop, Edges::Wrap);
    // One noise stream and one filter serve all eight chuffs, so each gets different noise and
    // they do not sound like copies.
    Noise noise(21);
    Biquad steam(Biquad::Type::BandPass, 450, 0.8);
    for (std::size_t i = 0; i < kAccent.size(); ++i) {
        // The chuffs start 0.2 s apart and last 0.18 s, so the last one ends at 1.58 s, just
        // before the loop point.
        b.Write(i * kLoop / kAccent.size(), 0.18, [&](double t) {
            return steam(noise.Next()) * Rise(t, 0.008) * Decay(t, 0.045) * Tail(t, 0.18, 0.02) * kAccent[i];
        });
    }
    // 50 Hz and 100 Hz complete 80 and 160 whole cycles in 1.6 s, so the rumble joins itself
    // without a step. A new frequency here must also fit a whole number of times.
    b.Write(0.0, kLoop, [](double t) {
        return static_cast<float>(0.05 * std::sin(kTwoPi * 50 * t) + 0.015 * std::sin(kTwoPi * 100 * t));
    });
    DrumKit rails(23);
    // Two pairs of clacks, half a loop apart, so their rhythm carries on evenly across the repeat.
    for (double at : {0.0, 0.1, 0.8, 0.9}) rails.Tick(b, at, 0.35f);
    Biquad soften(Biquad::Type::LowPass, 3000, 0.7);
    b.Process(soften, kFilterMemory);
    return FinishLoop(b, Trim{-9});
}

std::vector<float> EffectBook::StarCollect() {
    SignalBuffer b(1.3, Edges::Clip);
    PlayNotes(b, 300, "C6/0.5 E6/0.5 G6/0.5 C7/2", Instrument::Kind::Glockenspiel, 1.0f);
    // The rest of 1.5 equals the three short notes above, so this quieter layer enters together
    // with the final C7.
    PlayNotes(b, 300, "r/1.5 E7/0.5 G7/1", Instrument::Kind::Glockenspiel, 0.3f);
    return Finish(b, Trim{-2});
}

std::vector<float> EffectBook::AppleDrop() {
    SignalBuffer b(0.4, Edges::Clip);
    Oscillator thud(Wave::Sine);
    b.Write(0.0, 0.4, [&](double t) {
        // The pitch drops from 210 to 95 Hz in 0.12 s and then stays, while the level keeps
        // falling and the tail closes the last 50 ms.
        return thud.Next(Glide(t, 210, 95, 0.12)) * Rise(t, 0.002) * Decay(t, 0.07) * Tail(t, 0.4, 0.05);
    });
    Strike(b, 0.0, 0.15, {{640, 0.08, 0.35f}, {1480, 0.04, 0.15f}}, 1.0f);
    Noise noise(31);
    Biquad leaves(Biquad::Type::HighPass, 3000, 0.7);
    b.Write(0.0, 0.06, [&](double t) { return leaves(noise.Next()) * Decay(t, 0.015) * 0.15f; });
    return Finish(b, Trim{-4});
}

std::vector<float> EffectBook::Jump() {
    constexpr double kLength = 0.32;
    SignalBuffer b(kLength, Edges::Clip);
    Oscillator sine(Wave::Sine);
    Oscillator triangle(Wave::Triangle);
    b.Write(0.0, kLength, [&](double t) {
        // The rise is over at 0.16 s, halfway through, and a wobble of 2% either way, 14 times a
        // second, rides on it. Both oscillators get the same frequency, so they stay in tune.
        const double hz = Glide(t, 280, 640, 0.16) * (1.0 + 0.02 * std::sin(kTwoPi * 14 * t));
        const float env = Rise(t, 0.004) * Decay(t, 0.12) * Tail(t, kLength, 0.03);
        return (sine.Next(hz) + 0.3f * triangle.Next(hz)) * env;
    });
    return Finish(b, Trim{-4});
}

std::vector<float> EffectBook::Collect() {
    SignalBuffer b(0.9, Edges::Clip);
    PlayNotes(b, 360, "B5/0.5 E6/2", Instrument::Kind::Kalimba, 1.0f);
    PlayNotes(b, 360, "B6/0.5 E7/2", Instrument::Kind::Glockenspiel, 0.2f);
    return Finish(b, Trim{-2});
}

std::vector<float> EffectBook::Door() {
    SignalBuffer b(0.6, Edges::Clip);
    // The lower a mode, the longer and louder it rings, which makes the sound heavy. It is still
    // ringing when the lighter, brighter strike comes in at 0.16 s.
    Strike(b, 0.0, 0.45, {{110, 0.25, 1.0f}, {230, 0.15, 0.6f}, {420, 0.09, 0.35f}, {780, 0.05, 0.2f}}, 1.0f);
    Noise noise(41);
    Biquad knock(Biquad::Type::LowPass, 600, 0.7);
    b.Write(0.0, 0.03, [&](double t) { return knock(noise.Next()) * Decay(t, 0.004) * 0.5f; });
    Strike(b, 0.16, 0.08, {{2300, 0.03, 1.0f}, {3400, 0.02, 0.5f}}, 0.4f);
    return Finish(b, Trim{-4});
}

std::vector<float> EffectBook::CarEngine() {
    // A toy engine's purr: every frequency is a whole number of hertz, so one second is one period.
    constexpr double kLoop = 1.0;
    SignalBuffer b(kLoop, Edges::Wrap);
    Noise noise(51);
    b.Write(0.0, kLoop, [&](double t) {
        double tone = 0.0;
        // Eight harmonics of 72 Hz, each weaker than the one before: the second has about 41% of
        // the first. The highest is 576 Hz.
        for (int k = 1; k <= 8; ++k) tone += std::sin(kTwoPi * 72 * k * t) / std::pow(k, 1.3);
        const double firing = std::sin(kTwoPi * 18 * t);
        // Squaring the 18 Hz sine gives 36 swells a second, between 0.7 and 1.0. The slower 2 Hz
        // factor moves the whole by 8% either way, and both fit the one-second loop.
        const double amp = (0.7 + 0.3 * firing * firing) * (1.0 + 0.08 * std::sin(kTwoPi * 2 * t));
        // Noise has no period, but its neighbouring samples are unrelated anyway, so the loop
        // point does not stand out in it.
        return static_cast<float>(tone * amp) + 0.12f * noise.Next();
    });
    Biquad muffle(Biquad::Type::LowPass, 1200, 0.7);
    b.Process(muffle, kFilterMemory);
    return FinishLoop(b, Trim{-9});
}

// One puff of a toy engine, short enough to be started again every eighth of a second
// while a drive button is held: a run of them is the engine puttering along.
std::vector<float> EffectBook::CarPutt() {
    // Longer than the eighth of a second between starts, so successive puffs overlap by 35 ms and
    // leave no gap.
    constexpr double kLength = 0.16;
    SignalBuffer b(kLength, Edges::Clip);
    Noise noise(57);
    b.Write(0.0, kLength, [&](double t) {
        double tone = 0.0;
        for (int k = 1; k <= 6; ++k) tone += std::sin(kTwoPi * 84 * k * t) / std::pow(k, 1.2);
        const float puff = Rise(t, 0.006) * Decay(t, 0.045) * Tail(t, kLength, 0.03);
        // The noise is shaped by the same envelope as the tone; without it, hiss would run on at
        // full level to the end of the buffer.
        return static_cast<float>(tone) * puff + 0.18f * noise.Next() * puff;
    });
    Biquad muffle(Biquad::Type::LowPass, 1100, 0.7);
    b.Process(muffle, kFilterMemory);
    return Finish(b, Trim{-12});  // repeated while driving, so quieter alone
}

std::vector<float> EffectBook::Swoosh() {
    constexpr double kLength = 0.4;
    SignalBuffer b(kLength, Edges::Clip);
    // The exponent goes 0, 1, 0, so the centre climbs from 500 to 2500 Hz at the middle and
    // returns, peaking together with Breeze's bell envelope.
    Breeze(b, 0.0, kLength, 1.0f, 1.4, 61, [](double u) { return 500.0 * std::pow(5.0, std::sin(std::numbers::pi * u)); });
    return Finish(b, Trim{-6});
}

std::vector<float> EffectBook::LockShake() {
    SignalBuffer b(0.4, Edges::Clip);
    constexpr std::array<float, 4> kGain = {1.0f, 0.7f, 0.9f, 0.6f};
    constexpr std::array<double, 4> kDetune = {1.0, 1.06, 0.97, 1.03};
    for (std::size_t i = 0; i < kGain.size(); ++i) {
        // Each rattle is shifted in pitch by a few percent and has its own gain, so the four do
        // not sound like one sample repeated. The last starts at 0.225 s and ends at 0.325 s,
        // within the buffer.
        const double d = kDetune[i];
        Strike(b, i * 0.075, 0.1, {{1750 * d, 0.05, 1.0f}, {2900 * d, 0.04, 0.5f}, {4300 * d, 0.025, 0.3f}}, kGain[i]);
        // The low mode is not detuned, so the four rattles seem to come from the same body.
        Strike(b, i * 0.075, 0.1, {{320, 0.06, 0.4f}}, kGain[i]);
    }
    return Finish(b, Trim{-6});
}

namespace {

// The flag must agree with the method's ending: true for those that use FinishLoop, false for
// those that use Finish. The size is written out, so a new effect needs it raised; a size larger
// than the list would leave entries with a null `make`.
constexpr std::array<EffectBook::Entry, 20> kEntries = {{
    {"click", false, &EffectBook::Click},
    {"button_press", false, &EffectBook::ButtonPress},
    {"pop", false, &EffectBook::Pop},
    {"bow_pull", false, &EffectBook::BowPull},
    {"arrow_release", false, &EffectBook::ArrowRelease},
    {"correct", false, &EffectBook::Correct},
    {"wrong", false, &EffectBook::Wrong},
    {"game_complete", false, &EffectBook::GameComplete},
    {"coin_clink", false, &EffectBook::CoinClink},
    {"train_whistle", false, &EffectBook::TrainWhistle},
    {"train_engine", true, &EffectBook::TrainEngine},
    {"star_collect", false, &EffectBook::StarCollect},
    {"apple_drop", false, &EffectBook::AppleDrop},
    {"jump", false, &EffectBook::Jump},
    {"collect", false, &EffectBook::Collect},
    {"door", false, &EffectBook::Door},
    {"car_engine", true, &EffectBook::CarEngine},
    {"car_putt", false, &EffectBook::CarPutt},
    {"swoosh", false, &EffectBook::Swoosh},
    {"lock_shake", false, &EffectBook::LockShake},
}};

}  // namespace

// The span views a table that lasts as long as the process, so callers may keep it.
std::span<const EffectBook::Entry> EffectBook::All() { return kEntries; }

// Compares names exactly, in table order, and returns null for an unknown one. The pointer leads
// into the static table and must not be deleted.
const EffectBook::Entry* EffectBook::Find(std::string_view name) {
    auto it = std::find_if(kEntries.begin(), kEntries.end(), [name](const Entry& e) { return e.name == name; });
    return it == kEntries.end() ? nullptr : &*it;
}

}  // namespace tt
