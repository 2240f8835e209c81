#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class GameObject;

// The aiming line: its dots stream to the right and wrap back to the line's start.
class ShootDottedLineScript : public Component {
    TT_COMPONENT(ShootDottedLineScript)
public:
    std::vector<Ref<GameObject>> trails;
    Ref<GameObject> endPos;
    float dotsSpeed = 2;
    int numTrails = 0;

    void Start() override;
    void Update() override;
};

}  // namespace tt
