/*
 * Switches the counter between choosing a dish and paying for it. Dishes report presses to
 * OnItemClicked, which records the selection; ConfirmItemSelect then clears the other dishes away
 * and brings in the wallet. After a right payment HideWallet sends the wallet off, and
 * ResetAndShowItems returns to choosing. selectItemID ties these steps together and is an index
 * into foodItems, so a dish's itemID has to match its place in that list.
 */
#include "games/foodvan/FoodItemManager.h"

#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "games/foodvan/BoyScript.h"
#include "games/foodvan/FoodItemScript.h"
#include "platform/anim/SceneTween.h"
#include "platform/core/GameObject.h"
#include "widgets/CurrencyScript.h"

namespace tt {
namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void FoodItemManager::Start() {
    SetActive(rightDialog, false);
    SetActive(currencyPriceDisplay, false);
    SetActive(cookHandDown, false);
    SetActive(wallet, false);
    for (const Ref<FoodItemScript>& item : foodItems)
        if (FoodItemScript* dish = item.get()) {
            // Gives the dish its way back to OnItemClicked. All dishes then stay hidden until
            // ShowFoodItems.
            dish->manager = this;
            dish->gameObject()->SetActive(false);
        }
}

void FoodItemManager::SetFoodItemPrices(const std::vector<int>& itemPrices) {
    // Stops at the shorter of the two lists, so surplus dishes keep their price and surplus prices
    // are ignored.
    for (size_t i = 0; i < foodItems.size() && i < itemPrices.size(); ++i)
        if (FoodItemScript* dish = foodItems[i].get()) dish->SetPrice(itemPrices[i]);
}

void FoodItemManager::ShowFoodItems() {
    for (size_t i = 0; i < foodItems.size(); ++i)
        if (FoodItemScript* dish = foodItems[i].get()) {
            // ScaleUp sets the scale to zero before the dish is activated, so it does not flash up
            // at full size. Four dishes start after 0, 0.45, 0.9 and 1.35 seconds. This also
            // brings back the dishes hidden while paying.
            dish->ScaleUp(static_cast<float>(i) * kGrowStagger);
            dish->gameObject()->SetActive(true);
        }
}

FoodItemScript* FoodItemManager::SelectedItem() const {
    // An index outside the list means no dish, and GetSelectedFoodPrice then gives 0.
    if (selectItemID < 0 || selectItemID >= static_cast<int>(foodItems.size())) return nullptr;
    return foodItems[selectItemID].get();
}

int FoodItemManager::GetSelectedFoodPrice() const {
    FoodItemScript* dish = SelectedItem();
    return dish ? dish->GetPrice() : 0;
}

void FoodItemManager::OnItemClicked(int itemID) {
    SoundManager::PlaySFX(ClickSFX, false);
    selectItemID = itemID;
    // The pressed dish is left out here; it marks itself as selected once this call returns.
    for (size_t i = 0; i < foodItems.size(); ++i)
        if (FoodItemScript* dish = foodItems[i].get(); dish && static_cast<int>(i) != itemID) dish->DeselectItem();
    Speech::Say("foodvan_price", {GetSelectedFoodPrice()});
}

void FoodItemManager::ConfirmItemSelect() {
    SoundManager::PlaySFX(ClickSFX, false);
    FoodItemScript* chosen = SelectedItem();
    if (chosen) {
        // Takes away the markers but leaves isSelected set, so the dish ignores presses while it
        // is being paid for.
        chosen->HideIndicators();
        if (MoveToPos) chosen->TweenMoveTo(MoveToPos->position(), kMoveSeconds);
    }
    SetActive(cookHandStraight, false);
    SetActive(cookHandDown, true);
    for (const Ref<FoodItemScript>& item : foodItems)
        if (FoodItemScript* dish = item.get(); dish && dish != chosen) dish->gameObject()->SetActive(false);
    SetActive(leftDialog, false);
    SetActive(rightDialog, true);
    SetActive(currencyPriceDisplay, true);
    if (BoyScript* b = boy.get()) {
        b->TweenToZoomPos2();
        b->SetEmotion("confused", false);
    }
    // The wallet is activated before its tween starts. Its pieces are made clickable again because
    // HideWallet turned that off in the round before.
    SetActive(wallet, true);
    SetWalletClickable(true);
    SceneTween::Restart(wallet.get(), kWalletTweenId);
    Speech::Say("foodvan_pay", {GetSelectedFoodPrice()});
}

void FoodItemManager::HideWallet() {
    SetActive(currencyPriceDisplay, false);
    // Paid: the leaving wallet takes no more taps, so the hand keeps the amount just judged.
    SetWalletClickable(false);
    SceneTween::PlayBackwards(wallet.get(), kWalletTweenId);
}

void FoodItemManager::ResetAndShowItems() {
    // Has to run while selectItemID still names the paid dish. After the reset to 0 below, the
    // first dish would be put back instead.
    if (FoodItemScript* chosen = SelectedItem()) chosen->ResetPosition();
    ShowFoodItems();
    SetActive(rightDialog, false);
    selectItemID = 0;
    // Clears isSelected on the paid dish as well, without which it would take no presses in the
    // new round.
    for (const Ref<FoodItemScript>& item : foodItems)
        if (FoodItemScript* dish = item.get()) dish->DeselectItem();
    if (BoyScript* b = boy.get()) {
        b->TweenToZoomPos1();
        b->SetEmotion("smile", false);
    }
}

void FoodItemManager::SetWalletClickable(bool on) {
    if (GameObject* w = wallet.get())
        for (CurrencyScript* piece : w->GetComponentsInChildren<CurrencyScript>(true)) piece->SetClickable(on);
}

}  // namespace tt
