#pragma once

namespace tt {

// Surface of a collider: friction (0 = ice) and bounciness (0 = no bounce, 1 = keeps all
// its speed). Two touching surfaces combine as the geometric mean of their frictions and
// the larger bounciness.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
    bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace tt
