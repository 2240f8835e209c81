/*
 * Adds the animation, audio and physics systems to the engine and chooses the presenter. If no
 * window can be created, the error is logged and a headless presenter takes over.
 */
#include "platform/PlatformHooks.h"

#include "platform/AnimationSystem.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/HeadlessPresenter.h"
#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/SdlPresenter.h"

namespace tt {

void InstallPlatformSystems(Engine& engine, const Options& options) {
    engine.AddSystem(std::make_unique<AnimationSystem>());
    // Headless runs set this flag too, even when mute was not asked for.
    engine.AddSystem(std::make_unique<AudioSystem>(options.headless || options.mute));
    engine.AddSystem(std::make_unique<PhysicsWorld>());
}

std::unique_ptr<Presenter> CreatePresenter(const Options& options) {
    if (!options.headless) {
        std::string error;
        if (auto window = SdlPresenter::Create(options, error)) return window;
        Log::Error("no window (" + error + "); running headless");
    }
    return std::make_unique<HeadlessPresenter>(options.width, options.height);
}

}  // namespace tt
