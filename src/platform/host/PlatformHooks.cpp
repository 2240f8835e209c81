/*
 * Supplies the engine systems and the presenter that a run's options call for, in a form that fits
 * App's installSystems and makePresenter hooks. Headless runs differ in two places: how the voice
 * prepares its lines, and what frames are drawn to.
 */
#include "platform/host/PlatformHooks.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TweenSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UIPointerSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/automation/SceneDump.h"
#include "platform/core/Engine.h"
#include "platform/render/HeadlessPresenter.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SdlPresenter.h"

namespace tt {

void InstallPlatformSystems(Engine& engine, const Options& options) {
    engine.AddSystem(std::make_unique<InputSystem>());
    engine.AddSystem(std::make_unique<UIPointerSystem>());
    engine.AddSystem(std::make_unique<TweenSystem>());
    engine.AddSystem(std::make_unique<AnimationSystem>());
    // Headless runs prepare lines in step with game time, so scripts hear them deterministically;
    // the browser build has no threads, and prepares them the same way.
#ifdef __EMSCRIPTEN__
    const auto voice = Voice::Preparation::Inline;
#else
    const auto voice = options.headless ? Voice::Preparation::Inline : Voice::Preparation::Worker;
#endif
    engine.AddSystem(std::make_unique<AudioSystem>(options.headless || options.mute, voice));
    engine.AddSystem(std::make_unique<PhysicsWorld>());
    // Passed as a function, so a dump can ask for the line being spoken when it is made, not the
    // one at set-up.
    SceneDump::SetSpeechSource([] { return Voice::Speaking(); });
}

std::unique_ptr<Presenter> CreatePresenter(const Options& options) {
    if (!options.headless) {
        std::string error;
        // A window that cannot be made does not end the run: the reason is logged and a memory
        // surface of the requested size takes its place, so the result is never null.
        if (auto window = SdlPresenter::Create(options, error)) return window;
        Log::Error("no window (" + error + "); running headless");
    }
    return std::make_unique<HeadlessPresenter>(options.width, options.height);
}

}  // namespace tt
