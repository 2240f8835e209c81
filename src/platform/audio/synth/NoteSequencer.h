#pragma once
#include <string_view>
#include <vector>

namespace tt {

class Instrument;
class SignalBuffer;

struct Note {
    double beat = 0.0;   // start, in beats from the top
    double beats = 1.0;  // length
    int midi = 60;       // 60 = C4, 69 = A4 = 440 Hz
    float velocity = 1.0f;
};

// Turns written note lists into sound at a tempo.
//
// Text form: space-separated tokens, each a pitch or chord and a length in beats:
// "C5/1 E5/0.5 F#5/0.5 Bb4+D5+F5/2 r/1". Pitch is a letter, optional # or b, and an octave.
// "|" may separate bars for the reader and is ignored.
class NoteSequencer {
public:
    explicit NoteSequencer(double bpm);

    // Throws std::invalid_argument naming the first bad token.
    static std::vector<Note> Parse(std::string_view text, double startBeat = 0.0);
    static int ParsePitch(std::string_view name);
    static double MidiToHz(double midi);
    // The words of a note or chord text, bar lines dropped.
    static std::vector<std::string_view> Tokens(std::string_view text);
    // A positive length in beats; throws std::invalid_argument naming `token` otherwise.
    static double ParseBeats(std::string_view text, std::string_view token);
    // Where the last note ends, in beats.
    static double EndBeat(const std::vector<Note>& notes);

    double SecondsPerBeat() const { return 60.0 / bpm_; }

    // Each note is held for `legato` of its written length, then released.
    void Render(const std::vector<Note>& notes, const Instrument& instrument, SignalBuffer& out,
                float gain, double legato = 0.9) const;

private:
    double bpm_;
};

}  // namespace tt
