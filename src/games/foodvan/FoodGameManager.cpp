/*
 * Leads the game through its rounds. Start draws the first prices, and the camera's call to
 * OnCameraZoomedIn brings out the dishes. Each confirmed payment is compared with the chosen
 * dish's price: a wrong one adds to numWrongTries and leaves the round open, a right one brings up
 * the next button. That button either sets up another round or, after the last, stores the stars
 * and opens the end panel. Dishes, wallet and boy are driven through references that may be unset,
 * in which case their step is skipped.
 */
#include "games/foodvan/FoodGameManager.h"

#include "app/AdBannerController.h"
#include "app/GameManager.h"
#include "app/GameOverScreenScript.h"
#include "app/ProgressRecords.h"
#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "games/foodvan/BoyScript.h"
#include "games/foodvan/FoodCameraManager.h"
#include "games/foodvan/FoodItemManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Random.h"
#include "widgets/WalletManager.h"

namespace tt {
namespace {
constexpr float kMusicVolume = 0.45f;

void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

// Rounds 0 to 3 have their own rows. Any other number gets prices from 10 to 80 and no pieces at
// all.
FoodGameManager::Round FoodGameManager::RoundTable(int round) {
    switch (round) {
        case 0:
            return {10, 40, {4, 2, 3, 3, 2, 0, 0}};
        case 1:
            return {25, 85, {3, 2, 2, 2, 1, 1, 0}};
        case 2:
            return {45, 125, {3, 2, 2, 2, 1, 2, 0}};
        case 3:
            return {95, 375, {3, 2, 2, 2, 3, 2, 2}};
        default:
            return {10, 80, {0, 0, 0, 0, 0, 0, 0}};
    }
}

// Takes the total over the whole game, not per round: 0 wrong tries give 5 stars, 2 give 4, 5 give
// 3, 8 give 2, and from 9 on it stays at 1.
int FoodGameManager::StarsForWrongTries(int wrongTries) {
    if (wrongTries <= 0) return 5;
    if (wrongTries <= 2) return 4;
    if (wrongTries <= 5) return 3;
    if (wrongTries <= 8) return 2;
    return 1;
}

void FoodGameManager::Start() {
    SoundManager::StopBGM();
    SoundManager::SetBGMVolume(kMusicVolume);
    SoundManager::PlayBGM(GameMusic);
    // The camera reports the end of its zoom through this reference; without it the dishes would
    // not appear.
    if (FoodCameraManager* cam = camManager.get()) cam->manager = this;
    SetActive(correctSymbol, false);
    SetActive(wrongSymbol, false);
    SetActive(nextButton, false);
    SetActive(dialogBoxLeft, false);
    GenerateRandomPrices();
}

void FoodGameManager::Update() {
    // The device's back key leaves the game as the back button does, until the panel is up.
    if (!isGameOver && Input::GetKeyDown(Key::Back)) GotoPreviousMenu();
}

// Sets prices and wallet stock together from the same table row, so the pieces on offer belong to
// the round's price range.
void FoodGameManager::GenerateRandomPrices() {
    std::vector<int> prices(kDishCount);
    const Round r = RoundTable(currentRound);
    availableCurrencies.assign(kSlotCount, 0);
    for (int i = 0; i < kSlotCount; ++i) availableCurrencies[i] = r.pieces[i];
    // The upper bound is exclusive, hence the + 1: round 0 can draw 40 itself. Dishes are drawn
    // independently, so two may cost the same.
    for (int& price : prices) price = Random::Range(r.minPrice, r.maxPrice + 1);
    if (FoodItemManager* items = foodItemManager.get()) items->SetFoodItemPrices(prices);
    if (WalletManager* wallet = walletManager.get()) wallet->SetCurrencyCount(availableCurrencies);
}

void FoodGameManager::OnCameraZoomedIn() {
    SetActive(dialogBoxLeft, true);
    if (FoodItemManager* items = foodItemManager.get()) items->ShowFoodItems();
    if (BoyScript* b = boy.get()) b->TweenToZoomPos1();
    Speech::Say("foodvan_choose");
}

// --- judging

void FoodGameManager::OnConfirmPriceButtonClicked() {
    // The price is read back from the dish selected in the item manager. A missing manager or
    // wallet counts as 0.
    const int price = foodItemManager ? foodItemManager->GetSelectedFoodPrice() : 0;
    const int paid = walletManager ? walletManager->GetAddedCurrency() : 0;
    if (price == paid)
        PaidRight(price);
    else
        PaidWrong(price, paid);
}

// Ends the paying stage: confirm button and wallet go away, and the next button takes over. The
// round number does not change until that button is tapped.
void FoodGameManager::PaidRight(int price) {
    Log::Line("Correct Price");
    SoundManager::PlaySFX(CorrectSFX, false);
    SetText(thankYouText);
    SetActive(nextButton, true);
    SetActive(correctSymbol, true);
    if (BoyScript* b = boy.get()) b->SetEmotion("smile", false);
    if (WalletManager* wallet = walletManager.get()) wallet->HideConfirmButton();
    if (FoodItemManager* items = foodItemManager.get()) items->HideWallet();
    Speech::Say("foodvan_right", {price});
}

void FoodGameManager::PaidWrong(int price, int paid) {
    Log::Line("Wrong Price");
    SoundManager::PlaySFX(ErrorSFX, false);
    // Kept across rounds, since the rating at the end is worked out from the sum.
    numWrongTries += 1;
    if (BoyScript* b = boy.get()) b->SetEmotion("omg", true);
    SetActive(wrongSymbol, true);
    // Equal amounts never get here, so the spoken difference is above zero: for a price of 30,
    // paying 25 says 5 more and paying 36 says 6 too much.
    if (paid < price)
        Speech::Say("foodvan_need_more", {price - paid});
    else
        Speech::Say("foodvan_too_much", {paid - price});
}

// --- rounds and the end

void FoodGameManager::OnNextButtonClicked() {
    SetActive(nextButton, false);
    currentRound += 1;
    // The counter has already moved on. After round 3 it is 4, which ends the game before new
    // prices are drawn.
    if (currentRound > kLastRound) {
        ShowGameOver();
        return;
    }
    SoundManager::PlaySFX(ClickSFX, false);
    SetActive(correctSymbol, false);
    SetActive(dialogBoxLeft, true);
    SetText(payMoneyText);
    // Prices and stock are renewed before the dishes grow back in, so they return with their new
    // tags.
    GenerateRandomPrices();
    if (WalletManager* wallet = walletManager.get()) wallet->ResetWallet();
    if (FoodItemManager* items = foodItemManager.get()) items->ResetAndShowItems();
    Speech::Say("foodvan_choose");
}

void FoodGameManager::ShowGameOver() {
    Log::Line("Show Game Over");
    // Turns off the back key in Update and makes the hint hand withdraw.
    isGameOver = true;
    const int stars = StarsForWrongTries(numWrongTries);
    ProgressRecords::UpdateStarRecord(kRecordKey, stars);
    SoundManager::PlaySFX(GameCompleteSFX, false);
    SetActive(gameoverPanelObj, true);
    if (GameOverScreenScript* panel = gameoverPanel.get()) panel->ShowGameoverscreen(stars, stars);
}

void FoodGameManager::RestartGame() {
    if (AdBannerController* ads = AdBannerController::Find()) ads->HideBannerAd();
    GameManager::Instance().ReloadCurrentScene();
}

void FoodGameManager::GotoPreviousMenu() { GameManager::Instance().GotoPreviousScene(); }

// The dialog's text is a picture, so changing the words means changing the sprite.
void FoodGameManager::SetText(const std::string& sprite) {
    if (SpriteRenderer* text = dialogBoxTextRight.get()) text->sprite = sprite;
}

}  // namespace tt
