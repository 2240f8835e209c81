#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "widgets/CurrencyPile.h"
#include "widgets/CurrencyReceiver.h"
#include "widgets/CurrencySlots.h"

namespace tt {

class AudioClip;
class CurrencyScript;
class GameObject;
class ThreeDigitNumber;

// A wallet of coins and notes and the hand they are paid into. Each slot offers a number of
// pieces of one value per round; a tap copies the piece into the hand (coins to one spot,
// notes to another, where they pile up), a tap on a pile takes its newest piece back. The
// total in the hand is always the sum of the pieces lying there.
class WalletManager : public CurrencyReceiver {
    TT_COMPONENT(WalletManager)
public:
    static constexpr int kSlotCount = 7;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kNoteScale = 0.58f;
    static constexpr int kNoteTurnMin = 99, kNoteTurnMax = 109;  // degrees, both included

    std::vector<Ref<GameObject>> walletCurrencies;  // by slot; also the templates of the copies
    std::vector<int> availableCurrencies = std::vector<int>(kSlotCount, 0);
    Ref<GameObject> addedCoinsContainer;
    Ref<GameObject> addedCurrencyContainer;
    std::vector<int> CurrencyValues;  // by slot
    int numCoinsAdded = 0;
    int numCurrenciesAdded = 0;
    int addedCurrencyValue = 0;
    std::string addedCurrencySortLayerName = "Effects";
    Ref<ThreeDigitNumber> priceDisplay;
    Ref<GameObject> confirmButton;
    const AudioClip* currencyClickSFX = nullptr;

    void Awake() override;

    // One count per slot; a slot is shown while it has pieces left. Missing counts are 0.
    void SetCurrencyCount(const std::vector<int>& currencyCount);
    void OnCurrencyClicked(int value, Vec3 pos, bool isPlaced) override;
    void RemoveLastAddedCurrency(bool isCoin) override;
    void ResetWallet();
    void HideConfirmButton();
    int GetAddedCurrency() const { return addedCurrencyValue; }
    // Empties the hand at once, without flights back.
    void ClearAddedCurrencies();

    // Exactly 1, 2 and 5 are coins; every other value is a note.
    static bool IsCoin(int value) { return value == 1 || value == 2 || value == 5; }

private:
    CurrencySlots Slots() { return {walletCurrencies, CurrencyValues, availableCurrencies}; }
    void PlaceInHand(CurrencyScript* piece, int value);
    void UpdateCurrencyCount(int currencyValue);
    void RestoreCurrencyCount(int value);
    void updateAddedValue();

    CurrencyPile coins_;
    CurrencyPile notes_;
};

}  // namespace tt
