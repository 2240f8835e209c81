/*
 * Passes a tap to the item manager, if set, to confirm the choice.
 */
#include "games/foodvan/SelectItemBtnScript.h"

#include "games/foodvan/FoodItemManager.h"

namespace tt {

void SelectItemBtnScript::OnTapped() {
    if (FoodItemManager* target = foodItemManager.get()) target->ConfirmItemSelect();
}

}  // namespace tt
