/*
 * Each frame turns the pointer state into a drag flag, works out the next position under the axis
 * constraint, and moves the object and then its followers. The flag is set by a press or by
 * StartAutoDragging and cleared by the release.
 */
#include "widgets/DragWithMouse.h"

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/input/Input.h"
#include "platform/core/JsonWriter.h"
#include "widgets/PointerWorld.h"

namespace tt {

void DragWithMouse::Describe(JsonWriter& out) const {
    out.Field("dragEnabled", isDragEnabled);
    out.Field("mouseDown", isMouseDown);
}

void DragWithMouse::StartAutoDragging() {
    isMouseDown = true;
    // Run at once so the object reaches the pointer in this very frame; with dragging disabled
    // only the flag is set.
    Update();
}

void DragWithMouse::Update() {
    if (!isDragEnabled) return;
    Vec2 pointer = PointerWorld::Position().xy();
    if (Input::GetMouseButtonDown(0)) {
        // Falls through to the move, so the press frame already follows the pointer.
        isMouseDown = true;
    } else if (Input::GetMouseButtonUp(0)) {
        isMouseDown = false;
        return;  // the release frame does not move
    } else if (!isMouseDown) {
        return;
    }
    Vec3 next = Target(gameObject()->position(), pointer);
    gameObject()->SetPosition(next);
    MoveFollowers(next);
}

Vec3 DragWithMouse::Target(Vec3 at, Vec2 p) const {
    // The share of the remaining gap covered this frame: a speed of 5 at 0.02 seconds gives 0.1,
    // so from x 0 towards 10 the object moves to 1.
    const float k = GameTime::deltaTime() * dragSpeed;
    switch (dragConstraint) {
        case Direction::Horizontal:
            return {isSmoothDrag ? at.x + k * (p.x - at.x) : p.x, at.y, at.z};
        case Direction::Vertical:
            return {at.x, isSmoothDrag ? at.y + k * (p.y - at.y) : p.y, at.z};
        case Direction::Both:
            break;
    }
    return {p.x, p.y, at.z};
}

void DragWithMouse::MoveFollowers(Vec3 at) {
    for (size_t i = 0; i < followObjects.size(); ++i) {
        GameObject* follower = followObjects[i].get();
        if (!follower) continue;
        Vec2 offset = i < followObjectOffsets.size() ? followObjectOffsets[i] : Vec2{};
        // Followers take the new x and y but keep their own z, so their depth does not change.
        follower->SetPosition({at.x + offset.x, at.y + offset.y, follower->position().z});
    }
}

}  // namespace tt
