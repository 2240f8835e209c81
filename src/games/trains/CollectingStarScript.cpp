/*
 * Flies one star: CollectFrom shows it at the start, OnScaleYoyoComplete moves it to endPoint, and
 * OnMoveToEndComplete tells the manager and hides it.
 */
#include "games/trains/CollectingStarScript.h"

#include "games/trains/TrainCountManager.h"
#include "platform/anim/SceneTween.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"

namespace tt {

void CollectingStarScript::CollectFrom(Vec3 pos) {
    // Marks the star as busy until it arrives, so the pool passes it over.
    isCollecting = true;
    gameObject()->SetActive(true);
    SceneTween::Restart(gameObject(), "scaleyoyo");
    gameObject()->SetPosition(pos);
}

void CollectingStarScript::OnScaleYoyoComplete() {
    // Where the score is now, not where it was when the star set off.
    const Vec3 to = endPoint ? endPoint->position() : gameObject()->position();
    // Without an endPoint it moves to where it is, so the completion still frees it.
    Tweens::Move(gameObject(), to, moveTweenTime)
        .SetEase(Ease::InBack)
        .OnComplete(Action::Bind(this, "OnMoveToEndComplete", &CollectingStarScript::OnMoveToEndComplete));
}

void CollectingStarScript::OnMoveToEndComplete() {
    isCollecting = false;
    if (manager) manager->OnStarGetsCollected();
    gameObject()->SetActive(false);
}

}  // namespace tt
