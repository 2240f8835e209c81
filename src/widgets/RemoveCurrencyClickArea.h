#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"

namespace tt {

class BoxCollider2D;
class CurrencyReceiver;

// The area over one pile in the hand (coins or notes): a tap takes that pile's newest piece
// back into the wallet, or whatever tray it came from.
class RemoveCurrencyClickArea : public Component {
    TT_COMPONENT(RemoveCurrencyClickArea)
public:
    Ref<BoxCollider2D> selfCollider;
    LayerMask m_DragLayers;
    bool isEnabled = false;
    Ref<CurrencyReceiver> manager;
    bool isCoin = false;

    void Start() override;
    void Update() override;
};

}  // namespace tt
