#pragma once
#include "platform/math/Vec3.h"

namespace tt {

class SpriteRenderer;

// The primary pointer seen from the world through the main camera.
class PointerWorld {
public:
    static Vec3 Position();
    // A press began this frame inside the renderer's world bounds.
    static bool PressedOn(const SpriteRenderer* renderer);
};

}  // namespace tt
