/*
 * Keeps the hand, the slot counts and the shown total in step. A tap on a slot copies that slot's
 * template, flies the copy to the coin or note spot and files it in the matching pile; after that
 * the total, the slot count and the display are updated. Taking a piece back undoes the same
 * bookkeeping from the value the pile returns. The slots are reached through a CurrencySlots view
 * built afresh from the public vectors on each call.
 */
#include "widgets/WalletManager.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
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
    // There are at least seven entries even with fewer slots wired up, and counts beyond the last
    // entry are ignored. With seven slots, {3, 1} becomes 3, 1, 0, 0, 0, 0, 0.
    availableCurrencies.assign(std::max<size_t>(walletCurrencies.size(), kSlotCount), 0);
    for (size_t i = 0; i < availableCurrencies.size() && i < currencyCount.size(); ++i)
        availableCurrencies[i] = currencyCount[i];
    Slots().ShowByCounts();
}

// --- the hand

void WalletManager::OnCurrencyClicked(int value, Vec3 pos, bool /*isPlaced*/) {
    Log::Line("Clicked Currency Value " + std::to_string(value));
    GameObject* spot = (IsCoin(value) ? addedCoinsContainer : addedCurrencyContainer).get();
    // A value the wallet has no slot for would put a piece of another value in the hand.
    GameObject* tpl = Slots().TemplateFor(value);
    // This check comes before the sound, the copy and the sums, so a refused tap changes neither
    // the hand nor the total.
    if (!spot || !tpl || !tpl->GetComponent<CurrencyScript>()) return;
    SoundManager::PlaySFX(currencyClickSFX, false);
    SetActive(confirmButton, true);

    CurrencyScript* piece = CurrencyScript::CopyIntoHand(tpl, pos);
    if (auto* sr = piece->gameObject()->GetComponent<SpriteRenderer>()) sr->sortingLayerName = addedCurrencySortLayerName;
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
        // The + 1 makes the upper bound reachable, as Range leaves out its integer maximum: turns
        // run from 99 to 109 degrees.
        const int turn = Random::Range(kNoteTurnMin, kNoteTurnMax + 1);
        Tweens::LocalRotate(copy, {0, 0, static_cast<float>(turn)}, kFlightSeconds);
        Tweens::Scale(copy, {kNoteScale, kNoteScale, kNoteScale}, kFlightSeconds);
    }
    copy->SetParent(spot, true);
    int& count = coin ? numCoinsAdded : numCurrenciesAdded;
    // The order is the count before this piece is added: the first coin gets 0, the second 1.
    // Notes are numbered apart from coins.
    if (auto* sr = copy->GetComponent<SpriteRenderer>()) sr->sortingOrder = count;
    (coin ? coins_ : notes_).Add(piece, value);
    count += 1;
}

void WalletManager::RemoveLastAddedCurrency(bool isCoin) {
    CurrencyPile& pile = isCoin ? coins_ : notes_;
    if (!pile.empty()) {
        SoundManager::PlaySFX(currencyClickSFX, false);
        // ReturnLast is dereferenced unchecked, which the test for an empty pile above allows.
        // With 5 and 2 in the hand, taking back a coin returns 2, leaves a total of 5 and gives
        // the slot for 2 its piece again.
        const int value = *pile.ReturnLast();
        (isCoin ? numCoinsAdded : numCurrenciesAdded) -= 1;
        addedCurrencyValue -= value;
        RestoreCurrencyCount(value);
        updateAddedValue();
        Speech::SayNumber(addedCurrencyValue);
    }
    // Checked even when the pile was empty, and over both piles: a note left in the hand keeps the
    // button up after the last coin goes.
    if (coins_.empty() && notes_.empty()) SetActive(confirmButton, false);
}

void WalletManager::ResetWallet() { ClearAddedCurrencies(); }

// Slot counts and the confirm button stay as they are; SetCurrencyCount and HideConfirmButton
// change those.
void WalletManager::ClearAddedCurrencies() {
    // The bookkeeping empties with the piles, so the total never counts money that is gone.
    coins_.DestroyAll();
    notes_.DestroyAll();
    numCoinsAdded = 0;
    numCurrenciesAdded = 0;
    addedCurrencyValue = 0;
    updateAddedValue();
}

void WalletManager::HideConfirmButton() { SetActive(confirmButton, false); }

// --- slots

void WalletManager::UpdateCurrencyCount(int currencyValue) { Slots().TakeOne(currencyValue); }

void WalletManager::RestoreCurrencyCount(int value) { Slots().GiveBack(value); }

void WalletManager::updateAddedValue() {
    if (ThreeDigitNumber* display = priceDisplay.get()) display->SetNumber(addedCurrencyValue);
}

}  // namespace tt
