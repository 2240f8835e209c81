/*
 * Opens the panel with a result read from the settings and turns its buttons into scene changes
 * made by GameManager.
 */
#include "scenes/dev/GameOverPreviewScript.h"

#include "app/GameManager.h"
#include "app/GameOverScreenScript.h"
#include "platform/system/Settings.h"

namespace tt {

// A "previewStars" setting picks the result to look at.
void GameOverPreviewScript::Start() {
    // One setting feeds both stars and score; numstars, 4 by default, goes in as the fallback.
    numstars = score = Settings::GetInt(kStarsSetting, numstars);
    if (GameOverScreenScript* p = panel.get()) p->ShowGameoverscreen(numstars, score);
}

void GameOverPreviewScript::Restart() { GameManager::Instance().ReloadCurrentScene(); }
void GameOverPreviewScript::Back() { GameManager::Instance().GotoPreviousScene(); }
void GameOverPreviewScript::Next() { GameManager::Instance().GotoScene("activityselectscreen"); }

}  // namespace tt
