#include "games/bricksum/BrickScript.h"

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "widgets/TwoDigitNumber.h"

namespace tt {

void BrickScript::Start() { SetValue(brickValue); }

void BrickScript::SetValue(int value) {
    brickValue = value;
    if (displayNumber) displayNumber->SetNumber(value);
}

void BrickScript::Destroy() {
    isBroken = true;
    GameObject* go = gameObject();
    // A grow still running from the level's set-up must not undo the shrink.
    Tweens::CancelAll(go);
    Tweens::Scale(go, {0, 0, 0}, kDestroySeconds).SetEase(Ease::InBack).OnComplete(this, [this] { onDestroyComplete(); });
}

void BrickScript::Restore() {
    isBroken = false;
    GameObject* go = gameObject();
    // A shrink still running would hide the brick again once it ends.
    Tweens::CancelAll(go);
    go->SetActive(true);
    Tweens::Scale(go, {kShownScale, kShownScale, kShownScale}, kRestoreSeconds).SetEase(Ease::OutBack);
}

void BrickScript::onDestroyComplete() { gameObject()->SetActive(false); }

}  // namespace tt
