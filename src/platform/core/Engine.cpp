/*
 * Runs a frame by passing control between the world, the installed systems, the routines and the
 * presenter in a fixed order. The newest engine makes itself the process-wide current one, and the
 * scene-cleared hook reaches its systems through that pointer. Current() dereferences the pointer
 * unchecked, so an engine must exist before it is called.
 */
#include "platform/core/Engine.h"

#include "platform/core/GameTime.h"
#include "platform/core/Log.h"
#include "platform/core/Routines.h"
#include "platform/core/SceneManager.h"

namespace tt {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() {
    g_engine = this;
    // Registered once per process; the hook reads g_engine when it fires, so it acts on whichever
    // engine is current then.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        SceneManager::OnSceneCleared([] {
            if (!g_engine) return;
            g_engine->calmScene_ = false;
            for (auto& s : g_engine->systems_) s->OnSceneCleared();
        });
    }
    // The core's own process-wide state; every other room resets when its system is installed.
    GameTime::Reset();
    Routines::Clear();
    SceneManager::Reset();
}

Engine::~Engine() {
    Routines::Clear();
    // A newer engine may already have taken the pointer, and then it must stay.
    if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Current() { return *g_engine; }
bool Engine::HasCurrent() { return g_engine != nullptr; }

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }

void Engine::SetPresenter(std::unique_ptr<Presenter> presenter) { presenter_ = std::move(presenter); }

// The whole frame, in order. Input has been fed before the call.
void Engine::Frame(double dt, double cap) {
    GameTime::BeginFrame(dt, cap);
    // Read after BeginFrame to get the clamped step: dt 0.5 with cap 0.1 gives 0.1.
    const float step = GameTime::deltaTime();
    SceneManager::SetFrameRunning(true);
    Each([](EngineSystem& s) { s.PointerPhase(); });
    world_.RunStarts();
    Each([step](EngineSystem& s) { s.PhysicsPhase(step); });  // contacts are delivered here too
    world_.RunStarts();
    world_.RunUpdates();
    Routines::RunDue();
    Each([step](EngineSystem& s) { s.TweenPhase(step); });
    Each([step](EngineSystem& s) { s.AnimationPhase(step); });
    world_.FlushDestroys();
    SceneManager::SetFrameRunning(false);
    SceneManager::ProcessPending();
    Each([step](EngineSystem& s) { s.EndFrame(step); });
    // Without a presenter, or with drawing off, Present() is not called and the frame counts as
    // not drawn.
    drewLastFrame_ = presenter_ && drawEnabled && presenter_->Present();
    Each([](EngineSystem& s) { s.InputPhase(); });
    Log::Flush();
}

}  // namespace tt
