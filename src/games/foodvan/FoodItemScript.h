#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transient.h"
#include "platform/math/Vec3.h"

namespace tt {

class FoodItemManager;
class GameObject;
class SpriteRenderer;
class ThreeDigitNumber;

// One dish on the counter with its price tag. It grows in, can be tapped to be selected
// (a highlight and a select button appear) and slides to the counter spot once chosen.
class FoodItemScript : public Component {
    TT_COMPONENT(FoodItemScript)
public:
    static constexpr float kGrowSeconds = 1.25f;

    Ref<SpriteRenderer> sprRdr;
    Ref<GameObject> priceObj;
    Ref<ThreeDigitNumber> priceTag;
    bool isActive = false;
    Ref<GameObject> selectItemButton;
    Ref<GameObject> itemSelectIndicator;
    Ref<FoodItemManager> manager;
    std::vector<std::string> itemSprites;
    int itemID = 0;
    bool isSelected = false;
    Vec3 initPosition;

    void Start() override;
    void Update() override;

    void ScaleUp(float delay);
    void OnScaleInComplete();
    void selectItem();
    void DeselectItem();
    void HideIndicators();
    void TweenMoveTo(Vec3 toPos, float tweenTime);
    void OnMoveComplete();
    void ResetPosition();
    void SetPrice(int price);
    int GetPrice() const;
    void SetItem(int id);

private:
    void ShowIndicators(bool on);
    Transient<uint64_t> grow_;
    Transient<uint64_t> move_;
};

}  // namespace tt
