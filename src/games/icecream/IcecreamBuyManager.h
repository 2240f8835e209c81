#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "widgets/CurrencyPile.h"
#include "widgets/CurrencyReceiver.h"
#include "widgets/CurrencySlots.h"

namespace tt {

class AudioClip;
class GameObject;
class ParticleEmitter2D;
class Text;
class TwoDigitNumber;

// Runs the ice-cream shop: four ice creams with prices, the camera's glide to the money
// screen, the coins and notes paid into the hand, the judging of the amount and the next
// round. The rounds go round without end; there is no score and no record.
class IcecreamBuyManager : public CurrencyReceiver {
    TT_COMPONENT(IcecreamBuyManager)
public:
    static constexpr int ICECREAM_SELECT_SCREEN = 0;
    static constexpr int CURRENCY_SELECT_SCREEN = 1;
    static constexpr int kIcecreamCount = 4;
    static constexpr int kSlotCount = 4;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kIcecreamMoveSeconds = 2;
    static constexpr const char* kYoyoId = "yoyo";
    static constexpr const char* kMoveToNextId = "movetonext";
    static constexpr const char* kMoveToPreviousId = "movetoprevious";
    static constexpr const char* kHandTweenId = "movein";

    // What a round asks and offers: prices from..to (both included) and pieces per slot.
    struct Round {
        int minPrice;
        int maxPrice;
        std::array<int, kSlotCount> pieces;
    };
    static Round RoundTable(int round);

    std::vector<Ref<GameObject>> icecreams;
    Vec3 icecreamTargetPos;
    std::vector<Ref<TwoDigitNumber>> icecreamPriceTags;
    std::vector<Ref<GameObject>> currencyPieces;
    std::vector<int> currencyValues;
    Ref<GameObject> correctAnim;
    Ref<GameObject> wrongAnim;
    Ref<GameObject> hand;
    Ref<GameObject> buyButton;
    Ref<Text> dialogText;
    Ref<GameObject> addedCurrencies;
    std::vector<int> icecreamPrices = std::vector<int>(kIcecreamCount, 0);
    std::vector<int> availableCurrencies = std::vector<int>(kSlotCount, 0);
    int addedCurrencyValue = 0;
    int currentIcecreamPrice = 0;
    int numOfCurrenciesAdded = 0;
    int currentRound = 0;
    int maxNumOfrounds = 4;
    int selectedIcecreamId = -1;
    int currentScreen = ICECREAM_SELECT_SCREEN;
    bool isIcecreamBought = false;
    Vec3 moneyInHandPos;

    // Where the pieces land around moneyInHandPos, by their place in the pile (then round
    // again), so a child sees each piece; none puts every piece on the one spot.
    std::vector<Vec3> handSpread;
    // Liveliness: the caption of the buy button, music, effects and the celebration.
    Ref<Text> buyButtonText;
    const AudioClip* GameMusic = nullptr;
    const AudioClip* SelectSFX = nullptr;
    const AudioClip* CurrencySFX = nullptr;
    const AudioClip* ButtonClickSFX = nullptr;
    const AudioClip* CameraMoveSFX = nullptr;
    const AudioClip* CorrectSFX = nullptr;
    const AudioClip* WrongSFX = nullptr;
    Ref<ParticleEmitter2D> particleEmitter2D;

    void Start() override;
    void Update() override;
    void Describe(JsonWriter& out) const override;

    void SetRandomIcecreamPrices();
    void GenerateRandomPrices();
    static void ShuffleArray(std::vector<int>& array);
    void OnIcecreamButtonClicked(int icecreamId);
    void OnBuyButtonClicked();
    void OnCameraMovingCompleted();
    void OnCurrencyClicked(int currencyValue, Vec3 coinPos, bool isPlacedInHand) override;
    void RemoveLastAddedCurrency();
    void RemoveLastAddedCurrency(bool isCoin) override;
    void CheckForAddedCurrencyValue();
    void ReturnToPreviousScreen();
    void GotoPreviousMenu();
    void ClearAddedCurrencies();

    int NumOfCurrenciesAdded() const { return numOfCurrenciesAdded; }
    bool IsIcecreamBought() const { return isIcecreamBought; }
    bool IsCameraMoving() const { return isCameraMoving; }
    // Ice creams answer taps only on their own screen with the camera at rest, so the price
    // asked for cannot change behind the child's back.
    bool CanChooseIcecream() const { return currentScreen == ICECREAM_SELECT_SCREEN && !isCameraMoving; }
    // Money moves only on the money screen, with the camera at rest and the ice cream not yet
    // paid: a new round starts with an empty hand, and a judged payment stays as it was.
    bool CanPay() const { return currentScreen == CURRENCY_SELECT_SCREEN && !isCameraMoving && !isIcecreamBought; }

private:
    CurrencySlots Slots() { return {currencyPieces, currencyValues, availableCurrencies}; }
    void UpdateCurrencyCount(int currencyValue);
    void RestoreCurrencyCount(int currencyValue);
    void updateAddedValue();
    void GoToMoneyScreen();
    void SetDialog(const std::string& text);
    void SetCaption(const std::string& caption);
    void ShowVerdict(bool correct);
    Vec3 LandingSpot() const;
    void PrepareNextTotals() const;
    GameObject* ChosenIcecream() const;

    CurrencyPile pile_;
    bool isCameraMoving = false;
};

}  // namespace tt
