#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace tt {

// The 32 physics layers (GameObject::layer) with their names, and which layers collide
// with which. Program-wide, like the layer setup of a project: scenes name the layers they
// use with Define. Layer 0 is "Default"; every layer collides with every layer at first.
class PhysicsLayers {
public:
    static constexpr int kCount = 32;

    static bool Define(int layer, const std::string& name);  // false for an index outside 0..31
    static int NameToLayer(const std::string& name);         // -1 when no layer has that name
    static std::string LayerToName(int layer);               // "" for unnamed or invalid
    // Out-of-range layer numbers behave as layer 0.
    static int Clamp(int layer) { return layer >= 0 && layer < kCount ? layer : 0; }

    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static bool Collide(int a, int b) { return !GetIgnoreLayerCollision(a, b); }
    // Changes whenever the collision table changes, so fixtures can be refiltered.
    static uint64_t Version() { return s_version; }

    static void Reset();

private:
    static inline std::array<std::string, kCount> s_names{"Default"};
    static inline std::array<uint32_t, kCount> s_ignore{};
    static inline uint64_t s_version = 0;
};

}  // namespace tt
