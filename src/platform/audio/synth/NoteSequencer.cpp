/*
 * Reads note text into timed notes and plays them through an instrument at a fixed tempo. Parse
 * splits the text with Tokens and advances a running beat by each token's length, so tokens follow
 * one another and a rest just moves time on. Render converts beats to seconds and MIDI numbers to
 * hertz, then hands each note to the instrument.
 */
#include "platform/audio/synth/NoteSequencer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/audio/synth/Instrument.h"
#include "platform/audio/synth/SignalBuffer.h"

namespace tt {

namespace {

[[noreturn]] void Reject(std::string_view token) {
    throw std::invalid_argument("cannot read '" + std::string(token) + "'");
}

int LetterSemitone(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return -1;
    }
}

// Adds the notes of one "pitch+pitch/len" token at `beat`; returns its length.
double ParseToken(std::string_view token, double beat, std::vector<Note>& notes) {
    const std::size_t slash = token.find('/');
    if (slash == std::string_view::npos) Reject(token);
    const double beats = NoteSequencer::ParseBeats(token.substr(slash + 1), token);
    std::string_view pitches = token.substr(0, slash);
    if (pitches == "r") return beats;
    // Notes of a chord share one start and length: "Bb4+D5+F5/2" adds 70, 74 and 77. At the last
    // pitch find gives npos, so substr takes the rest and the loop ends. An empty part, as in
    // "C4+/1", is rejected by ParsePitch.
    for (std::size_t plus = 0; plus != std::string_view::npos;) {
        plus = pitches.find('+');
        const int midi = NoteSequencer::ParsePitch(pitches.substr(0, plus));
        if (midi < 0) Reject(token);
        notes.push_back({beat, beats, midi, 1.0f});
        if (plus != std::string_view::npos) pitches.remove_prefix(plus + 1);
    }
    return beats;
}

}  // namespace

NoteSequencer::NoteSequencer(double bpm) : bpm_(bpm > 0.0 ? bpm : 120.0) {}

// Returns -1 for an unreadable name; the lowest valid result is 11, for Cb0, so the two can't be
// confused. F#5 gives (5 + 1) * 12 + 6 = 78.
int NoteSequencer::ParsePitch(std::string_view name) {
    if (name.size() < 2) return -1;
    int semitone = LetterSemitone(name[0]);
    if (semitone < 0) return -1;
    std::size_t at = 1;
    if (name[at] == '#') ++semitone, ++at;
    else if (name[at] == 'b') --semitone, ++at;
    int octave = 0;
    const auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    // from_chars stops at the first character it can't use, so the end check is what refuses
    // "C4x".
    if (error != std::errc() || end != name.data() + name.size() || at == name.size()) return -1;
    if (octave < 0 || octave > 9) return -1;
    return (octave + 1) * 12 + semitone;
}

std::vector<Note> NoteSequencer::Parse(std::string_view text, double startBeat) {
    std::vector<Note> notes;
    double beat = startBeat;
    for (std::string_view token : Tokens(text)) beat += ParseToken(token, beat, notes);
    return notes;
}

std::vector<std::string_view> NoteSequencer::Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        // For the last word find gives npos, which min turns into the text's end; at then passes
        // the size and stops the loop.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view token = text.substr(at, end - at);
        at = end + 1;
        if (!token.empty() && token != "|") tokens.push_back(token);
    }
    return tokens;
}

double NoteSequencer::ParseBeats(std::string_view text, std::string_view token) {
    double beats = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), beats);
    // Written as a negated comparison so that NaN is refused too.
    if (error != std::errc() || end != text.data() + text.size() || !(beats > 0.0)) Reject(token);
    return beats;
}

double NoteSequencer::MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

double NoteSequencer::EndBeat(const std::vector<Note>& notes) {
    double end = 0.0;
    // The last note listed need not end last, so all are compared; an empty list gives 0.
    for (const Note& n : notes) end = std::max(end, n.beat + n.beats);
    return end;
}

void NoteSequencer::Render(const std::vector<Note>& notes, const Instrument& instrument, SignalBuffer& out,
                           float gain, double legato) const {
    const double spb = SecondsPerBeat();
    for (const Note& n : notes) {
        // At 120 bpm a one-beat note with legato 0.9 is held for 0.45 s.
        instrument.Render(out, n.beat * spb, n.beats * spb * legato, MidiToHz(n.midi), n.velocity * gain);
    }
}

}  // namespace tt
