/*
 * Parses a progression into chords laid end to end, then derives notes from them. The constructor
 * passes a running beat to ParseChord, so each chord starts where the one before ends.
 * Accompaniment goes through Voicing, which folds tones into one octave; BassLine works from the
 * root alone. Both return notes in beats and leave the chords unchanged.
 */
#include "platform/audio/synth/ChordTrack.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tt {

namespace {

// Chord tones sit between G3 and G4, bass roots between G2 and F#3.
constexpr int kVoicingTop = 67;
constexpr int kBassLow = 43;

[[noreturn]] void Reject(std::string_view token) {
    throw std::invalid_argument("cannot read chord '" + std::string(token) + "'");
}

// Beats are sums of doubles, so a tiny error must not cost a note its accent.
bool IsWholeBeat(double beat) { return std::fabs(beat - std::round(beat)) < 1e-6; }

}  // namespace

ChordTrack::ChordTrack(std::string_view text, int beatsPerBar) : beatsPerBar_(beatsPerBar > 0 ? beatsPerBar : 4) {
    double beat = 0.0;
    for (std::string_view token : NoteSequencer::Tokens(text)) {
        chords_.push_back(ParseChord(token, beat));
        beat += chords_.back().beats;
    }
}

ChordTrack::Chord ChordTrack::ParseChord(std::string_view token, double beat) {
    const std::size_t slash = token.find('/');
    if (slash == std::string_view::npos || slash == 0) Reject(token);
    std::string_view name = token.substr(0, slash);
    // Borrow the note parser for the root: "F#" reads as "F#4".
    std::size_t rootEnd = (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) ? 2 : 1;
    const int midi = NoteSequencer::ParsePitch(std::string(name.substr(0, rootEnd)) + "4");
    if (midi < 0) Reject(token);
    std::string_view quality = name.substr(rootEnd);
    std::vector<int> intervals = {0, 4, 7};
    // Taking off the "m" first lets "m7" fall through to the seventh below, giving 0 3 7 10.
    if (!quality.empty() && quality.front() == 'm') {
        intervals[1] = 3;
        quality.remove_prefix(1);
    }
    if (quality == "7") intervals.push_back(10);
    else if (!quality.empty()) Reject(token);

    const double beats = NoteSequencer::ParseBeats(token.substr(slash + 1), token);
    return {beat, beats, ((midi % 12) + 12) % 12, intervals};
}

double ChordTrack::EndBeat() const {
    return chords_.empty() ? 0.0 : chords_.back().beat + chords_.back().beats;
}

std::vector<int> ChordTrack::Voicing(const Chord& chord) {
    std::vector<int> tones;
    for (int interval : chord.intervals) {
        // G7 has root 7, so its tones 67 71 74 77 fold to 67 59 62 65 and sort to 59 62 65 67.
        // Neighbouring chords therefore stay close together instead of jumping with the root.
        int tone = 60 + chord.root + interval;
        while (tone > kVoicingTop) tone -= 12;
        tones.push_back(tone);
    }
    std::sort(tones.begin(), tones.end());
    return tones;
}

std::vector<Note> ChordTrack::Accompaniment(Comp style) const {
    std::vector<Note> notes;
    for (const Chord& chord : chords_) {
        switch (style) {
            case Comp::Backbeat: AddBackbeat(chord, notes); break;
            case Comp::Arpeggio: AddArpeggio(chord, notes); break;
            case Comp::Held:
                for (int tone : Voicing(chord)) notes.push_back({chord.beat, chord.beats, tone, 0.8f});
                break;
        }
    }
    return notes;
}

void ChordTrack::AddBackbeat(const Chord& chord, std::vector<Note>& notes) const {
    // In a bar of three every beat but the first; otherwise the even-numbered beats.
    for (double beat = std::ceil(chord.beat - 1e-6); beat < chord.beat + chord.beats - 1e-6; beat += 1.0) {
        // Beats count from 0 at the start of the tune, so in four the values 1 and 3 are the
        // second and fourth beats. A chord that starts mid-bar still follows the bar, not its own
        // start.
        const int inBar = static_cast<int>(std::lround(beat)) % beatsPerBar_;
        const bool offStrong = beatsPerBar_ % 2 == 1 ? inBar != 0 : inBar % 2 == 1;
        if (!offStrong) continue;
        for (int tone : Voicing(chord)) notes.push_back({beat, 0.5, tone, 0.7f});
    }
}

void ChordTrack::AddArpeggio(const Chord& chord, std::vector<Note>& notes) const {
    std::vector<int> tones = Voicing(chord);
    // The lowest tone an octave up tops the figure, so a triad climbs over four notes and a
    // seventh over five.
    tones.push_back(tones.front() + 12);
    const int top = static_cast<int>(tones.size()) - 1;
    int step = 0;
    for (double beat = chord.beat; beat < chord.beat + chord.beats - 1e-6; beat += 0.5, ++step) {
        // Up and back down: 0 1 2 3 2 1 0 1 ...
        const int cycle = step % (2 * top);
        // For a triad top is 3 and the cycle is 6 steps: step 4 gives 6 - 4 = 2, and step 6 is
        // back at 0.
        const int index = cycle <= top ? cycle : 2 * top - cycle;
        notes.push_back({beat, 0.5, tones[index], IsWholeBeat(beat) ? 0.75f : 0.6f});
    }
}

std::vector<Note> ChordTrack::BassLine(Bass style) const {
    std::vector<Note> notes;
    for (const Chord& chord : chords_) {
        int root = 36 + chord.root;
        if (root < kBassLow) root += 12;
        // Takes the fifth below when the one above would pass 55. C is 48 with its fifth at 55; F
        // is 53, where 60 is too high, so it uses 48.
        const int fifth = root + 7 > kBassLow + 12 ? root - 5 : root + 7;
        if (style == Bass::Whole) {
            notes.push_back({chord.beat, chord.beats, root, 1.0f});
            continue;
        }
        const double stride = style == Bass::Roots ? 1.0 : 2.0;
        // Reset for each chord, so every change lands on its root.
        bool useFifth = false;
        const double end = chord.beat + chord.beats;
        for (double beat = chord.beat; beat < end - 1e-6; beat += stride) {
            // The last note is cut at the chord's end: three beats of RootFifth give a root of 2
            // beats and a fifth of 1.
            const double beats = std::min(stride, end - beat);
            notes.push_back({beat, beats, useFifth ? fifth : root, IsWholeBeat(beat) ? 1.0f : 0.8f});
            useFifth = style == Bass::RootFifth && !useFifth;
        }
    }
    return notes;
}

}  // namespace tt
