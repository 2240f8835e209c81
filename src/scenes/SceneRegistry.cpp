#include "scenes/SceneRegistry.h"

#include "platform/SceneManager.h"
#include "scenes/SandboxScene.h"

namespace tt {

void RegisterAllScenes() {
    SceneManager::Register("sandbox", SandboxScene::Build);
    // Until the main menu exists, the first scene is the sandbox.
    if (!SceneManager::IsRegistered("menuscreen")) SceneManager::Register("menuscreen", SandboxScene::Build);
}

}  // namespace tt
