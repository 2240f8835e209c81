#pragma once
#include <span>
#include <string_view>

#include "platform/audio/synth/TuneRenderer.h"

namespace tt {

// The looping tunes, one per screen: written notes and arrangement, rendered on demand. Each is
// levelled to kLoudness: the games play music at about half volume, which puts it some 8 dB
// under the effects.
class TuneBook {
public:
    static constexpr double kLoudness = -17.0;  // LUFS, before the screen's music volume
    static constexpr float kCeiling = 0.89f;    // about -1 dBFS

    struct Entry {
        std::string_view name;
        TuneScore score;
    };

    static std::span<const Entry> All();
    static const TuneScore* Find(std::string_view name);
};

}  // namespace tt
