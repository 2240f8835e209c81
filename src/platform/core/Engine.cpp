#include "platform/core/Engine.h"

#include "platform/core/GameTime.h"
#include "platform/input/Input.h"
#include "platform/core/Routines.h"
#include "platform/core/SceneManager.h"
#include "platform/anim/Tweens.h"
#include "platform/ui/UISystem.h"

namespace tt {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() {
    g_engine = this;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        SceneManager::OnSceneCleared([] {
            if (g_engine)
                for (auto& s : g_engine->systems_) s->OnSceneCleared();
        });
    }
    GameTime::Reset();
    Input::Reset();
    Routines::Clear();
    Tweens::Clear();
    UISystem::Reset();
    SceneManager::ResetForTests();
}

Engine::~Engine() {
    Routines::Clear();
    Tweens::Clear();
    if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::Current() { return *g_engine; }
bool Engine::HasCurrent() { return g_engine != nullptr; }

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }

void Engine::SetPresenter(std::unique_ptr<Presenter> presenter) { presenter_ = std::move(presenter); }

void Engine::Frame(double dt) {
    GameTime::BeginFrame(dt);
    const float step = GameTime::deltaTime();
    UISystem::ProcessPointer();
    world_.RunStarts();
    for (auto& s : systems_) s->PhysicsPhase(step);
    world_.RunStarts();
    world_.RunUpdates();
    Routines::RunDue();
    Tweens::Update(step);
    for (auto& s : systems_) s->AnimationPhase(step);
    world_.FlushDestroys();
    SceneManager::ProcessPending();
    for (auto& s : systems_) s->EndFrame(step);
    if (presenter_ && drawEnabled) presenter_->Present();
}

}  // namespace tt
