#pragma once
#include <string_view>
#include <vector>

#include "platform/audio/synth/NoteSequencer.h"

namespace tt {

// A chord progression that writes its own accompaniment and bass line.
//
// Text form: "C/4 Am/4 F/2 G7/2" — root (letter, optional # or b), optional "m" for minor,
// optional "7" for a dominant seventh, and a length in beats.
class ChordTrack {
public:
    enum class Comp {
        Backbeat,  // chords off the strong beats: oom-pah, or oom-pah-pah in threes
        Arpeggio,  // broken chord in eighth notes
        Held,      // one chord per change, left to ring
    };
    enum class Bass {
        RootFifth,  // root and fifth on alternating strong beats
        Roots,      // root on every beat
        Whole,      // root once per chord
    };

    struct Chord {
        double beat;
        double beats;
        int root;  // pitch class, 0 = C
        std::vector<int> intervals;
    };

    // Throws std::invalid_argument naming the first bad token.
    ChordTrack(std::string_view text, int beatsPerBar);

    const std::vector<Chord>& Chords() const { return chords_; }
    double EndBeat() const;

    std::vector<Note> Accompaniment(Comp style) const;
    std::vector<Note> BassLine(Bass style) const;

private:
    static Chord ParseChord(std::string_view token, double beat);
    static std::vector<int> Voicing(const Chord& chord);
    void AddBackbeat(const Chord& chord, std::vector<Note>& notes) const;
    void AddArpeggio(const Chord& chord, std::vector<Note>& notes) const;

    std::vector<Chord> chords_;
    int beatsPerBar_;
};

}  // namespace tt
