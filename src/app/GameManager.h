#pragma once
#include <cstdint>
#include <string>

namespace tt {

// Navigation state for the whole process: which scene is current, where "back" goes and
// which activity was started last. A plain object outside every scene; nothing is persisted.
class GameManager {
public:
    static GameManager& Instance();

    void SetCurrentScreen();
    void SetPreviousScreenToCurrentScene();
    void SetPreviousScreen(const std::string& prevSceneName);
    void GotoScene(const std::string& sceneName);
    void GotoPreviousScene();
    void ReloadCurrentScene();
    void ExitGame();

    const std::string& currentSceneName() const { return CurrentSceneName; }

    std::string PrevSceneName = "menuscreen";
    static inline int32_t currentGameID = 0;

    // Back to the state of a fresh process (tests).
    static void ResetForTests();

private:
    GameManager() = default;
    std::string CurrentSceneName;
};

}  // namespace tt
