/*
 * Program entry point: hands the shared runner this product's data and its scene, system and
 * presenter callbacks, then returns the runner's result.
 */
#include "app/TallyTownProduct.h"
#include "platform/host/App.h"
#include "platform/host/PlatformHooks.h"
#include "scenes/SceneRegistry.h"

int main(int argc, char** argv) {
    tt::App::Hooks hooks;
    hooks.product = tt::TallyTownProduct();
    hooks.registerScenes = tt::RegisterAllScenes;
    hooks.installSystems = tt::InstallPlatformSystems;
    hooks.makePresenter = tt::CreatePresenter;
    return tt::App::Main(argc, argv, hooks);
}
