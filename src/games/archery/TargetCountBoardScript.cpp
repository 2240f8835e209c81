/*
 * Plays the board's round trip: ShowTargetZoomed grows and centres it and starts a timer, the
 * timer sends it back, and the end of the return move reports to the manager. Start has to run
 * before the first zoom, because it records the resting place that the return aims for.
 */
#include "games/archery/TargetCountBoardScript.h"

#include <string>

#include "games/archery/ArrowGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/core/Routines.h"
#include "platform/ui/Text.h"
#include "platform/anim/Tweens.h"

namespace tt {
namespace {
constexpr Vec2 kZoomedSize{190, 190};
constexpr Vec2 kRestingSize{105, 105};
}  // namespace

void TargetCountBoardScript::Start() {
    rect_ = gameObject()->GetComponent<RectTransform>();
    if (rect_) initPos = Vec3(rect_->DesignCenter());
}

void TargetCountBoardScript::ShowTargetZoomed(int count) {
    if (targetText) targetText->text = std::to_string(count);
    Tweens::Size(gameObject(), kZoomedSize, kZoomSeconds).SetEase(Ease::OutBack);
    Tweens::AnchoredPosition(gameObject(), centerPos.xy(), kZoomSeconds).SetEase(Ease::OutBack);
    // The delay counts from the start of the zoom, not its end, so with a 1 second zoom the board
    // rests in the middle for about 2 seconds.
    ZoomOutAfterDelay(3);
}

void TargetCountBoardScript::ZoomOutAfterDelay(float delay) {
    Routines::After(this, delay, [this] { ZoomOutTargetCount(); }, "ZoomOutAfterDelay");
}

void TargetCountBoardScript::ZoomOutTargetCount() {
    Tweens::Size(gameObject(), kRestingSize, kZoomSeconds).SetEase(Ease::OutBack);
    // The resting place is kept as a design position; the tween moves the anchored position,
    // which differs from it by a fixed offset.
    Vec2 home = rect_ ? rect_->anchoredPosition + (initPos.xy() - rect_->DesignCenter()) : initPos.xy();
    // Only the move carries the callback; the size tween runs for the same kZoomSeconds, so one
    // report covers both.
    Tweens::AnchoredPosition(gameObject(), home, kZoomSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete(Action::Bind(this, "OnTargetZoomedOut", &TargetCountBoardScript::OnTargetZoomedOut));
}

void TargetCountBoardScript::OnTargetZoomedOut() {
    if (gameManager) gameManager->OnTargetCountZoomedOut();
}

}  // namespace tt
