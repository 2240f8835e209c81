#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

namespace tt {

class GameObject;

// A pointing hand that shows a first-time player the next thing to touch. Its fingertip rests
// on the target and it bobs gently there; given several targets it glides from one to the next.
// The hand and its targets may each be a UI element or a world object. It is shown while it
// points at something active and hides itself once nothing it points at is active.
//
//   hand->PointAt({upButton, downButton});   // the game decides what comes next
//   hand->ShowDrag(wagon, train);            // carries from one to the other, again and again
//   hand->Hide();
class PointingHand : public Component {
    TT_COMPONENT(PointingHand)
public:
    // In the hand's own units (design units on a canvas, world units in the world), before
    // the hand's rotation: from its centre to its fingertip, and how far a bob pulls it back.
    Vec2 fingertip{0, 48};
    Vec2 bobTravel{0, -20};
    // From a target's centre to the spot the fingertip rests on, in the hand's units.
    Vec2 offset{0, 0};
    float bobSeconds = 0.45f;    // one way; slow enough never to flash
    float dwellSeconds = 1.4f;   // on each of several targets
    float glideSeconds = 0.35f;  // from one target to the next
    float dragSeconds = 1.2f;    // the carry of ShowDrag

    void Update() override;

    // Starts pointing; the same targets again leave the hand where it is in its cycle.
    void PointAt(GameObject* target);
    void PointAt(const std::vector<GameObject*>& targets);
    // Rests on `from`, carries over to `to`, rests there, and starts again at `from`.
    void ShowDrag(GameObject* from, GameObject* to);
    void Hide();

    // The target the hand is on now, or null while hidden.
    GameObject* Target() const;
    bool IsPointing() const;

private:
    bool SameTargets(const std::vector<GameObject*>& targets) const;
    int NextActive(int from) const;
    bool Follow();
    Vec2 SpotOf(const GameObject* target) const;
    Vec2 Here() const;
    void MoveTo(Vec2 centre);
    Vec2 Turned(Vec2 v) const;
    float GlideTime() const { return drag_ ? dragSeconds : glideSeconds; }

    void Begin(const std::vector<GameObject*>& targets, bool drag);

    std::vector<Ref<GameObject>> targets_;
    bool drag_ = false;
    int current_ = -1;
    float dwell_ = 0;
    float glide_ = 0;
    float bob_ = 0;
    Vec2 glideFrom_;
};

}  // namespace tt
