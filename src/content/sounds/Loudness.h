#pragma once
#include <vector>

namespace tt {

// How loud a sound is heard, the way broadcast and mobile audio measure it (ITU-R BS.1770,
// as ffmpeg's ebur128 filter does): K-weighted, in 400 ms blocks, gated, in LUFS. A clip
// shorter than one block is measured as if silence filled the block.
class Loudness {
public:
    static constexpr double kSilence = -70.0;

    static double Integrated(const std::vector<float>& mono, int sampleRate = 44100);
    // Plain RMS and peak in dBFS, for comparing sounds of one kind.
    static double RmsDb(const std::vector<float>& mono);
    static double PeakDb(const std::vector<float>& mono);

    // Scales a sound to `targetLufs`. A one-shot whose peaks would pass `ceiling` has them
    // taken down by a fast, smooth limiter (its gain never jumps, so nothing clicks); a loop is
    // only scaled, and stays under the ceiling, since a limiter would break its seam.
    static void Level(std::vector<float>& mono, double targetLufs, float ceiling, bool loops, int sampleRate = 44100);

private:
    static void Limit(std::vector<float>& mono, float ceiling, int sampleRate);
};

}  // namespace tt
