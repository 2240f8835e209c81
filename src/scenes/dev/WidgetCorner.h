#pragma once

namespace tt {

class GameObject;

// A small live play area where each shared widget can be tried: digit displays that count,
// a star that bursts when tapped, a kid who jumps with confetti, balloons that pop, hearts
// that vanish, a block to drag (space puts it back), a winking sun and drifting clouds.
// Laid out for a 16 x 9 world-unit area centred on the parent.
class WidgetCorner {
public:
    static void Build(GameObject* parent);
    // The corner on its own, with a camera: the "widgets" scene.
    static void BuildScene();
};

}  // namespace tt
