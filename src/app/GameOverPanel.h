#pragma once
#include "platform/core/Action.h"

namespace tt {

class GameObject;
class GameOverScreenScript;

// Builds the common game-over panel under an activity's canvas. Usage in a scene builder:
//   GameObject* panel = GameOverPanel::Build(canvas);
//   GameOverPanel::BindButtons(panel, restart, back, next);
// and at the end of play: panel's GameOverScreenScript::ShowGameoverscreen(stars, score).
// Build it after the rest of the canvas so it draws on top. It hides itself when the scene
// wakes.
class GameOverPanel {
public:
    static constexpr const char* kName = "GameOverPanel";
    static constexpr const char* kRestartName = "GameOverRestartButton";
    static constexpr const char* kBackName = "GameOverBackButton";
    static constexpr const char* kNextName = "GameOverNextButton";
    static constexpr const char* kScoreName = "GameOverScoreText";

    static GameObject* Build(GameObject* canvas);
    static void BindButtons(GameObject* panel, Action restart, Action back, Action next);
    static GameOverScreenScript* ScriptOf(GameObject* panel);

private:
    static void BuildStars(GameObject* window, GameOverScreenScript* script);
    static void BuildButtons(GameObject* window, GameOverScreenScript* script);
};

}  // namespace tt
