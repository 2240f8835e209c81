#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace tt {

// A set of physics layers, one bit per layer (bit n = layer n), as taps and queries use.
// A default mask holds every layer.
class LayerMask {
public:
    uint32_t value = ~0u;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(~0u); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    static constexpr LayerMask Layer(int layer) {
        return LayerMask(layer >= 0 && layer < 32 ? 1u << layer : 0u);
    }
    // The layers with these names; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string> names);
    static int NameToLayer(const std::string& name);

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u); }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace tt
