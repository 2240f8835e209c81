/*
 * Keeps the layer names and a symmetric table of ignored pairs, one 32-bit row per layer. Table
 * changes raise a version number that the physics world compares at each sync.
 */
#include "platform/physics/PhysicsLayers.h"

namespace tt {

bool PhysicsLayers::Define(int layer, const std::string& name) {
    if (layer < 0 || layer >= kCount) return false;
    s_names[layer] = name;
    return true;
}

int PhysicsLayers::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (s_names[i] == name) return i;
    return -1;
}

std::string PhysicsLayers::LayerToName(int layer) {
    return layer >= 0 && layer < kCount ? s_names[layer] : std::string();
}

void PhysicsLayers::IgnoreLayerCollision(int a, int b, bool ignore) {
    a = Clamp(a);
    b = Clamp(b);
    uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        // Both rows are written so that argument order does not matter: ignoring 2 and 5 sets bit
        // 5 in row 2 and bit 2 in row 5.
        s_ignore[a] |= bitB;
        s_ignore[b] |= bitA;
    } else {
        s_ignore[a] &= ~bitB;
        s_ignore[b] &= ~bitA;
    }
    ++s_version;
}

bool PhysicsLayers::GetIgnoreLayerCollision(int a, int b) { return (s_ignore[Clamp(a)] >> Clamp(b)) & 1u; }

void PhysicsLayers::Reset() {
    s_names = {"Default"};
    s_ignore = {};
    // Raised rather than zeroed, so a world that remembers an earlier version notices the reset.
    ++s_version;
}

}  // namespace tt
