/*
 * Maps scene names to builders and replaces one scene with another. LoadScene only records a name,
 * so a later request overwrites an earlier one; ProcessPending passes it to LoadNow, which does
 * the swap. The running flag must be off by then, or LoadNow just queues the name again.
 */
#include "platform/core/SceneManager.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace tt {
namespace {
// A function-local static is built on first use, so registration works even during static
// initialization.
std::map<std::string, SceneManager::Builder>& Registry() {
    static std::map<std::string, SceneManager::Builder> r;
    return r;
}
std::vector<std::function<void()>>& ClearedHooks() {
    static std::vector<std::function<void()>> h;
    return h;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }
bool SceneManager::IsRegistered(const std::string& name) { return Registry().count(name) > 0; }

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Registry()) out.push_back(k);
    return out;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("cannot load scene \"" + name + "\": no scene of that name; staying in \"" + s_active + "\"");
        return;
    }
    s_pending = name;
}

bool SceneManager::LoadNow(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("cannot load scene \"" + name + "\": no scene of that name; staying in \"" + s_active + "\"");
        return false;
    }
    World& world = World::Current();
    if (s_frameRunning || world.IsBuilding()) {
        Log::Error("scene \"" + name + "\" was asked to load at once from inside a frame; it loads at the end of the frame");
        s_pending = name;
        return false;
    }
    s_pending.clear();
    // Finishes destroys already queued, including those for objects that survive the load, before
    // the old scene is torn down.
    world.FlushDestroys();
    world.ClearScene();
    // Hooks still see the old name in activeSceneName().
    for (auto& hook : ClearedHooks()) hook();
    s_active = name;
    Builder builder = it->second;  // a builder may register scenes
    world.BeginBuild();
    builder();
    world.EndBuild();
    return true;
}

void SceneManager::ProcessPending() {
    if (s_pending.empty()) return;
    // Moved to a local because LoadNow clears s_pending, and a load the builder requests must stay
    // queued for later.
    std::string name = std::move(s_pending);
    s_pending.clear();
    LoadNow(name);
}

void SceneManager::Quit() { s_quit = true; }

// Registered builders and cleared hooks are kept.
void SceneManager::Reset() {
    s_pending.clear();
    s_quit = false;
    s_frameRunning = false;
    s_active.clear();
}

void SceneManager::OnSceneCleared(std::function<void()> fn) { ClearedHooks().push_back(std::move(fn)); }

}  // namespace tt
