/*
 * Moves the boy's body to one of two markers and swaps the picture of his head. A face can be set
 * for a limited time, in which case a routine brings back the one before. That return goes through
 * SetEmotion too, so prevEmotion stays current.
 */
#include "games/foodvan/BoyScript.h"

#include <cmath>

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace tt {
namespace {
// The same angle as `to`, at most half a turn away from `from`.
float NearestAngle(float from, float to) {
    // Keeps the turn short across the 0/360 seam. From 350 to 10, d is -340, which becomes 20, so
    // the result is 370 and not a long way back to 10.
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}
}  // namespace

void BoyScript::TweenToZoomPos1() { TweenTo(boyPos1Ref.get()); }
void BoyScript::TweenToZoomPos2() { TweenTo(boyPos2Ref.get()); }

void BoyScript::TweenTo(GameObject* marker) {
    GameObject* body = boyBody.get();
    if (!body || !marker) return;
    Tweens::Move(body, marker->position(), kMoveSeconds).SetEase(Ease::OutBack);
    const Vec3 now = body->localEulerAngles();
    const Vec3 target = marker->eulerAngles();
    Tweens::LocalRotate(body,
                        {NearestAngle(now.x, target.x), NearestAngle(now.y, target.y), NearestAngle(now.z, target.z)},
                        kMoveSeconds);
    // The marker's x scale is used for all three axes, so the body keeps its proportions.
    const float s = marker->localScale().x;
    Tweens::Scale(body, {s, s, s}, kMoveSeconds);
}

void BoyScript::SetEmotion(const std::string& emotion, bool changeToDefaultAfterDelay) {
    // A pending return belongs to the face it was set for; a newer face replaces it.
    const bool returning = faceReturn_ && Routines::IsRunning(faceReturn_);
    // Whether a return was pending has to be read before this stop. If "omg" interrupts "smile"
    // and "pling" follows within three seconds, faceBefore_ stays "smile", so the boy does not
    // fall back to "omg".
    Routines::Stop(faceReturn_);
    faceReturn_ = 0;
    if (changeToDefaultAfterDelay) {
        if (!returning) faceBefore_ = prevEmotion;
        faceReturn_ = Routines::After(this, kFaceSeconds, [this] { ReturnToEarlierFace(); }, "ChangeToDefaultAfterDelay");
    }
    ShowHead(emotion);
    prevEmotion = emotion;
}

void BoyScript::ReturnToEarlierFace() {
    // Cleared first, so that SetEmotion does not take the routine now running for a pending
    // return.
    faceReturn_ = 0;
    SetEmotion(faceBefore_, false);
}

void BoyScript::ShowHead(const std::string& emotion) {
    SpriteRenderer* head = boyHeadSpr.get();
    if (!head) return;
    if (emotion == "confused")
        head->sprite = boyheadConfusion;
    else if (emotion == "omg")
        head->sprite = boyheadOmg;
    else if (emotion == "pling")
        head->sprite = boyheadPling;
    else if (emotion == "smile")
        head->sprite = boyheadSmile;
}

}  // namespace tt
