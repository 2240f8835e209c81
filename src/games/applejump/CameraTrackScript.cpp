/*
 * Moves the camera sideways and shifts the background layers in proportion to its travel. Start
 * records the camera's x, the marker span and the layers' home positions; Update needs these to
 * turn the camera's place into a ratio for PlaceLayers.
 */
#include "games/applejump/CameraTrackScript.h"

#include <charconv>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace tt {
namespace {

std::string Number(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

}  // namespace

void CameraTrackScript::Start() {
    initXPosValue = gameObject()->position().x;
    // With a marker missing, maxXDiff keeps the value it already had.
    if (leftPos && rightPos) maxXDiff = rightPos->position().x - leftPos->position().x;
    Log::Line("max Diff=" + Number(maxXDiff));
    parallaxInitPos.clear();
    // An empty layer still gets an entry, so one index fits objects, homes and offsets alike.
    for (const Ref<GameObject>& layer : parallaxObjects) parallaxInitPos.push_back(layer ? layer->position() : Vec3{});
}

float CameraTrackScript::ClampedX(float targetX) const {
    float x = targetX;
    if (rightPos && x > rightPos->position().x) x = rightPos->position().x;
    // Checked last, so the left marker wins if the two are crossed.
    if (leftPos && x < leftPos->position().x) x = leftPos->position().x;
    return x;
}

void CameraTrackScript::Update() {
    if (!horizontalOnly) return;
    GameObject* self = gameObject();
    Vec3 at = self->position();
    float x = at.x;
    if (target && target->position().x != at.x) {
        x = ClampedX(target->position().x);
        self->SetPosition({x, at.y, at.z});
    }
    // Markers at one x leave no travel to share out: the layers then stay where they began.
    const float ratio = maxXDiff != 0 ? (x - initXPosValue) / maxXDiff : 0;
    Log::Line("xDiffRatio = " + Number(ratio));
    PlaceLayers(ratio);
}

void CameraTrackScript::PlaceLayers(float ratio) {
    for (size_t i = 0; i < parallaxObjects.size() && i < parallaxInitPos.size(); ++i) {
        GameObject* layer = parallaxObjects[i].get();
        if (!layer) continue;
        // A layer without an offset of its own stays put.
        const float offset = i < parallaxOffsets.size() ? parallaxOffsets[i] : 0;
        const Vec3 home = parallaxInitPos[i];
        // Measured from home, so shifts never add up over frames: an offset of 4 at ratio 0.5 puts
        // the layer 2 left of home.
        layer->SetPosition({home.x - offset * ratio, home.y, home.z});
    }
}

}  // namespace tt
