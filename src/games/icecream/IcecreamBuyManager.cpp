/*
 * Runs the ice cream shop: the child picks a priced ice cream, pays with coins and notes, and has
 * the sum judged. A round starts with random prices and a stock of money; choosing stores the
 * price, and the buy button starts the glide to the money screen. There each piece put in or taken
 * back changes pile, total and stock together, and the same button checks the sum. After a right
 * sum the next press starts a new round. The screen value changes only when a glide reports its
 * end.
 */
#include "games/icecream/IcecreamBuyManager.h"

#include <utility>

#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "games/icecream/IcecreamScript.h"
#include "platform/anim/SceneTween.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Random.h"
#include "platform/ui/Text.h"
#include "widgets/CurrencyScript.h"
#include "widgets/ParticleEmitter2D.h"
#include "widgets/TwoDigitNumber.h"

namespace tt {
namespace {
constexpr float kMusicVolume = 0.45f;
constexpr float kBurstSeconds = 1.25f;

void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

// A row holds the lowest price, the highest price and the number of pieces in each slot of the
// tray. Round 0 has prices from 12 to 20 and 4, 2, 3 and 0 pieces. A round outside 0 to 4 gets
// prices from 10 to 80 and an empty tray.
IcecreamBuyManager::Round IcecreamBuyManager::RoundTable(int round) {
    switch (round) {
        case 0:
            return {12, 20, {4, 2, 3, 0}};
        case 1:
            return {18, 34, {5, 4, 4, 1}};
        case 2:
            return {35, 48, {4, 2, 4, 3}};
        case 3:
            return {45, 64, {4, 2, 3, 5}};
        case 4:
            return {60, 90, {6, 3, 6, 7}};
        default:
            return {10, 80, {0, 0, 0, 0}};
    }
}

void IcecreamBuyManager::Start() {
    SoundManager::StopBGM();
    SoundManager::SetBGMVolume(kMusicVolume);
    SoundManager::PlayBGM(GameMusic);
    if (dialogText) dialogText->gameObject()->SetActive(false);
    SetActive(correctAnim, false);
    SetActive(wrongAnim, false);
    SetActive(buyButton, false);
    SetActive(hand, false);
    Speech::Prepare("icecream_choose");
    SetRandomIcecreamPrices();
    Speech::Say("icecream_choose");
}

void IcecreamBuyManager::Update() {
    if (Input::GetKeyDown(Key::Back)) GotoPreviousMenu();
}

void IcecreamBuyManager::Describe(JsonWriter& out) const {
    out.Field("round", currentRound);
    out.Field("screen", currentScreen);
    out.Field("price", currentIcecreamPrice);
    out.Field("inHand", addedCurrencyValue);
    out.Field("bought", isIcecreamBought);
}

// --- prices and money of a round

void IcecreamBuyManager::SetRandomIcecreamPrices() {
    GenerateRandomPrices();
    ShuffleArray(icecreamPrices);
    for (size_t i = 0; i < icecreamPriceTags.size() && i < icecreamPrices.size(); ++i)
        if (TwoDigitNumber* tag = icecreamPriceTags[i].get()) tag->SetNumber(icecreamPrices[i]);
    // Ready before the child taps, so each line starts on time.
    for (int price : icecreamPrices) Speech::Prepare("icecream_price", {price});
}

void IcecreamBuyManager::GenerateRandomPrices() {
    const Round r = RoundTable(currentRound);
    if (availableCurrencies.size() < kSlotCount) availableCurrencies.resize(kSlotCount);
    for (int i = 0; i < kSlotCount; ++i) availableCurrencies[i] = 0;
    for (int i = 0; i < kSlotCount; ++i) availableCurrencies[i] = r.pieces[i];
    // Random::Range leaves out its upper bound, so the added 1 makes the highest price possible:
    // round 0 draws 12 to 20. The draws are independent, and two ice creams may cost the same.
    for (int& price : icecreamPrices) price = Random::Range(r.minPrice, r.maxPrice + 1);
    Slots().ShowByCounts();
}

void IcecreamBuyManager::ShuffleArray(std::vector<int>& array) {
    const int n = static_cast<int>(array.size());
    // Swaps each place with a random one between itself and the end, so places already filled are
    // not touched again. n is left out of the range, which keeps the index valid.
    for (int i = 0; i < n; ++i) std::swap(array[i], array[Random::Range(i, n)]);
}

// --- choosing and the glide to the money

void IcecreamBuyManager::OnIcecreamButtonClicked(int icecreamId) {
    if (icecreamId < 0 || icecreamId >= static_cast<int>(icecreamPriceTags.size()) || !CanChooseIcecream()) return;
    selectedIcecreamId = icecreamId;
    SetActive(buyButton, true);
    TwoDigitNumber* tag = icecreamPriceTags[icecreamId].get();
    // The price is read back from the tag, so the sum that is spoken and judged is the one shown;
    // a missing tag gives 0.
    currentIcecreamPrice = tag ? tag->Value() : 0;
    SoundManager::PlaySFX(SelectSFX);
    Speech::Say("icecream_price", {currentIcecreamPrice});
    Speech::Prepare("icecream_pay", {currentIcecreamPrice});
}

// One button does three jobs: it goes to the money screen, checks the payment, or after a right
// one returns for the next round. Presses during a glide are ignored, since currentScreen still
// names the screen being left.
void IcecreamBuyManager::OnBuyButtonClicked() {
    if (isCameraMoving) return;
    SoundManager::PlaySFX(ButtonClickSFX);
    if (currentScreen == ICECREAM_SELECT_SCREEN)
        GoToMoneyScreen();
    else if (isIcecreamBought)
        ReturnToPreviousScreen();
    else
        CheckForAddedCurrencyValue();
}

void IcecreamBuyManager::GoToMoneyScreen() {
    GameObject* chosen = ChosenIcecream();
    if (!chosen) return;  // the button shows only once an ice cream is chosen
    SetActive(buyButton, false);
    SetActive(hand, true);
    if (GameObject* h = hand.get()) SceneTween::Restart(h, kHandTweenId);
    // The result counts the tweens started. With none there is no glide to wait for, so input is
    // not locked.
    isCameraMoving = SceneTween::RestartAll(kMoveToNextId) > 0;
    SoundManager::PlaySFX(CameraMoveSFX);
    SetDialog("Just " + std::to_string(currentIcecreamPrice) + "$ \nPlease");
    Tweens::Move(chosen, icecreamTargetPos, kIcecreamMoveSeconds);
    Speech::Prepare("icecream_right", {currentIcecreamPrice});
    PrepareNextTotals();
}

// Serves both glides: the old currentScreen tells which one has ended, so it must not be changed
// when a glide starts.
void IcecreamBuyManager::OnCameraMovingCompleted() {
    Log::Line("OnCameraMovingCompleted");
    isCameraMoving = false;
    if (currentScreen == ICECREAM_SELECT_SCREEN) {
        currentScreen = CURRENCY_SELECT_SCREEN;
        if (dialogText) dialogText->gameObject()->SetActive(true);
        Speech::Say("icecream_pay", {currentIcecreamPrice});
    } else {
        currentScreen = ICECREAM_SELECT_SCREEN;
        Speech::Say("icecream_choose");
    }
}

// --- the hand

void IcecreamBuyManager::OnCurrencyClicked(int currencyValue, Vec3 coinPos, bool isPlacedInHand) {
    if (isPlacedInHand || !CanPay()) return;
    CurrencyScript* piece = CurrencyScript::CopyIntoHand(Slots().TemplateFor(currencyValue), coinPos);
    if (!piece) return;  // no slot of that value: nothing to put in the hand
    SetActive(buyButton, true);
    GameObject* copy = piece->gameObject();
    // The landing spot and the sorting order below use the count before it goes up, so the first
    // piece gets order 0 and each new one lies above the last.
    Tweens::Move(copy, LandingSpot(), kFlightSeconds);
    copy->SetParent(addedCurrencies.get(), true);
    if (auto* sr = copy->GetComponent<SpriteRenderer>()) sr->sortingOrder = numOfCurrenciesAdded;
    pile_.Add(piece, currencyValue);
    addedCurrencyValue += currencyValue;
    numOfCurrenciesAdded += 1;
    SoundManager::PlaySFX(CurrencySFX);
    UpdateCurrencyCount(currencyValue);
    updateAddedValue();
}

void IcecreamBuyManager::RemoveLastAddedCurrency() {
    if (!CanPay()) return;
    const std::optional<int> value = pile_.ReturnLast();
    if (!value) return;
    numOfCurrenciesAdded -= 1;
    addedCurrencyValue -= *value;
    SoundManager::PlaySFX(CurrencySFX);
    RestoreCurrencyCount(*value);
    updateAddedValue();
}

// Coins and notes lie on one pile here: whichever area was tapped, the newest piece goes.
void IcecreamBuyManager::RemoveLastAddedCurrency(bool /*isCoin*/) { RemoveLastAddedCurrency(); }

void IcecreamBuyManager::ClearAddedCurrencies() { pile_.DestroyAll(); }

void IcecreamBuyManager::UpdateCurrencyCount(int currencyValue) { Slots().TakeOne(currencyValue); }

void IcecreamBuyManager::RestoreCurrencyCount(int currencyValue) { Slots().GiveBack(currencyValue); }

void IcecreamBuyManager::updateAddedValue() {
    SetDialog(std::to_string(addedCurrencyValue) + "$");
    Speech::Say("icecream_total", {addedCurrencyValue});
    // Positive when money is missing, negative when there is too much: a price of 18 with 20 in
    // the hand gives -2 and prepares the line for 2. For 0 the line was prepared in
    // GoToMoneyScreen.
    const int d = currentIcecreamPrice - addedCurrencyValue;
    if (d > 0) Speech::Prepare("icecream_need_more", {d});
    if (d < 0) Speech::Prepare("icecream_too_much", {-d});
    PrepareNextTotals();
}

void IcecreamBuyManager::PrepareNextTotals() const {
    // The next tap adds a piece from the tray or gives one back: one of these is said next.
    for (size_t i = 0; i < currencyValues.size(); ++i) {
        if (i < availableCurrencies.size() && availableCurrencies[i] > 0)
            Speech::PrepareNumber(addedCurrencyValue + currencyValues[i]);
        // A piece worth more than the total cannot be in the hand: with 7 there, giving back 5
        // leads to 2, while 10 is skipped.
        if (addedCurrencyValue >= currencyValues[i]) Speech::PrepareNumber(addedCurrencyValue - currencyValues[i]);
    }
}

// --- judging

void IcecreamBuyManager::CheckForAddedCurrencyValue() {
    SetActive(buyButton, true);
    const int d = currentIcecreamPrice - addedCurrencyValue;
    if (d == 0) {
        SetDialog("Enjoy the \nIcecream");
        isIcecreamBought = true;
        SetCaption("Buy Again");
        ShowVerdict(true);
        Speech::Say("icecream_right", {currentIcecreamPrice});
    } else if (d >= 1) {
        SetDialog("Need " + std::to_string(d) + "$ \nmore Please");
        ShowVerdict(false);
        Speech::Say("icecream_need_more", {d});
    } else {
        SetDialog("Its more than\nthe right amount");
        ShowVerdict(false);
        Speech::Say("icecream_too_much", {-d});
    }
}

void IcecreamBuyManager::ShowVerdict(bool correct) {
    // One verdict at a time; a second wrong try pops the cross in again.
    SetActive(wrongAnim, false);
    if (correct) {
        SetActive(correctAnim, true);
        SoundManager::PlaySFX(CorrectSFX);
        if (particleEmitter2D) particleEmitter2D->Play(kBurstSeconds);
    } else {
        SetActive(wrongAnim, true);
        SoundManager::PlaySFX(WrongSFX);
    }
}

// --- the next round

void IcecreamBuyManager::ReturnToPreviousScreen() {
    // Destroys the pieces without returning them to the tray, since SetRandomIcecreamPrices sets
    // all counts anew. The total and the number of pieces are not touched by this and are zeroed
    // below.
    ClearAddedCurrencies();
    isIcecreamBought = false;
    numOfCurrenciesAdded = 0;
    addedCurrencyValue = 0;
    // The round numbered maxNumOfrounds is still played: if it is 4, round 3 leads to 4 and round
    // 4 to 0.
    currentRound = currentRound + 1 > maxNumOfrounds ? 0 : currentRound + 1;
    SetRandomIcecreamPrices();
    SetActive(correctAnim, false);
    SetActive(wrongAnim, false);
    if (dialogText) dialogText->gameObject()->SetActive(false);
    SetCaption("Buy");
    SetActive(buyButton, false);
    if (GameObject* h = hand.get()) SceneTween::PlayBackwards(h, kHandTweenId);
    isCameraMoving = SceneTween::RestartAll(kMoveToPreviousId) > 0;
    SoundManager::PlaySFX(CameraMoveSFX);
    // selectedIcecreamId still points at the bought ice cream, so that is the one sent back to its
    // place.
    if (GameObject* chosen = ChosenIcecream())
        if (auto* icecream = chosen->GetComponent<IcecreamScript>()) icecream->ResetPosition();
}

void IcecreamBuyManager::GotoPreviousMenu() { GameManager::Instance().GotoPreviousScene(); }

// --- helpers

void IcecreamBuyManager::SetDialog(const std::string& text) {
    if (dialogText) dialogText->text = text;
}

void IcecreamBuyManager::SetCaption(const std::string& caption) {
    if (buyButtonText) buyButtonText->text = caption;
}

Vec3 IcecreamBuyManager::LandingSpot() const {
    if (handSpread.empty()) return moneyInHandPos;
    // The offsets repeat: with three of them the fourth piece, at count 3, uses the first again.
    // The empty test above keeps the remainder from dividing by zero.
    return moneyInHandPos + handSpread[numOfCurrenciesAdded % handSpread.size()];
}

GameObject* IcecreamBuyManager::ChosenIcecream() const {
    if (selectedIcecreamId < 0 || selectedIcecreamId >= static_cast<int>(icecreams.size())) return nullptr;
    return icecreams[selectedIcecreamId].get();
}

}  // namespace tt
