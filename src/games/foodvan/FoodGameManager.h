#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class AudioClip;
class BoyScript;
class FoodCameraManager;
class FoodItemManager;
class GameObject;
class GameOverScreenScript;
class SpriteRenderer;
class WalletManager;

// Runs the food van game: a round's prices and money, the judging of each payment, the
// rounds up to the last, and the rating from the wrong payments over the whole game.
class FoodGameManager : public Component {
    TT_COMPONENT(FoodGameManager)
public:
    static constexpr const char* kRecordKey = "numstars3";
    static constexpr int kLastRound = 3;
    static constexpr int kDishCount = 4;
    static constexpr int kSlotCount = 7;

    // What a round asks and offers: prices from..to (both included) and pieces per slot.
    struct Round {
        int minPrice;
        int maxPrice;
        std::array<int, kSlotCount> pieces;
    };
    static Round RoundTable(int round);
    static int StarsForWrongTries(int wrongTries);

    Ref<FoodCameraManager> camManager;
    Ref<FoodItemManager> foodItemManager;
    std::vector<int> availableCurrencies = std::vector<int>(kSlotCount, 0);
    int currentRound = 3;
    Ref<WalletManager> walletManager;
    Ref<BoyScript> boy;
    Ref<GameObject> dialogBoxLeft;
    Ref<SpriteRenderer> dialogBoxTextRight;
    std::string payMoneyText;
    std::string thankYouText;
    Ref<GameObject> wrongSymbol;
    Ref<GameObject> correctSymbol;
    Ref<GameObject> nextButton;
    Ref<GameOverScreenScript> gameoverPanel;
    Ref<GameObject> gameoverPanelObj;
    const AudioClip* GameMusic = nullptr;
    const AudioClip* CorrectSFX = nullptr;
    const AudioClip* ErrorSFX = nullptr;
    const AudioClip* ClickSFX = nullptr;
    const AudioClip* GameCompleteSFX = nullptr;
    int numWrongTries = 0;

    void Start() override;
    void Update() override;

    void GenerateRandomPrices();
    void OnCameraZoomedIn();
    void OnConfirmPriceButtonClicked();
    void OnNextButtonClicked();
    void RestartGame();
    void GotoPreviousMenu();

    bool IsGameOver() const { return isGameOver; }

private:
    void PaidRight(int price);
    void PaidWrong(int price, int paid);
    void ShowGameOver();
    void SetText(const std::string& sprite);
    bool isGameOver = false;
};

}  // namespace tt
