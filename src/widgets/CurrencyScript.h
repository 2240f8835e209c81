#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/physics/LayerMask.h"

namespace tt {

class Collider2D;
class GameObject;
class CurrencyReceiver;

// One coin or note: in a wallet it is tapped to pay (a collider tap), and the copies that
// lie in the hand carry it too, with their collider off, so they can fly back when taken
// out again.
class CurrencyScript : public Component {
    TT_COMPONENT(CurrencyScript)
public:
    static constexpr float kReturnSeconds = 0.5f;

    int value = 0;
    LayerMask m_DragLayers;
    Ref<CurrencyReceiver> manager;
    Ref<Collider2D> selfCollider;
    Vec3 initPos;
    bool isPlacedInHand = false;

    // A copy of a tray piece lying in the hand: made at `pos`, unrotated, its collider off so
    // that taps on the pile reach the take-back control instead. Null for an object without
    // money on it.
    static CurrencyScript* CopyIntoHand(GameObject* trayPiece, Vec3 pos);

    void Awake() override;
    void Update() override;
    void Describe(JsonWriter& out) const override;

    int Value() const { return value; }
    bool IsPlacedInHand() const { return isPlacedInHand; }
    void SetIsPlacedInHand(bool placed) { isPlacedInHand = placed; }
    void SetClickable(bool enable);
    // Flies back to where the piece was made and goes.
    void ReturnAndDestroy();
    void OnReturnComplete();
};

}  // namespace tt
