#include "widgets/WalletManager.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Random.h"
#include "widgets/ThreeDigitNumber.h"
#include "widgets/CurrencyScript.h"

namespace tt {
namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void WalletManager::Awake() {
    SetActive(confirmButton, false);
    for (const Ref<GameObject>& piece : walletCurrencies) SetActive(piece, false);
}

void WalletManager::SetCurrencyCount(const std::vector<int>& currencyCount) {
    const size_t slots = walletCurrencies.size();
    availableCurrencies.assign(std::max<size_t>(slots, kSlotCount), 0);
    for (size_t i = 0; i < availableCurrencies.size(); ++i) {
        availableCurrencies[i] = i < currencyCount.size() ? currencyCount[i] : 0;
        // A negative count is a scene mistake, not pieces to hand out.
        if (i < slots) SetActive(walletCurrencies[i], availableCurrencies[i] > 0);
    }
}

// --- the hand

void WalletManager::OnCurrencyClicked(int value, Vec3 pos, bool /*isPlaced*/) {
    Log::Line("Clicked Currency Value " + std::to_string(value));
    GameObject* tpl = TemplateFor(value);
    GameObject* spot = (IsCoin(value) ? addedCoinsContainer : addedCurrencyContainer).get();
    // A value the wallet has no slot for would put a piece of another value in the hand.
    if (!tpl || !spot || !tpl->GetComponent<CurrencyScript>()) return;
    SoundManager::PlaySFX(currencyClickSFX, false);
    SetActive(confirmButton, true);

    GameObject* copy = World::Current().Instantiate(tpl, pos, 0);
    copy->name = tpl->name + "InHand";
    CurrencyScript* piece = copy->GetComponent<CurrencyScript>();
    piece->SetIsPlacedInHand(true);
    piece->SetClickable(false);
    if (auto* sr = copy->GetComponent<SpriteRenderer>()) sr->sortingLayerName = addedCurrencySortLayerName;
    PlaceInHand(piece, value);

    addedCurrencyValue += value;
    UpdateCurrencyCount(value);
    updateAddedValue();
    Speech::SayNumber(addedCurrencyValue);
}

void WalletManager::PlaceInHand(CurrencyScript* piece, int value) {
    GameObject* copy = piece->gameObject();
    const bool coin = IsCoin(value);
    GameObject* spot = (coin ? addedCoinsContainer : addedCurrencyContainer).get();
    Tweens::Move(copy, spot->position(), kFlightSeconds);
    if (!coin) {
        const int turn = Random::Range(kNoteTurnMin, kNoteTurnMax + 1);
        Tweens::LocalRotate(copy, {0, 0, static_cast<float>(turn)}, kFlightSeconds);
        Tweens::Scale(copy, {kNoteScale, kNoteScale, kNoteScale}, kFlightSeconds);
    }
    copy->SetParent(spot, true);
    int& count = coin ? numCoinsAdded : numCurrenciesAdded;
    if (auto* sr = copy->GetComponent<SpriteRenderer>()) sr->sortingOrder = count;
    (coin ? coins_ : notes_).push_back({piece, value});
    count += 1;
}

void WalletManager::RemoveLastAddedCurrency(bool isCoin) {
    std::vector<HandPiece>& pile = isCoin ? coins_ : notes_;
    if (!pile.empty()) {
        SoundManager::PlaySFX(currencyClickSFX, false);
        // The piece leaves the hand now, before its flight: later taps see the hand as it is.
        HandPiece last = pile.back();
        pile.pop_back();
        (isCoin ? numCoinsAdded : numCurrenciesAdded) -= 1;
        addedCurrencyValue -= last.value;
        RestoreCurrencyCount(last.value);
        if (CurrencyScript* piece = last.piece.get()) {
            piece->gameObject()->SetParent(nullptr, true);
            piece->ReturnAndDestroy();
        }
        updateAddedValue();
        Speech::SayNumber(addedCurrencyValue);
    }
    if (coins_.empty() && notes_.empty()) SetActive(confirmButton, false);
}

void WalletManager::ResetWallet() { ClearAddedCurrencies(); }

void WalletManager::ClearAddedCurrencies() {
    ClearChildren(addedCoinsContainer.get());
    ClearChildren(addedCurrencyContainer.get());
    // The bookkeeping empties with the piles, so the total never counts money that is gone.
    coins_.clear();
    notes_.clear();
    numCoinsAdded = 0;
    numCurrenciesAdded = 0;
    addedCurrencyValue = 0;
    updateAddedValue();
}

void WalletManager::HideConfirmButton() { SetActive(confirmButton, false); }

// --- slots

int WalletManager::SlotOf(int value) const {
    for (size_t i = 0; i < CurrencyValues.size() && i < walletCurrencies.size(); ++i)
        if (CurrencyValues[i] == value) return static_cast<int>(i);
    return -1;
}

GameObject* WalletManager::TemplateFor(int value) const {
    const int slot = SlotOf(value);
    return slot < 0 ? nullptr : walletCurrencies[slot].get();
}

void WalletManager::UpdateCurrencyCount(int currencyValue) {
    const int slot = SlotOf(currencyValue);
    if (slot < 0 || slot >= static_cast<int>(availableCurrencies.size())) return;
    availableCurrencies[slot] -= 1;
    if (availableCurrencies[slot] <= 0) SetActive(walletCurrencies[slot], false);
}

void WalletManager::RestoreCurrencyCount(int value) {
    const int slot = SlotOf(value);
    if (slot < 0 || slot >= static_cast<int>(availableCurrencies.size())) return;
    availableCurrencies[slot] += 1;
    SetActive(walletCurrencies[slot], true);
}

void WalletManager::updateAddedValue() {
    if (ThreeDigitNumber* display = priceDisplay.get()) display->SetNumber(addedCurrencyValue);
}

void WalletManager::ClearChildren(GameObject* container) {
    if (!container) return;
    for (GameObject* child : container->Children()) World::Current().Destroy(child);
}

}  // namespace tt
