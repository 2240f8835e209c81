#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

namespace tt {

class TrainCountManager;

// The pointing hand of the first round: it slides from a train with a wagon too many to a
// train that needs one until the child first drags a wagon, and points at the go button of
// a train that is right until the child first presses go. A UI image on the canvas.
class TrainHintScript : public Component {
    TT_COMPONENT(TrainHintScript)
public:
    Ref<TrainCountManager> manager;
    Vec2 fingertip{0, 48};  // from the hand's centre to its fingertip, design units
    float slideSeconds = 1.4f;

    void Awake() override;

    void OnTrainsArrived();
    void OnDragStarted();
    void OnWagonDropped();
    void OnGoPressed();

    bool DragLearned() const { return dragLearned_; }
    bool GoLearned() const { return goLearned_; }

private:
    bool FirstRound() const;
    bool ShowDrag();
    bool ShowGo();
    void Slide(Vec2 from, Vec2 to);
    void Point(Vec2 at);
    void Hide();

    bool dragLearned_ = false;
    bool goLearned_ = false;
    bool pointingAtGo_ = false;
};

}  // namespace tt
