#include "scenes/dev/GameOverPreviewScript.h"

#include "app/GameManager.h"
#include "app/GameOverScreenScript.h"

namespace tt {

void GameOverPreviewScript::Start() {
    if (GameOverScreenScript* p = panel.get()) p->ShowGameoverscreen(numstars, score);
}

void GameOverPreviewScript::Restart() { GameManager::Instance().ReloadCurrentScene(); }
void GameOverPreviewScript::Back() { GameManager::Instance().GotoPreviousScene(); }
void GameOverPreviewScript::Next() { GameManager::Instance().GotoScene("activityselectscreen"); }

}  // namespace tt
