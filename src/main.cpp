#include "platform/system/App.h"
#include "platform/system/PlatformHooks.h"
#include "scenes/SceneRegistry.h"

int main(int argc, char** argv) {
    tt::App::Hooks hooks;
    hooks.registerScenes = tt::RegisterAllScenes;
    hooks.installSystems = tt::InstallPlatformSystems;
    hooks.makePresenter = tt::CreatePresenter;
    return tt::App::Main(argc, argv, hooks);
}
