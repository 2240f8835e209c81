/*
 * Passes a tap to the game manager, which compares price and payment; without a manager nothing
 * happens.
 */
#include "games/foodvan/ConfirmPriceBtnScript.h"

#include "games/foodvan/FoodGameManager.h"

namespace tt {

void ConfirmPriceBtnScript::OnTapped() {
    if (FoodGameManager* target = gameManager.get()) target->OnConfirmPriceButtonClicked();
}

}  // namespace tt
