/*
 * Tests the building blocks of the synthesiser one by one, from note and chord text through
 * envelopes, oscillators, resonators and filters to complete instruments and tunes. The text
 * parsers are checked against beats and note numbers worked out by hand. The sound sources are run
 * for a known number of samples and judged by zero crossings, peaks and decay. The buffer tests
 * cover the choice between wrapping at the end, as a loop needs, and clipping there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "AudioTestUtil.h"
#include "platform/audio/synth/Biquad.h"
#include "platform/audio/synth/ChordTrack.h"
#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/Instrument.h"
#include "platform/audio/synth/NoteSequencer.h"
#include "platform/audio/synth/Oscillator.h"
#include "platform/audio/synth/Resonator.h"
#include "platform/audio/synth/SignalBuffer.h"
#include "platform/audio/synth/TuneRenderer.h"

namespace tt {
namespace {

using namespace audiotest;

TEST(NoteSequencer, ReadsNotesChordsRestsAndBars) {
    // The note after the rest starts at 1 + 0.5 = 1.5, the two notes joined by + share beat 2, and
    // the last starts at 4 and ends at 5. The rest takes time but gives no note, and the bar line
    // takes no time at all.
    const std::vector<Note> notes = NoteSequencer::Parse("C4/1 r/0.5 | F#5/0.5 Bb3+D4/2 A0/1");
    ASSERT_EQ(notes.size(), 5u);
    const int midi[] = {60, 78, 58, 62, 21};
    const double beat[] = {0.0, 1.5, 2.0, 2.0, 4.0};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].midi, midi[i]) << i;
        EXPECT_DOUBLE_EQ(notes[i].beat, beat[i]) << i;
    }
    EXPECT_DOUBLE_EQ(NoteSequencer::EndBeat(notes), 5.0);
    EXPECT_NEAR(NoteSequencer::MidiToHz(69), 440.0, 1e-9);
    // Twelve semitones lower is half the frequency.
    EXPECT_NEAR(NoteSequencer::MidiToHz(57), 220.0, 1e-9);
}

TEST(NoteSequencer, RejectsBadTokensByName) {
    for (const char* bad : {"H4/1", "C4", "C4/0", "C4/-1", "C/1", "C4/x", "Cb/1", "C4+/1", "C10/1"}) {
        try {
            // The good token in front means that the parser must get past it and then name the one
            // that failed.
            NoteSequencer::Parse(std::string("C4/1 ") + bad);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
}

TEST(ChordTrack, ReadsQualitiesAndWritesParts) {
    const ChordTrack track("C/4 Am/4 G7/2 F#m/2", 4);
    ASSERT_EQ(track.Chords().size(), 4u);
    // Roots count semitones up from C, so A is 9 and F# is 6. The intervals count from the root: 3
    // is a minor third, and 10 is the seventh that G7 adds.
    EXPECT_EQ(track.Chords()[1].root, 9);
    EXPECT_EQ(track.Chords()[1].intervals, (std::vector<int>{0, 3, 7}));
    EXPECT_EQ(track.Chords()[2].intervals, (std::vector<int>{0, 4, 7, 10}));
    EXPECT_EQ(track.Chords()[3].root, 6);
    EXPECT_DOUBLE_EQ(track.EndBeat(), 12.0);
    EXPECT_THROW(ChordTrack("Hm/4", 4), std::invalid_argument);
    EXPECT_THROW(ChordTrack("Cmaj/4", 4), std::invalid_argument);

    // Off the strong beats: 2 and 4 of a bar of four, 2 and 3 of a bar of three.
    for (const auto& [beatsPerBar, expected] :
         {std::pair{4, std::vector<double>{1, 3}}, std::pair{3, std::vector<double>{1, 2}}}) {
        std::vector<double> beats;
        for (const Note& n : ChordTrack("C/" + std::to_string(beatsPerBar), beatsPerBar).Accompaniment(ChordTrack::Comp::Backbeat)) {
            // The notes of one chord share a beat, so repeats are folded into one entry. Beats
            // count from zero, which makes 1 and 3 the second and fourth of the bar.
            if (beats.empty() || beats.back() != n.beat) beats.push_back(n.beat);
        }
        EXPECT_EQ(beats, expected) << beatsPerBar;
    }
    EXPECT_EQ(track.Accompaniment(ChordTrack::Comp::Arpeggio).size(), 24u);  // eighths over 12 beats
    const std::vector<Note> bass = track.BassLine(ChordTrack::Bass::Whole);
    ASSERT_EQ(bass.size(), 4u);
    // The remainder drops the octave and leaves the note name, 9 for A. The next check then keeps
    // the line in the bass, below G3.
    EXPECT_EQ(bass[1].midi % 12, 9);
    EXPECT_LT(bass[1].midi, 55);
}

TEST(Envelope, RisesHoldsAndReleasesToZeroWithoutSteps) {
    // The level reaches 1 after 0.01 s and settles at 0.6. When the gate ends at 0.5 s it falls to
    // zero within 0.2 s, so the note lasts 0.7 s in all.
    const Envelope env(0.01, 0.1, 0.6, 0.2);
    const double gate = 0.5;
    EXPECT_EQ(env.At(0.0, gate), 0.0f);
    EXPECT_NEAR(env.At(0.01, gate), 1.0f, 1e-3f);
    EXPECT_NEAR(env.At(0.45, gate), 0.6f, 1e-3f);
    EXPECT_NEAR(env.At(gate + 0.2, gate), 0.0f, 1e-9f);
    EXPECT_EQ(env.At(gate + 0.21, gate), 0.0f);
    EXPECT_DOUBLE_EQ(env.Length(gate), 0.7);
    float previous = 0.0f;
    for (double t = 0.0; t < 0.8; t += 1.0 / kRate) {
        const float level = env.At(t, gate);
        ASSERT_GE(level, 0.0f);
        ASSERT_LE(level, 1.0f);
        // The previous level starts at zero, so a jump on the very first sample would be caught
        // too.
        ASSERT_LT(std::fabs(level - previous), 0.01f) << t;
        previous = level;
    }
}

TEST(Oscillator, EveryWaveRunsAtTheAskedFrequencyWithinRange) {
    for (Oscillator::Wave wave : {Oscillator::Wave::Sine, Oscillator::Wave::Triangle, Oscillator::Wave::Square,
                                  Oscillator::Wave::Saw}) {
        Oscillator osc(wave, kRate, 0.1);
        std::vector<float> s(kRate);
        for (float& x : s) x = osc.Next(441.0);
        const int crossings = ZeroCrossings(s, 0, s.size());
        // One second of 441 Hz has 882 crossings. The two spare ones allow for the phase at either
        // end.
        EXPECT_NEAR(crossings, 882, 2) << static_cast<int>(wave);
        for (float x : s) ASSERT_LE(std::fabs(x), 1.2f);
    }
}

TEST(Resonator, RingsAtItsPitchAndFallsSixtyDecibelsInItsTime) {
    Resonator ring(441.0, 0.5, kRate);
    std::vector<float> s(kRate / 2);
    for (float& x : s) x = ring.Next();
    EXPECT_EQ(s[0], 0.0f);
    EXPECT_NEAR(ZeroCrossings(s, 0, s.size()), 441, 2);
    float early = 0.0f, late = 0.0f;
    for (std::size_t i = 0; i < 200; ++i) early = std::max(early, std::fabs(s[i]));
    for (std::size_t i = s.size() - 200; i < s.size(); ++i) late = std::max(late, std::fabs(s[i]));
    // The buffer is exactly as long as the 0.5 s decay time, so the last samples should be 60 dB
    // under the first. The two windows lie slightly less than 0.5 s apart, which the tolerance of
    // 1 dB covers.
    EXPECT_NEAR(20.0 * std::log10(late / early), -60.0, 1.0);
}

// Measures the gain at one frequency by sending in a sine of amplitude 1 and taking the highest
// output. The first half is ignored while the filter settles. The filter is passed by value, so
// each measurement works on its own copy and leaves no state behind for the next.
float GainAt(Biquad filter, double hz) {
    float peak = 0.0f;
    for (int i = 0; i < kRate / 4; ++i) {
        const float y = filter(static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kRate)));
        if (i > kRate / 8) peak = std::max(peak, std::fabs(y));
    }
    return peak;
}

TEST(Biquad, PassesAndStopsTheRightBands) {
    struct Case {
        Biquad::Type type;
        double q;
        double passHz;
        double stopHz;
    };
    // The corner or centre is 1000 Hz in each case. The band-pass appears twice so that it is
    // tested above and below its band.
    for (const Case& c : {Case{Biquad::Type::LowPass, 0.707, 100, 8000}, Case{Biquad::Type::HighPass, 0.707, 8000, 100},
                          Case{Biquad::Type::BandPass, 2.0, 1000, 8000}, Case{Biquad::Type::BandPass, 2.0, 1000, 100}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const Biquad filter(c.type, 1000.0, c.q, kRate);
        EXPECT_GT(GainAt(filter, c.passHz), 0.9f);
        EXPECT_LT(GainAt(filter, c.stopHz), 0.13f);
    }
}

TEST(SignalBuffer, WrapBufferCarriesTailsAndFilterStateAcrossTheEnd) {
    SignalBuffer wrap(0.01, SignalBuffer::Edges::Wrap, kRate);
    SignalBuffer clip(0.01, SignalBuffer::Edges::Clip, kRate);
    const long long size = static_cast<long long>(wrap.Size());
    for (SignalBuffer* b : {&wrap, &clip}) {
        // With wrapping, size + 3 lands on sample 3 and -1 on the last sample. With clipping both
        // fall outside and are dropped, so that buffer stays silent.
        b->Add(size + 3, 1.0f);
        b->Add(-1, 0.5f);
    }
    EXPECT_EQ(wrap.Samples()[3], 1.0f);
    EXPECT_EQ(wrap.Samples()[size - 1], 0.5f);
    EXPECT_EQ(clip.Peak(), 0.0f);

    // An impulse near the end of a loop: the filter's ringing continues at the start.
    SignalBuffer loop(0.1, SignalBuffer::Edges::Wrap, kRate);
    loop.Add(static_cast<long long>(loop.Size()) - 10, 1.0f);
    Biquad smooth(Biquad::Type::LowPass, 500.0, 0.707, kRate);
    loop.Process(smooth, 0.05);
    // Sample 20 comes 30 samples after the impulse when counted across the end. It can only be
    // non-zero if the filter's state is carried from the end of the loop to its start.
    EXPECT_GT(std::fabs(loop.Samples()[20]), 1e-3f);
}

TEST(Instrument, HighNotesStayFiniteAndEveryNoteEndsOnSilence) {
    for (Instrument::Kind kind : {Instrument::Kind::Marimba, Instrument::Kind::Glockenspiel, Instrument::Kind::Pluck,
                                  Instrument::Kind::MusicBox, Instrument::Kind::Kalimba, Instrument::Kind::SoftBass,
                                  Instrument::Kind::Hum}) {
        for (double hz : {55.0, 440.0, 4186.0, 30000.0}) {
            SignalBuffer b(3.0, SignalBuffer::Edges::Clip, kRate);
            Instrument::Make(kind).Render(b, 0.1, 0.3, hz, 1.0f);
            EXPECT_TRUE(std::isfinite(b.Peak()));
            EXPECT_LT(b.Peak(), 2.0f);
            // The level must be exactly zero, not just small: a note has to finish completely well
            // before the 3 s are over.
            EXPECT_EQ(b.Samples().back(), 0.0f);
        }
    }
}

TEST(TuneRenderer, RefusesTracksThatDoNotFitTheLoop) {
    TuneScore score;
    score.bars = 1;
    score.chords = "C/4";
    // 4 + 1 = 5 beats don't fit into a bar of four. Each later step puts the previous fault right,
    // so every refusal has a single cause.
    score.melody = "C5/4 D5/1";
    EXPECT_THROW(TuneRenderer::Render(score), std::length_error);
    score.melody = "C5/4";
    score.drums = "k.s";
    EXPECT_THROW(TuneRenderer::Render(score), std::invalid_argument);
    // This has the right number of steps, but x is not a known drum.
    score.drums = "k.x.k.s.";
    EXPECT_THROW(TuneRenderer::Render(score), std::invalid_argument);
    score.drums = "k.s.k.s.";
    // One bar of four beats comes out as two seconds, half a second a beat at the score's default
    // tempo.
    EXPECT_NEAR(TuneRenderer::Render(score).size(), 2.0 * kRate, 1.0);
}

}  // namespace
}  // namespace tt
