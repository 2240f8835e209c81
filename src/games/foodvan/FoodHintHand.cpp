/*
 * Works out afresh in every update what the player should touch next and puts the hand there. It
 * keeps no step of its own: the target follows from the state of van, camera, dishes, wallet and
 * buttons. With no target the picture hides, and once the starting round has passed the whole
 * object is switched off.
 */
#include "games/foodvan/FoodHintHand.h"

#include "games/foodvan/FoodCameraManager.h"
#include "games/foodvan/FoodGameManager.h"
#include "games/foodvan/FoodItemManager.h"
#include "games/foodvan/FoodItemScript.h"
#include "games/foodvan/FoodVanScript.h"
#include "platform/core/GameObject.h"
#include "widgets/CurrencyScript.h"
#include "widgets/WalletManager.h"

namespace tt {
namespace {
bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
}  // namespace

void FoodHintHand::Start() {
    if (manager) firstRound_ = manager->currentRound;
}

void FoodHintHand::Update() {
    if (!manager || manager->currentRound != firstRound_ || manager->IsGameOver()) {
        gameObject()->SetActive(false);
        return;
    }
    GameObject* target = Target();
    // Hides just the child picture; this object stays active so that Update can go on looking for
    // a target.
    if (picture) picture->SetActive(target != nullptr);
    if (target) gameObject()->SetPosition(target->position() + offset);
}

// The order of the checks matters. The next button comes before the wallet, because HideWallet
// plays the wallet's tween backwards without deactivating it, so it can still count as shown after
// a right payment.
GameObject* FoodHintHand::Target() const {
    if (FoodVanScript* v = van.get(); v && !v->isZoomedIn) return v->isMoving ? nullptr : v->gameObject();
    if (camManager && camManager->isZooming) return nullptr;
    if (Shown(nextButton)) return nextButton.get();
    const bool paying = items && Shown(items->wallet);
    return paying ? TargetWhilePaying() : TargetWhileChoosing();
}

GameObject* FoodHintHand::TargetWhileChoosing() const {
    if (!items) return nullptr;
    FoodItemScript* firstReady = nullptr;
    for (const Ref<FoodItemScript>& ref : items->foodItems) {
        FoodItemScript* dish = ref.get();
        if (!dish || !dish->gameObject()->activeInHierarchy()) continue;
        // A selected dish wins over a ready one found earlier in the list: with dish 0 ready and
        // dish 2 selected, the hand points at dish 2's button.
        if (dish->isSelected) return Shown(dish->selectItemButton) ? dish->selectItemButton.get() : nullptr;
        if (dish->isActive && !firstReady) firstReady = dish;
    }
    return firstReady ? firstReady->gameObject() : nullptr;
}

GameObject* FoodHintHand::TargetWhilePaying() const {
    WalletManager* w = wallet.get();
    if (!w || !items) return nullptr;
    // For a price of 30, the hand shows a piece at 0, nothing at 20, and the confirm button at 30.
    if (w->GetAddedCurrency() == 0) {
        for (const Ref<GameObject>& piece : w->walletCurrencies)
            if (Shown(piece)) return piece.get();
        return nullptr;
    }
    // The button is shown with any money; the hand points at it only once the sum is right.
    if (Shown(confirmButton) && w->GetAddedCurrency() == items->GetSelectedFoodPrice()) return confirmButton.get();
    return nullptr;
}

}  // namespace tt
