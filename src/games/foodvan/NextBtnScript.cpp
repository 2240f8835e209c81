/*
 * Passes a tap on to the game manager, if one is set.
 */
#include "games/foodvan/NextBtnScript.h"

#include "games/foodvan/FoodGameManager.h"

namespace tt {

void NextBtnScript::OnTapped() {
    if (FoodGameManager* target = gameManager.get()) target->OnNextButtonClicked();
}

}  // namespace tt
