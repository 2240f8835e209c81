#include "platform/PlatformHooks.h"

#include "platform/Engine.h"

namespace tt {

void InstallPlatformSystems(Engine& engine, const Options& options) {}

std::unique_ptr<Presenter> CreatePresenter(const Options& options) { return nullptr; }

}  // namespace tt
