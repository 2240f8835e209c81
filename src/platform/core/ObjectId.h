#pragma once
#include <cstdint>
#include <functional>

namespace tt {

// Slot index plus generation: a stale id never resolves to the slot's next occupant.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 means "none"
    constexpr bool IsNone() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

}  // namespace tt

template <>
struct std::hash<tt::ObjectId> {
    size_t operator()(const tt::ObjectId& id) const noexcept {
        // Both halves in 64 bits, folded: where size_t has 32 bits (the browser build) a shift
        // by 32 would be undefined.
        const uint64_t both = (static_cast<uint64_t>(id.generation) << 32) | id.index;
        return static_cast<size_t>(both ^ (both >> 32));
    }
};
