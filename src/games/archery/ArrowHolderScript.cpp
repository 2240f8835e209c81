/*
 * Supplies the next arrow when the game manager asks for it. ReloadArrow takes one from the
 * manager's stock, updates the icons and starts a new arrow on its flight; the end of the move
 * tween hands that arrow back through OnArrowReloadComplete, which begins the next round.
 */
#include "games/archery/ArrowHolderScript.h"

#include "games/archery/ArrowGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/anim/SceneTween.h"
#include "platform/anim/Tweens.h"
#include "platform/core/World.h"

namespace tt {
namespace {
constexpr const char* kWaitTweenId = "YOYO";
constexpr float kFlyInSeconds = 0.75f;
// Shorter than the flight, so the growth is over before the manager sets its own scale on arrival.
constexpr float kGrowSeconds = 0.7f;
constexpr float kArrivalScale = 1.31f;
}  // namespace

void ArrowHolderScript::Start() {
    if (ReloadText) ReloadText->SetActive(false);
    if (ReloadButton) ReloadButton->SetActive(false);
}

void ArrowHolderScript::EnableInput() { SceneTween::RestartAll(kWaitTweenId); }

void ArrowHolderScript::ReloadArrow() {
    if (manager) manager->numArrowsRemaining -= 1;
    SetNumArrowsLeft();
    CreateAndTweenArrow();
    // Puts back the waiting animation that EnableInput started when the round ended.
    SceneTween::RewindAll(kWaitTweenId);
}

void ArrowHolderScript::SetNumArrowsLeft() {
    const int left = manager ? manager->numArrowsRemaining : 0;
    // With 3 left, icons 0 to 2 show; at zero or below, or without a manager, all are hidden.
    for (int i = 0; i < static_cast<int>(ReloadArrows.size()); ++i)
        if (GameObject* icon = ReloadArrows[i].get()) icon->SetActive(i < left);
}

void ArrowHolderScript::CreateAndTweenArrow() {
    if (!ArrowTemplate || !ArrowStartPosReference || !ArrowEndPosReference) return;
    GameObject* start = ArrowStartPosReference.get();
    GameObject* arrow = World::Current().Instantiate(ArrowTemplate.get(), start->position(), start->rotation());
    newArrow = arrow;
    Tweens::Move(arrow, ArrowEndPosReference->position(), kFlyInSeconds)
        .OnComplete(Action::Bind(this, "OnArrowTweenCompleted", &ArrowHolderScript::OnArrowTweenCompleted));
    Tweens::Rotate(arrow, {0, 0, 0}, kFlyInSeconds);
    Tweens::Scale(arrow, {kArrivalScale, kArrivalScale, kArrivalScale}, kGrowSeconds);
}

void ArrowHolderScript::OnArrowTweenCompleted() {
    Log::Line("Arrow Tween Completed");
    if (manager) manager->OnArrowReloadComplete(newArrow.get());
}

}  // namespace tt
