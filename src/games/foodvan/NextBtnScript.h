#pragma once
#include "platform/core/Ref.h"
#include "widgets/SpriteButton.h"

namespace tt {

class FoodGameManager;

// The round's next button, shown after a right payment.
class NextBtnScript : public SpriteButton {
    TT_COMPONENT(NextBtnScript)
public:
    Ref<FoodGameManager> gameManager;

protected:
    void OnTapped() override;
};

}  // namespace tt
