#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/audio/synth/ChordTrack.h"
#include "platform/audio/synth/Instrument.h"

namespace tt {

class SignalBuffer;

// Everything that makes one looping tune: the notes are text (see NoteSequencer, ChordTrack),
// the rest picks timbres and styles.
struct TuneScore {
    double bpm = 120.0;
    int beatsPerBar = 4;
    int bars = 8;
    std::string_view melody;
    std::string_view counter;  // optional second voice
    std::string_view chords;
    std::string_view drums;    // one bar in eighth notes, repeated: "k.s.t.s."; empty for none
    Instrument::Kind lead = Instrument::Kind::Marimba;
    Instrument::Kind counterVoice = Instrument::Kind::Glockenspiel;
    Instrument::Kind comp = Instrument::Kind::Pluck;
    ChordTrack::Comp compStyle = ChordTrack::Comp::Backbeat;
    ChordTrack::Bass bassStyle = ChordTrack::Bass::RootFifth;
    std::uint32_t seed = 1;
};

// Renders a TuneScore into exactly one loop period. Every voice is written into a wrapping
// buffer and the room reverb runs periodically, so the last sample flows into the first.
class TuneRenderer {
public:
    static constexpr float kPeak = 0.2f;  // a little under the effects

    // Throws std::invalid_argument for bad note text and std::length_error when a track runs
    // past the loop.
    static std::vector<float> Render(const TuneScore& score, int sampleRate = 44100);

    static double LoopSeconds(const TuneScore& score);

private:
    static std::vector<Note> Accented(std::vector<Note> notes, int beatsPerBar);
    static void CheckFits(double endBeat, const TuneScore& score);
    static void RenderDrums(const TuneScore& score, SignalBuffer& out);
};

}  // namespace tt
