#include "platform/PlatformHooks.h"

#include "platform/AnimationSystem.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"

namespace tt {

void InstallPlatformSystems(Engine& engine, const Options& options) {
    engine.AddSystem(std::make_unique<AnimationSystem>());
    engine.AddSystem(std::make_unique<AudioSystem>(options.headless || options.mute));
}

std::unique_ptr<Presenter> CreatePresenter(const Options& options) { return nullptr; }

}  // namespace tt
