#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class CollectAppleGameManager;
class GameObject;

// Counts everything that falls into it, once, and asks for a verdict one second after the
// last catch, so quick catches are judged together.
class BasketScript : public Component {
    TT_COMPONENT(BasketScript)
public:
    static constexpr float kCheckDelay = 1;

    int numOfApplesCollected = 0;
    float checkDelayTimer = 0;
    Ref<CollectAppleGameManager> manager;

    void Update() override;
    void OnTriggerEnter2D(GameObject* other) override;

    void CheckTheNumberOfCollectedApples();

private:
    bool IsCaught(const GameObject* other) const;
};

}  // namespace tt
