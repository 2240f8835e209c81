#include "games/apples/BasketScript.h"

#include "games/apples/CollectAppleGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/Log.h"

namespace tt {

void BasketScript::OnTriggerEnter2D(GameObject* other) {
    Log::Line("Something inside basket");
    // A caught apple knocked up out of the heap and falling back is still the same apple.
    if (IsCaught(other)) return;
    numOfApplesCollected += 1;
    if (manager) {
        manager->SetAppleCollectedText(numOfApplesCollected);
        manager->CollectApple(other);
    }
    checkDelayTimer = kCheckDelay;
}

bool BasketScript::IsCaught(const GameObject* other) const {
    const GameObject* caught = manager ? manager->CollectedApplesGroup.get() : nullptr;
    return other && caught && other->IsDescendantOf(caught);
}

void BasketScript::Update() {
    if (checkDelayTimer <= 0) return;
    checkDelayTimer -= GameTime::deltaTime();
    // Reaching exactly zero is the end of the wait too; waiting for "below zero" would skip
    // the check whenever the frame times add up to the delay exactly.
    if (checkDelayTimer > 0) return;
    checkDelayTimer = -1;
    CheckTheNumberOfCollectedApples();
}

void BasketScript::CheckTheNumberOfCollectedApples() {
    if (!manager) return;
    const int target = manager->TargetValue();
    if (numOfApplesCollected == target) {
        numOfApplesCollected = 0;
        manager->ShowCorrectAnimation();
    } else if (numOfApplesCollected > target) {
        numOfApplesCollected = 0;
        manager->ShowWrongAnimation();
    }
}

}  // namespace tt
