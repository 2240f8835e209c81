#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

namespace tt {

class GameObject;
class IcecreamBuyManager;

// A pointing hand over everything that shows a first-time player the next thing to touch: an
// ice cream, the buy button, a coin that still fits the price, the buy button once the hand
// holds the price, the hand itself when it holds too much, and buy again. It leaves for good
// once the first ice cream is bought.
class IcecreamHintHand : public Component {
    TT_COMPONENT(IcecreamHintHand)
public:
    Ref<IcecreamBuyManager> manager;
    Ref<GameObject> picture;    // the hand itself, a child that bobs
    Vec2 offset{0, 0};          // design units from the target's centre to the fingertip

    void Start() override;
    void Update() override;

    // What the hand points at now (a world object or a UI button), or null.
    GameObject* Target() const;

private:
    GameObject* TargetWhileChoosing() const;
    GameObject* TargetWhilePaying() const;
    GameObject* BuyButtonIfShown() const;
    int firstRound_ = 0;
};

}  // namespace tt
