/*
 * Sends pointer input at chosen world positions and checks where dragged and following objects
 * stand after each frame. Press, MoveTo and Release convert the point to screen pixels, pass it to
 * Input and run exactly one frame, so each check sees the effect of a single step. DragWithMouse
 * keeps its own record of being held, which can differ from the real pointer; the tests for
 * switching off and for automatic dragging turn on that difference.
 */
#include "EngineFixture.h"
#include "platform/render/Camera.h"
#include "widgets/DragWithMouse.h"
#include "widgets/FollowScript.h"

namespace tt::test {
namespace {

using Direction = DragWithMouse::Direction;

class DragFollowTest : public EngineFixture {
protected:
    static Vec2 Screen(Vec2 world) { return Camera::main()->WorldToScreenPoint({world.x, world.y, 0}); }
    void Press(Vec2 world) {
        Input::PointerDown(Screen(world));
        Frames(1);
    }
    void MoveTo(Vec2 world) {
        Input::PointerMove(Screen(world));
        Frames(1);
    }
    void Release(Vec2 world) {
        Input::PointerUp(Screen(world));
        Frames(1);
    }
    DragWithMouse* Draggable(Vec3 at) {
        GameObject* go = world().Create("wagon");
        go->SetPosition(at);
        return go->AddComponent<DragWithMouse>();
    }
    // x and y went to pixels and back, so they get a small tolerance. z must stay what it was, as
    // dragging and following work in the plane.
    static void ExpectAt(const GameObject* go, Vec3 want, const char* what) {
        Vec3 p = go->position();
        EXPECT_NEAR(p.x, want.x, 1e-4) << what;
        EXPECT_NEAR(p.y, want.y, 1e-4) << what;
        EXPECT_FLOAT_EQ(p.z, want.z) << what;
    }
};

TEST_F(DragFollowTest, APressAnywhereDragsAlongTheAllowedAxes) {
    struct Case {
        Direction constraint;
        bool smooth;
        Vec3 after;  // one frame after a press at (4, 2), from (1, 1, 3), dragSpeed 6
        const char* what;
    };
    // Smoothing covers 6 x 1/60 = 0.1 of the distance in a frame: x goes 0.1 of the 3 from 1 to 4
    // and reaches 1.3, y goes 0.1 of the 1 from 1 to 2 and reaches 1.1.
    const Case cases[] = {
        {Direction::Both, false, {4, 2, 3}, "both"},
        {Direction::Both, true, {4, 2, 3}, "both ignores smoothing"},
        {Direction::Horizontal, false, {4, 1, 3}, "horizontal"},
        {Direction::Vertical, false, {1, 2, 3}, "vertical"},
        {Direction::Horizontal, true, {1 + 0.1f * 3, 1, 3}, "horizontal, 1/60 s x 6 of the way"},
        {Direction::Vertical, true, {1, 1 + 0.1f * 1, 3}, "vertical, 1/60 s x 6 of the way"},
    };
    for (const Case& c : cases) {
        DragWithMouse* drag = Draggable({1, 1, 3});
        drag->dragConstraint = c.constraint;
        drag->isSmoothDrag = c.smooth;
        drag->dragSpeed = 6;
        // The lamp takes the wagon's new x and y plus its offset in the same frame, so (4, 2) puts
        // it at (4.5, 1). It keeps its own z of 7.
        GameObject* lamp = world().Create("lamp");
        lamp->SetPosition({0, 0, 7});
        drag->followObjects = {lamp};
        drag->followObjectOffsets = {{0.5f, -1}};

        Press({4, 2});
        EXPECT_TRUE(drag->IsMouseDown()) << c.what;
        ExpectAt(drag->gameObject(), c.after, c.what);
        ExpectAt(lamp, {c.after.x + 0.5f, c.after.y - 1, 7}, c.what);
        Release({4, 2});
        // A wagon left over would answer the next press as well, since a press anywhere starts a
        // drag.
        world().Destroy(drag->gameObject());
        world().Destroy(lamp);
        Frames(1);
    }
}

TEST_F(DragFollowTest, TheReleaseFrameDoesNotMove) {
    DragWithMouse* drag = Draggable({0, 0, 0});
    GameObject* go = drag->gameObject();
    Press({1, 1});
    MoveTo({2, 1});
    ExpectAt(go, {2, 1, 0}, "follows while held");
    // Let go away from the last held point, so a drag step taken in the release frame would show
    // as a move.
    Release({3, -2});
    EXPECT_FALSE(drag->IsMouseDown());
    ExpectAt(go, {2, 1, 0}, "release frame");
    MoveTo({-3, 0});
    ExpectAt(go, {2, 1, 0}, "not held any more");
}

TEST_F(DragFollowTest, SwitchedOffWhileHeldItKeepsTheHoldUntilItSeesARelease) {
    DragWithMouse* drag = Draggable({0, 0, 0});
    GameObject* go = drag->gameObject();
    Press({1, 1});
    // Despite its name this sets the state and asks nothing.
    drag->IsDragEnabled(false);
    MoveTo({2, 2});
    Release({2, 2});  // unseen while switched off
    // The component handled no input while switched off, so it still counts as held although the
    // pointer is up. That is why the next move drags it without a press.
    EXPECT_TRUE(drag->IsMouseDown());
    ExpectAt(go, {1, 1, 0}, "switched off");

    drag->IsDragEnabled(true);
    MoveTo({-2, 1});
    ExpectAt(go, {-2, 1, 0}, "follows again without a press");
    Release({-1, 0});
    EXPECT_FALSE(drag->IsMouseDown());
}

TEST_F(DragFollowTest, AutoDraggingJumpsToTheHeldPointerAndKeepsGoing) {
    Press({3, 3});  // the press lands elsewhere; then the game hands over the drag
    MoveTo({2, -1});
    // Made after the press, so it never saw one; only StartAutoDragging can begin its hold.
    DragWithMouse* drag = Draggable({-4, 0, 0});
    drag->IsDragEnabled(true);
    drag->StartAutoDragging();
    // No frame runs between the two calls, so the jump has to come from StartAutoDragging itself.
    ExpectAt(drag->gameObject(), {2, -1, 0}, "moved in the same call");
    MoveTo({1, 1});
    ExpectAt(drag->gameObject(), {1, 1, 0}, "still dragging");
    Release({0, 0});
    EXPECT_FALSE(drag->IsMouseDown());
    ExpectAt(drag->gameObject(), {1, 1, 0}, "released");
}

TEST_F(DragFollowTest, FollowScriptTracksTheChosenAxes) {
    struct Case {
        bool x, y, keepOffset;
        Vec3 after;  // follower from (0, 0, 5), target from (2, 3) to (4, 1)
    };
    // Without an offset the follower takes the target's coordinate on each chosen axis. With one
    // it repeats the target's move, (4 - 2, 1 - 3) = (2, -2), from its start at (0, 0). An axis
    // that is off stays at 0 either way.
    const Case cases[] = {
        {true, true, false, {4, 1, 5}},
        {true, false, false, {4, 0, 5}},
        {false, true, false, {0, 1, 5}},
        {true, true, true, {2, -2, 5}},
        {false, false, true, {0, 0, 5}},
    };
    for (const Case& c : cases) {
        GameObject* target = world().Create("car");
        target->SetPosition({2, 3, 0});
        GameObject* go = world().Create("shadow");
        go->SetPosition({0, 0, 5});
        auto* f = go->AddComponent<FollowScript>();
        f->FollowTarget = target;
        f->xFollow = c.x;
        f->yFollow = c.y;
        f->keepOffset = c.keepOffset;
        // Gives the follower time to take its offset while the target is still at (2, 3): (0 - 2,
        // 0 - 3) = (-2, -3). Had the target moved first, the offset would be a different one.
        Frames(2);
        if (c.keepOffset) ExpectAt(go, {0, 0, 5}, "a still target keeps it in place");
        target->SetPosition({4, 1, 0});
        Frames(1);
        ExpectAt(go, c.after, "after the target moved");
        world().Destroy(go);
        world().Destroy(target);
        Frames(1);
    }
}

}  // namespace
}  // namespace tt::test
