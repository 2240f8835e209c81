/*
 * Sets up a camera, a backdrop and the shared game-over panel on a canvas, then a script object
 * that opens the panel and answers its three buttons.
 */
#include "scenes/dev/GameOverPreviewScene.h"

#include "app/GameOverPanel.h"
#include "app/GameOverScreenScript.h"
#include "app/UiFactory.h"
#include "platform/core/World.h"
#include "scenes/dev/GameOverPreviewScript.h"

namespace tt {

void GameOverPreviewScene::Build() {
    UiFactory::Camera(Color::Rgb(0x8fd3ff));
    UiFactory::WorldSprite("Background", "carousel/background", {0, 0, 0});
    GameObject* canvas = UiFactory::Canvas();
    GameObject* panel = GameOverPanel::Build(canvas);

    auto* preview = World::Current().Create("GameOverPreview")->AddComponent<GameOverPreviewScript>();
    // Start opens the panel through this reference and does nothing if it is empty, so it is set
    // here during the build.
    preview->panel = GameOverPanel::ScriptOf(panel);
    GameOverPanel::BindButtons(panel, Action::Bind(preview, "Restart", &GameOverPreviewScript::Restart),
                               Action::Bind(preview, "Back", &GameOverPreviewScript::Back),
                               Action::Bind(preview, "Next", &GameOverPreviewScript::Next));
}

}  // namespace tt
