/*
 * Ties each scene's name to the function that builds it, so that other code can ask for a scene by
 * name alone. The table holds function addresses; no builder is called here.
 */
#include "scenes/SceneRegistry.h"

#include "app/PlayCornerManager.h"
#include "platform/core/SceneManager.h"
#include "scenes/ActivitySelectScene.h"
#include "games/applejump/AppleJumpScene.h"
#include "games/apples/ApplesScene.h"
#include "games/apples/ToyCarScene.h"
#include "games/archery/ArcheryScene.h"
#include "games/bricksum/BrickSumScene.h"
#include "games/foodvan/FoodVanScene.h"
#include "games/icecream/IcecreamScene.h"
#include "games/trains/TrainsScene.h"
#include "scenes/dev/GalleryScene.h"
#include "scenes/dev/GameOverPreviewScene.h"
#include "scenes/MenuScene.h"
#include "scenes/PlayCornerScene.h"
#include "scenes/dev/SandboxScene.h"
#include "scenes/dev/WidgetCorner.h"

namespace tt {

void RegisterAllScenes() {
    SceneManager::Register("sandbox", SandboxScene::Build);
    SceneManager::Register("gallery", GalleryScene::Build);
    SceneManager::Register("menuscreen", MenuScene::Build);
    SceneManager::Register("activityselectscreen", ActivitySelectScene::Build);
    // Names taken from a constant are shared with the code that opens the scene: the play corner's
    // cards, for one, use the same kName values as the lines below. Names written out as text must
    // match their callers letter for letter.
    SceneManager::Register(PlayCornerManager::kSceneName, PlayCornerScene::Build);
    SceneManager::Register(ArcheryScene::kName, ArcheryScene::Build);
    SceneManager::Register(ApplesScene::kName, ApplesScene::Build);
    SceneManager::Register(ToyCarScene::kName, ToyCarScene::Build);
    SceneManager::Register(TrainsScene::kName, TrainsScene::Build);
    SceneManager::Register(BrickSumScene::kName, BrickSumScene::Build);
    SceneManager::Register(FoodVanScene::kName, FoodVanScene::Build);
    SceneManager::Register(IcecreamScene::kName, IcecreamScene::Build);
    SceneManager::Register(AppleJumpScene::kName, AppleJumpScene::Build);
    SceneManager::Register("gameoverpreview", GameOverPreviewScene::Build);
    // BuildScene, not Build: WidgetCorner::Build takes a parent object, which the gallery supplies
    // when it embeds the corner.
    SceneManager::Register("widgets", WidgetCorner::BuildScene);
}

}  // namespace tt
