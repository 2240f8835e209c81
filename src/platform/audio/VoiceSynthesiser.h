#pragma once
#include <string>
#include <vector>

namespace tt {

// Turns a line of text into speech. Implementations need not be thread-safe: the voice asks
// for one line at a time.
class VoiceSynthesiser {
public:
    virtual ~VoiceSynthesiser() = default;
    // Names the voice; a cached line is only valid for the voice that spoke it.
    virtual std::string VoiceName() const = 0;
    // Mono samples in [-1, 1] at `sampleRate`; false when the line cannot be spoken.
    virtual bool Synthesise(const std::string& text, std::vector<float>& samples, int& sampleRate) = 0;
    // Why it cannot speak at all (its library is missing, say); empty when it can.
    virtual std::string Problem() const { return {}; }
};

}  // namespace tt
