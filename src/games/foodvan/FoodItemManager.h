#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class AudioClip;
class BoyScript;
class FoodItemScript;
class GameObject;

// The four dishes and the switch between choosing and paying: selection, the slide of the
// chosen dish to the counter spot, the dialog boxes, the cook's hand, the boy's place and the
// wallet coming in and going.
class FoodItemManager : public Component {
    TT_COMPONENT(FoodItemManager)
public:
    static constexpr float kGrowStagger = 0.45f;
    static constexpr float kMoveSeconds = 1.25f;
    static constexpr const char* kWalletTweenId = "movein";

    std::vector<Ref<FoodItemScript>> foodItems;
    int selectItemID = 0;
    Ref<GameObject> MoveToPos;
    Ref<GameObject> wallet;
    Ref<GameObject> cookHandStraight;
    Ref<GameObject> cookHandDown;
    Ref<GameObject> currencyPriceDisplay;
    Ref<GameObject> leftDialog;
    Ref<GameObject> rightDialog;
    Ref<BoyScript> boy;
    const AudioClip* ClickSFX = nullptr;

    void Start() override;

    void SetFoodItemPrices(const std::vector<int>& itemPrices);
    void ShowFoodItems();
    int GetSelectedFoodPrice() const;
    void OnItemClicked(int itemID);
    void ConfirmItemSelect();
    void HideWallet();
    void ResetAndShowItems();

    FoodItemScript* SelectedItem() const;

private:
    void SetWalletClickable(bool on);
};

}  // namespace tt
