/*
 * Mixes melody, counter voice, chords, bass and drums into one loop-length buffer, then adds
 * reverb and sets the peak. Each text track is parsed and checked against the loop length before
 * it is played. Voices add to the same buffer, so their gains set the balance, while the final
 * scaling sets the loudness. An exception leaves the caller with no partial tune.
 */
#include "platform/audio/synth/TuneRenderer.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/audio/synth/DrumKit.h"
#include "platform/audio/synth/NoteSequencer.h"
#include "platform/audio/synth/Reverb.h"
#include "platform/audio/synth/SignalBuffer.h"

namespace tt {

namespace {

constexpr float kLeadGain = 1.0f;
constexpr float kCounterGain = 0.45f;
constexpr float kCompGain = 0.3f;
constexpr float kBassGain = 0.38f;
constexpr float kDrumGain = 0.35f;

bool IsOn(double beat, double grid) {
    // The tolerance absorbs rounding from summed fractional lengths, which may miss a grid point
    // by a hair.
    return std::fabs(beat / grid - std::round(beat / grid)) < 1e-6;
}

}  // namespace

double TuneRenderer::LoopSeconds(const TuneScore& score) {
    // 8 bars of 4 beats at 120 bpm last 16 s.
    return score.bars * score.beatsPerBar * 60.0 / score.bpm;
}

std::vector<Note> TuneRenderer::Accented(std::vector<Note> notes, int beatsPerBar) {
    // Bar downbeats lead, other beats follow, off-beats are lighter: a tune that breathes.
    for (Note& n : notes) {
        // In 4-beat bars, beat 4 keeps its velocity, beat 5 gets 0.85 of it and beat 5.5 gets
        // 0.72.
        if (!IsOn(n.beat, beatsPerBar)) n.velocity *= IsOn(n.beat, 1.0) ? 0.85f : 0.72f;
    }
    return notes;
}

void TuneRenderer::CheckFits(double endBeat, const TuneScore& score) {
    const double beats = score.bars * score.beatsPerBar;
    if (endBeat > beats + 1e-6) {
        throw std::length_error("track ends at beat " + std::to_string(endBeat) + " of a " +
                                std::to_string(beats) + "-beat loop");
    }
}

std::vector<float> TuneRenderer::Render(const TuneScore& score, int sampleRate) {
    SignalBuffer out(LoopSeconds(score), SignalBuffer::Edges::Wrap, sampleRate);
    const NoteSequencer sequencer(score.bpm);

    const auto play = [&](std::string_view text, Instrument::Kind kind, float gain) {
        const std::vector<Note> notes = Accented(NoteSequencer::Parse(text), score.beatsPerBar);
        // Must precede rendering: the buffer wraps, so an overlong track would fold onto the
        // loop's start instead of being cut.
        CheckFits(NoteSequencer::EndBeat(notes), score);
        sequencer.Render(notes, Instrument::Make(kind), out, gain);
    };
    play(score.melody, score.lead, kLeadGain);
    // An empty counter parses to no notes and ends at beat 0, so it passes the check and adds
    // nothing.
    play(score.counter, score.counterVoice, kCounterGain);

    const ChordTrack chords(score.chords, score.beatsPerBar);
    CheckFits(chords.EndBeat(), score);
    sequencer.Render(chords.Accompaniment(score.compStyle), Instrument::Make(score.comp), out, kCompGain);
    sequencer.Render(chords.BassLine(score.bassStyle), Instrument::Make(Instrument::Kind::SoftBass), out, kBassGain);

    RenderDrums(score, out);

    Reverb room(0.5f, 0.4f, 0.18f, sampleRate);
    out.Process(room, room.MemorySeconds());
    // Comes after the reverb, which changes the peak.
    out.ScaleToPeak(kPeak);
    return out.Take();
}

void TuneRenderer::RenderDrums(const TuneScore& score, SignalBuffer& out) {
    if (score.drums.empty()) return;
    // Two steps per beat, so a 4-beat bar needs 8 symbols.
    const std::size_t steps = static_cast<std::size_t>(score.beatsPerBar) * 2;
    if (score.drums.size() != steps) {
        throw std::invalid_argument("drum pattern '" + std::string(score.drums) + "' needs " +
                                    std::to_string(steps) + " steps");
    }
    DrumKit kit(score.seed);
    const double stepSeconds = 30.0 / score.bpm;
    for (int bar = 0; bar < score.bars; ++bar) {
        for (std::size_t step = 0; step < steps; ++step) {
            const char symbol = score.drums[step];
            if (symbol == '.') continue;
            // Steps count on across bars: at 120 bpm, step 3 of the second bar is step 11, at 2.75
            // s.
            const double time = (bar * steps + step) * stepSeconds;
            // With kDrumGain the bar's first step gets 0.35, the other beats 0.28 and the
            // off-beats 0.21.
            const float velocity = (step == 0 ? 1.0f : step % 2 == 0 ? 0.8f : 0.6f) * kDrumGain;
            if (!kit.Hit(symbol, out, time, velocity)) {
                throw std::invalid_argument("unknown drum '" + std::string(1, symbol) + "'");
            }
        }
    }
}

}  // namespace tt
