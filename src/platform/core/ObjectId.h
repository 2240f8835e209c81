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
        return (static_cast<size_t>(id.generation) << 32) ^ id.index;
    }
};
