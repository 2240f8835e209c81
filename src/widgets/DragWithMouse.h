#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace tt {

// Makes its object follow the primary pointer while held, on both axes or one, optionally
// smoothed, and carries other objects along at fixed offsets. A press anywhere starts the
// drag: callers that need a press on the object switch IsDragEnabled or StartAutoDragging.
class DragWithMouse : public Component {
    TT_COMPONENT(DragWithMouse)
public:
    enum class Direction { Both = 0, Horizontal = 1, Vertical = 2 };

    bool isSmoothDrag = false;
    float dragSpeed = 1;  // smoothing rate per second
    Direction dragConstraint = Direction::Both;
    std::vector<Ref<GameObject>> followObjects;
    std::vector<Vec2> followObjectOffsets;  // one per follow object; a missing one counts as zero

    void Update() override;
    void Describe(JsonWriter& out) const override;

    // Properties.
    bool IsDragEnabled() const { return isDragEnabled; }
    void IsDragEnabled(bool enabled) { isDragEnabled = enabled; }
    bool IsMouseDown() const { return isMouseDown; }

    // Takes the drag over from a press that landed elsewhere; moves at once.
    void StartAutoDragging();

private:
    Vec3 Target(Vec3 current, Vec2 pointer) const;
    void MoveFollowers(Vec3 at);

    bool isDragEnabled = true;
    bool isMouseDown = false;
};

}  // namespace tt
