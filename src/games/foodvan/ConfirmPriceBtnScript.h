#pragma once
#include "platform/core/Ref.h"
#include "widgets/SpriteButton.h"

namespace tt {

class FoodGameManager;

// The confirm button beside the hand: a tap hands the money over to be judged.
class ConfirmPriceBtnScript : public SpriteButton {
    TT_COMPONENT(ConfirmPriceBtnScript)
public:
    Ref<FoodGameManager> gameManager;

protected:
    void OnTapped() override;
};

}  // namespace tt
