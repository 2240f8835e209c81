#pragma once
#include "platform/core/Ref.h"
#include "widgets/SpriteButton.h"

namespace tt {

class FoodItemManager;

// The select button on a selected dish: a tap confirms the choice.
class SelectItemBtnScript : public SpriteButton {
    TT_COMPONENT(SelectItemBtnScript)
public:
    Ref<FoodItemManager> foodItemManager;

protected:
    void OnTapped() override;
};

}  // namespace tt
