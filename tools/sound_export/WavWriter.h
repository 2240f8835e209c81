#pragma once
#include <string>
#include <vector>

namespace tt {

// Writes mono float samples as a 16-bit PCM WAV file, which every player opens.
class WavWriter {
public:
    static bool Write(const std::string& path, const std::vector<float>& samples, int sampleRate);
};

}  // namespace tt
