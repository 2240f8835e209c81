#include "app/GameManager.h"

#include "platform/core/SceneManager.h"

namespace tt {

GameManager& GameManager::Instance() {
    static GameManager instance;
    return instance;
}

void GameManager::SetCurrentScreen() { CurrentSceneName = SceneManager::activeSceneName(); }

void GameManager::SetPreviousScreenToCurrentScene() { PrevSceneName = CurrentSceneName; }

void GameManager::SetPreviousScreen(const std::string& prevSceneName) { PrevSceneName = prevSceneName; }

void GameManager::GotoScene(const std::string& sceneName) {
    // An unknown scene is refused (and logged) by the scene manager; remembering it as current
    // would make a later restart aim at a scene that never loaded.
    if (SceneManager::IsRegistered(sceneName)) CurrentSceneName = sceneName;
    SceneManager::LoadScene(sceneName);
}

void GameManager::GotoPreviousScene() { SceneManager::LoadScene(PrevSceneName); }

void GameManager::ReloadCurrentScene() {
    // Empty only when an activity was opened directly (--scene): reload what is showing.
    SceneManager::LoadScene(CurrentSceneName.empty() ? SceneManager::activeSceneName() : CurrentSceneName);
}

void GameManager::ExitGame() { SceneManager::Quit(); }

void GameManager::ResetForTests() {
    GameManager& g = Instance();
    g.CurrentSceneName.clear();
    g.PrevSceneName = "menuscreen";
    currentGameID = 0;
}

}  // namespace tt
