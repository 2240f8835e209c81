/*
 * Moves one card between its places and shows its lock. Each Move method picks a place and leaves
 * the rest to MoveTo, which jumps or starts a tween. Awake comes first: it fills panelRect,
 * without which MoveTo does nothing, and it hides the lock, so an earlier LockTheIcon would lose
 * its panel.
 */
#include "app/MenuSectionPanelScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/anim/SceneTween.h"
#include "platform/ui/Text.h"
#include "platform/anim/Tweens.h"

namespace tt {

void MenuSectionPanelScript::Awake() {
    panelRect = gameObject()->GetComponent<RectTransform>();
    if (GameObject* lock = lockedPanel.get()) lock->SetActive(false);
}

void MenuSectionPanelScript::LockTheIcon(int numStarToUnlock) {
    if (GameObject* lock = lockedPanel.get()) lock->SetActive(true);
    isLocked = true;
    if (Text* t = unlockStarText.get()) t->text = "Collect " + std::to_string(numStarToUnlock);
}

// Restart begins the shake anew on each call; a lock icon without a tween of this id is left
// still.
void MenuSectionPanelScript::ShakeLock() {
    if (SceneTween* shake = SceneTween::Find(lockIcon.get(), kShakeTweenId)) shake->Restart();
}

void MenuSectionPanelScript::SetEnable(bool b) { gameObject()->SetActive(b); }

void MenuSectionPanelScript::MoveToCenter(bool instantMove) { MoveTo(centerPanelScreenPos, instantMove); }

void MenuSectionPanelScript::MoveToLeft(bool instantMove) {
    Log::Line("Move To Left");
    MoveTo(leftPanelScreenPos, instantMove);
}

void MenuSectionPanelScript::MoveToRight(bool instantMove) { MoveTo(rightPanelScreenPos, instantMove); }

void MenuSectionPanelScript::MoveToFarLeft(bool instantMove) {
    MoveTo(farLeftPanelScreenPos ? farLeftPanelScreenPos : leftPanelScreenPos, instantMove);
}

void MenuSectionPanelScript::MoveToFarRight(bool instantMove) {
    MoveTo(farRightPanelScreenPos ? farRightPanelScreenPos : rightPanelScreenPos, instantMove);
}

// Copies the place's anchoredPosition, which counts from the anchor, so the card and its places
// need matching anchors and parents to line up. If either is missing the card stays put.
void MenuSectionPanelScript::MoveTo(const Ref<RectTransform>& place, bool instantMove) {
    RectTransform* target = place.get();
    RectTransform* rect = panelRect.get();
    if (!target || !rect) return;
    // A move still running is left alone: the newer tween simply takes over.
    if (instantMove)
        rect->anchoredPosition = target->anchoredPosition;
    else
        Tweens::AnchoredPosition(gameObject(), target->anchoredPosition, kMoveTime);
}

}  // namespace tt
