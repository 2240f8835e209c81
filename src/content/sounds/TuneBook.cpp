/*
 * Holds eight tunes as written scores and hands them out as a list or by name. One builder
 * function per tune fills a TuneScore with tempo, notes, chords, drums and instruments; Entries()
 * runs them all once and keeps the results. Notes are written as pitch/beats, with `r` for a rest.
 * Melody, chords and, where there is one, counter add up to the same number of beats, so a change
 * of length in one part has to be matched in the others.
 */
#include "content/sounds/TuneBook.h"

#include <algorithm>
#include <array>

namespace tt {

namespace {

using Kind = Instrument::Kind;
using Comp = ChordTrack::Comp;
using Bass = ChordTrack::Bass;

// Each tune is a few bars in a major key that ends on the tonic and leads back into its start.

TuneScore Menu() {
    TuneScore t;
    t.bpm = 124;
    t.melody = "E5/1 G5/1 C6/1 G5/1 | A5/1.5 G5/0.5 E5/2 | F5/1 A5/1 C6/1 A5/1 | G5/3 r/1 | "
               "E5/1 G5/1 C6/1 E6/1 | D6/1 C6/1 A5/2 | F5/1 A5/1 G5/1 B5/1 | C6/3 r/1";
    // Rests 13 beats, then plays over the long G5 of bar 4, and does the same in bar 8: 13 + 0.5 +
    // 0.5 + 2 = 16 beats, twice, for the melody's 32.
    t.counter = "r/13 B5/0.5 D6/0.5 G6/2 | r/13 E6/0.5 G6/0.5 C7/2";
    t.chords = "C/4 Am/4 F/4 G/4 C/4 Am/4 F/2 G/2 C/4";
    t.drums = "k.s.t.s.";
    t.lead = Kind::Marimba;
    t.comp = Kind::Pluck;
    t.seed = 11;
    return t;
}

TuneScore Archery() {
    TuneScore t;
    t.bpm = 132;
    t.melody = "D5/0.5 G5/0.5 B5/1 A5/0.5 G5/0.5 A5/1 | C6/1 B5/0.5 A5/0.5 G5/2 | "
               "B5/0.5 A5/0.5 G5/1 D5/1 G5/1 | A5/1 F#5/1 A5/2 | "
               "D5/0.5 G5/0.5 B5/1 D6/1 B5/1 | C6/1 E6/0.5 D6/0.5 C6/1 G5/1 | "
               "A5/1 C6/1 B5/0.5 A5/0.5 F#5/1 | G5/3 r/1";
    t.chords = "G/4 C/4 G/4 D/4 G/4 C/4 D7/4 G/4";
    t.drums = "k.t.k.tt";
    t.lead = Kind::Pluck;
    t.comp = Kind::Marimba;
    t.seed = 12;
    return t;
}

TuneScore Trains() {
    TuneScore t;
    t.bpm = 140;
    t.melody = "A4/1 D5/1 F#5/1 A5/1 | A5/0.5 B5/0.5 A5/0.5 F#5/0.5 D5/2 | B4/1 D5/1 G5/1 B5/1 | "
               "A5/1.5 G5/0.5 E5/2 | F#5/1 A5/1 D6/1 A5/1 | B5/1 D6/0.5 B5/0.5 F#5/2 | "
               "G5/1 B5/1 A5/1 C#6/1 | D6/3 r/1";
    t.chords = "D/4 D/4 G/4 A/4 D/4 Bm/4 G/2 A/2 D/4";
    t.drums = "ksssbsss";
    t.lead = Kind::Marimba;
    t.comp = Kind::Pluck;
    t.compStyle = Comp::Arpeggio;
    t.bassStyle = Bass::Roots;
    t.seed = 13;
    return t;
}

TuneScore Apples() {
    TuneScore t;
    t.bpm = 120;
    // Three beats to the bar: melody and chords both come to 8 x 3 = 24 beats.
    t.beatsPerBar = 3;
    t.melody = "C5/1 F5/1 A5/1 | G5/2 E5/1 | F5/1 D5/1 Bb4/1 | C5/3 | "
               "D5/1 F5/1 A5/1 | Bb5/1.5 A5/0.5 G5/1 | E5/1 G5/1 Bb5/1 | A5/2 r/1";
    t.chords = "F/3 C/3 Bb/3 F/3 Dm/3 Bb/3 C7/3 F/3";
    // Six characters where the four-beat tunes have eight: two to a beat in both.
    t.drums = "k.s.s.";
    t.lead = Kind::Kalimba;
    t.comp = Kind::Marimba;
    t.bassStyle = Bass::Whole;
    t.seed = 14;
    return t;
}

TuneScore FoodVan() {
    TuneScore t;
    t.bpm = 124;
    t.melody = "E5/1 C#5/0.5 E5/0.5 A5/1 E5/1 | F#5/1 A5/1 C#6/2 | D6/1 C#6/0.5 B5/0.5 A5/1 F#5/1 | "
               "E5/1 G#5/1 B5/2 | C#6/1 B5/0.5 A5/0.5 E5/1 A5/1 | F#5/0.5 G#5/0.5 A5/1 C#6/2 | "
               "D6/1 A5/1 B5/1 G#5/1 | A5/3 r/1";
    // Answers the melody at the ends of bars 1, 3 and 5. The full rests in between are what puts
    // the later notes in their place.
    t.counter = "r/3 E6/0.5 A6/0.5 | r/4 | r/3 D6/0.5 F#6/0.5 | r/4 | r/3 E6/0.5 A6/0.5 | r/4 | r/4 | "
                "r/2 E6/0.5 C#6/0.5 A5/1";
    t.chords = "A/4 F#m/4 D/4 E/4 A/4 F#m/4 D/2 E/2 A/4";
    t.drums = "k.s.b.s.";
    t.lead = Kind::Pluck;
    t.comp = Kind::Kalimba;
    t.seed = 15;
    return t;
}

TuneScore AppleJump() {
    TuneScore t;
    t.bpm = 144;
    t.melody = "F5/0.5 r/0.5 Bb5/0.5 r/0.5 D6/1 Bb5/1 | G5/0.5 r/0.5 Bb5/0.5 r/0.5 Eb6/2 | "
               "C6/0.5 D6/0.5 C6/0.5 A5/0.5 F5/2 | D6/1 Bb5/1 F5/2 | "
               "G5/0.5 Bb5/0.5 D6/1 G6/1 D6/1 | Eb6/1 G5/1 Bb5/2 | A5/0.5 C6/0.5 F6/1 Eb6/1 C6/1 | Bb5/3 r/1";
    // Enters at beat 14, over the held F5 that ends bar 4, and at beat 31, in the melody's closing
    // rest, where it leads back to the start.
    t.counter = "r/14 F6/0.5 D6/0.5 Bb5/1 | r/15 D6/0.5 F6/0.5";
    t.chords = "Bb/4 Eb/4 F/4 Bb/4 Gm/4 Eb/4 F7/4 Bb/4";
    t.drums = "k.t.b.t.";
    t.lead = Kind::Kalimba;
    t.comp = Kind::Pluck;
    t.bassStyle = Bass::Roots;
    t.seed = 16;
    return t;
}

TuneScore BrickSum() {
    TuneScore t;
    t.bpm = 92;
    // Four bars, 16 beats; the eight-bar tunes leave `bars` as it is. The last chord, Bb, pulls
    // back to the Eb of bar 1.
    t.bars = 4;
    t.melody = "G5/0.5 Bb5/0.5 Eb6/1 D6/0.5 Bb5/0.5 G5/1 | G5/0.5 C6/0.5 Eb6/1 D6/1 C6/1 | "
               "Ab5/0.5 C6/0.5 Eb6/1 F6/1 Eb6/1 | D6/1 Bb5/1 F5/1 Bb5/1";
    t.chords = "Eb/4 Cm/4 Ab/4 Bb/4";
    t.drums = "..t...t.";
    t.lead = Kind::MusicBox;
    t.comp = Kind::Pluck;
    t.compStyle = Comp::Held;
    t.bassStyle = Bass::Whole;
    t.seed = 17;
    return t;
}

TuneScore IceCream() {
    TuneScore t;
    t.bpm = 126;
    t.melody = "B4/1 E5/1 G#5/1.5 F#5/0.5 | E5/1 A5/1 C#6/2 | B5/1 D#6/0.5 C#6/0.5 B5/1 F#5/1 | "
               "G#5/2 E5/2 | C#6/1 B5/0.5 G#5/0.5 E5/1 G#5/1 | A5/1 C#6/1 E6/1 C#6/1 | "
               "B5/0.5 A5/0.5 G#5/0.5 F#5/0.5 D#5/1 F#5/1 | E5/3 r/1";
    t.chords = "E/4 A/4 B/4 E/4 C#m/4 A/4 B7/4 E/4";
    t.drums = "s.s.s.s.";
    t.lead = Kind::Glockenspiel;
    t.comp = Kind::Marimba;
    t.compStyle = Comp::Arpeggio;
    t.seed = 18;
    return t;
}

const std::array<TuneBook::Entry, 8>& Entries() {
    // Built on the first call and not changed after it, so spans and pointers handed out stay
    // valid. The names are keys for other code: the apple jump scene fetches its clip as
    // "music_applejump".
    static const std::array<TuneBook::Entry, 8> entries = {{
        {"music_menu", Menu()},
        {"music_archery", Archery()},
        {"music_trains", Trains()},
        {"music_apples", Apples()},
        {"music_foodvan", FoodVan()},
        {"music_applejump", AppleJump()},
        {"music_bricksum", BrickSum()},
        {"music_icecream", IceCream()},
    }};
    return entries;
}

}  // namespace

std::span<const TuneBook::Entry> TuneBook::All() { return Entries(); }

// Compares whole names in table order; an unknown name gives nullptr, which the caller has to
// check.
const TuneScore* TuneBook::Find(std::string_view name) {
    const auto& entries = Entries();
    auto it = std::find_if(entries.begin(), entries.end(), [name](const Entry& e) { return e.name == name; });
    return it == entries.end() ? nullptr : &it->score;
}

}  // namespace tt
