#pragma once
#include <span>
#include <string_view>

#include "platform/audio/synth/TuneRenderer.h"

namespace tt {

// The looping tunes, one per screen: written notes and arrangement, rendered on demand.
class TuneBook {
public:
    struct Entry {
        std::string_view name;
        TuneScore score;
    };

    static std::span<const Entry> All();
    static const TuneScore* Find(std::string_view name);
};

}  // namespace tt
