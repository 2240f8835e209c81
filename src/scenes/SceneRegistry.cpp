#include "scenes/SceneRegistry.h"

#include "platform/SceneManager.h"
#include "scenes/ActivitySelectScene.h"
#include "scenes/ArcheryScene.h"
#include "scenes/GalleryScene.h"
#include "scenes/GameOverPreviewScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SandboxScene.h"
#include "scenes/WidgetCorner.h"

namespace tt {

void RegisterAllScenes() {
    SceneManager::Register("sandbox", SandboxScene::Build);
    SceneManager::Register("gallery", GalleryScene::Build);
    SceneManager::Register("menuscreen", MenuScene::Build);
    SceneManager::Register("activityselectscreen", ActivitySelectScene::Build);
    SceneManager::Register(ArcheryScene::kName, ArcheryScene::Build);
    SceneManager::Register("gameoverpreview", GameOverPreviewScene::Build);
    SceneManager::Register("widgets", WidgetCorner::BuildScene);
}

}  // namespace tt
