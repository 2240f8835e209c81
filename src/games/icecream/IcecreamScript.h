#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/physics/LayerMask.h"

namespace tt {

class BoxCollider2D;
class IcecreamBuyManager;

// One ice cream on the shop's counter: a tap chooses it, and it bobs while it is the one.
class IcecreamScript : public Component {
    TT_COMPONENT(IcecreamScript)
public:
    LayerMask m_DragLayers;
    Ref<IcecreamBuyManager> manager;
    Ref<BoxCollider2D> selfCollider;
    int icecreamID = 0;
    Vec3 initPos;

    void Start() override;
    void Update() override;
    void Describe(JsonWriter& out) const override;

    // Every ice cream stops bobbing and this one is back in its place at once.
    void ResetPosition();
};

}  // namespace tt
