#pragma once
#include <memory>

#include "platform/system/Options.h"
#include "platform/core/Presenter.h"

namespace tt {

class Engine;

// The platform's engine systems (physics, animation, audio) for a run with these options.
void InstallPlatformSystems(Engine& engine, const Options& options);
// The window and renderer for a run, or a memory surface when headless.
std::unique_ptr<Presenter> CreatePresenter(const Options& options);

}  // namespace tt
