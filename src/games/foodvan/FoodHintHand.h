#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace tt {

class FoodCameraManager;
class FoodGameManager;
class FoodItemManager;
class FoodVanScript;
class GameObject;
class WalletManager;

// A pointing hand that shows a first-time player the next thing to touch: the van, a dish,
// its select button, a coin, the confirm button once the hand holds the price, and the next
// button. It leaves for good when the first round is over.
class FoodHintHand : public Component {
    TT_COMPONENT(FoodHintHand)
public:
    Ref<FoodGameManager> manager;
    Ref<FoodVanScript> van;
    Ref<FoodCameraManager> camManager;
    Ref<FoodItemManager> items;
    Ref<WalletManager> wallet;
    Ref<GameObject> confirmButton;
    Ref<GameObject> nextButton;
    Ref<GameObject> picture;      // the hand itself, a child that bobs
    Vec3 offset{0.1f, -0.1f, 0};  // from the target's centre to where the fingertip rests

    void Start() override;
    void Update() override;

    GameObject* Target() const;

private:
    GameObject* TargetWhileChoosing() const;
    GameObject* TargetWhilePaying() const;
    int firstRound_ = 0;
};

}  // namespace tt
