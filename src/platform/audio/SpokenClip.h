#pragma once
#include <memory>
#include <string>
#include <vector>

namespace tt {

class AudioClip;
class VoiceSynthesiser;

// A line of speech as the mixer plays it: synthesised, freed of the voice's long silences at
// either end (a count of "one" should come as the balloon bursts, not a quarter second later)
// and resampled to the mixer's rate.
class SpokenClip {
public:
    // Anything quieter than this counts as silence at the ends.
    static constexpr float kSilence = 0.004f;
    static constexpr double kLeadSeconds = 0.03;
    static constexpr double kTailSeconds = 0.06;

    // An empty clip when the line cannot be spoken, so it is not tried again and again.
    static std::shared_ptr<const AudioClip> Make(const std::string& text, VoiceSynthesiser& voice);
    // Cuts the ends down to kLeadSeconds before the first and kTailSeconds after the last sound.
    static void TrimSilence(std::vector<float>& samples, int sampleRate);
};

}  // namespace tt
