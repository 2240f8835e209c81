/*
 * Turns an arrow's touch into a burst, a counted hit and a floating number. The trigger accepts
 * only objects tagged as arrows; Burst starts the animation, reports to the manager and then shows
 * the manager's running count.
 */
#include "games/archery/BalloonScript.h"

#include "games/archery/ArrowGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "widgets/NumberScript.h"

namespace tt {

void BalloonScript::SetGameManager(ArrowGameManager* manager) { gameManager = manager; }

void BalloonScript::RemoveBalloon() { World::Current().Destroy(gameObject()); }

void BalloonScript::OnTriggerEnter2D(GameObject* other) {
    Log::Line("Balloon Trigger");
    if (!other || !other->CompareTag("Arrow")) return;
    Log::Line("Arrow Collided. Burst");
    Burst();
}

void BalloonScript::Burst() {
    if (auto* animator = gameObject()->GetComponent<Animator>()) animator->SetBool("explode", true);
    // Without a manager the balloon still bursts but is not counted.
    if (!gameManager) return;
    // Must come before PopUpCount, which reads the raised total: the third balloon shows 3.
    gameManager->OnBalloonHit();
    PopUpCount();
}

void BalloonScript::PopUpCount() {
    if (!NumberTemplate) return;
    GameObject* digit = World::Current().Instantiate(NumberTemplate.get(), gameObject()->position(), 0);
    if (auto* number = digit->GetComponent<NumberScript>()) number->SetNumber(gameManager->NumBalloonsHit());
}

}  // namespace tt
