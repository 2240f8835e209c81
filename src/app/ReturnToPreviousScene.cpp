/*
 * Returns to the scene GameManager holds as the previous one, on the back key or through GoBack.
 */
#include "app/ReturnToPreviousScene.h"

#include "app/GameManager.h"
#include "platform/input/Input.h"

namespace tt {

void ReturnToPreviousScene::Update() {
    if (Input::GetKeyDown(Key::Back)) GoBack();
}

void ReturnToPreviousScene::GoBack() { GameManager::Instance().GotoPreviousScene(); }

}  // namespace tt
