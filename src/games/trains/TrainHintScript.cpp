/*
 * Moves a pointing hand over the first round to teach dragging and then the go button. The manager
 * reports arrivals, drags, drops and presses; each report either marks a lesson as learned or
 * picks the next thing to point at. Targets come from comparing each train's wagons with its
 * post's number. The hand is this component's own object, switched on by Slide and Point and off
 * by Hide.
 */
#include "games/trains/TrainHintScript.h"

#include "games/trains/TrafficPost.h"
#include "games/trains/TrainCountManager.h"
#include "games/trains/TrainScript.h"
#include "games/trains/WagonScript.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace tt {
namespace {
// From the go button's centre to where the fingertip rests, a little left and below.
constexpr Vec2 kBelowButtonCentre{-24, -52};
constexpr float kBobHeight = 22, kBobSeconds = 0.45f;

struct Need {
    int have = 0, want = 0;
};

// A missing or leaving train comes back as 0 and 0, so it neither gives nor takes a wagon. The id
// must not be negative.
Need NeedOf(const TrainCountManager& m, int id) {
    const TrainScript* train = m.Train(id);
    const TrafficPost* post = id < static_cast<int>(m.trafficPosts.size()) ? m.trafficPosts[id].get() : nullptr;
    if (!train || !post || train->IsLeaving()) return {};
    return {train->GetNumberOfWagons(), post->Value()};
}

Vec2 WorldToDesign(const GameObject* go) { return Camera::main()->WorldToDesign(go->position().xy()); }
}  // namespace

void TrainHintScript::Awake() { Hide(); }

bool TrainHintScript::FirstRound() const { return manager && manager->currentRound == 0; }

void TrainHintScript::OnTrainsArrived() {
    if (!FirstRound()) return;
    // When no wagon can usefully move, the hand goes on to the go button instead.
    if (!dragLearned_ && ShowDrag()) return;
    if (!goLearned_) ShowGo();
}

void TrainHintScript::OnDragStarted() {
    // Set in any round, but the hand itself only appears in round 0.
    dragLearned_ = true;
    Hide();
}

void TrainHintScript::OnWagonDropped() {
    if (FirstRound() && !goLearned_) ShowGo();
}

// A press before any drag leaves the drag hint up: the child still has that to learn.
void TrainHintScript::OnGoPressed() {
    goLearned_ = true;
    if (pointingAtGo_) Hide();
}

// Finds the first train with too many wagons and the first that lacks one. With wagons 4, 2, 1 and
// numbers 2, 3, 2, it slides from slot 3 of train 0 to slot 2 of train 1.
bool TrainHintScript::ShowDrag() {
    const int trains = static_cast<int>(manager->trainArray.size());
    for (int from = 0; from < trains; ++from) {
        const Need give = NeedOf(*manager, from);
        if (give.have <= give.want) continue;
        for (int to = 0; to < trains; ++to) {
            const Need take = NeedOf(*manager, to);
            TrainScript* target = manager->Train(to);
            // The first test also guards the second: a null target has need 0 and 0, so IsFull is
            // not reached.
            if (take.have >= take.want || target->IsFull()) continue;
            const WagonScript* last = manager->Train(from)->wagons[give.have - 1].get();
            // The wagon count is also the index of the first free slot, and it is in range because
            // the target is not full.
            const WagonScript* free = target->wagons[take.have].get();
            if (!last || !free) continue;
            Slide(WorldToDesign(last->gameObject()), WorldToDesign(free->gameObject()));
            return true;
        }
    }
    return false;
}

// Points at the first visible button whose train matches its number; with none, it hides the hand
// rather than leave it on an old target.
bool TrainHintScript::ShowGo() {
    for (int id = 0; id < static_cast<int>(manager->goButtons.size()); ++id) {
        const Need need = NeedOf(*manager, id);
        GameObject* button = manager->goButtons[id].get();
        if (!button || !button->activeSelf() || need.have != need.want) continue;
        if (auto* rt = button->GetComponent<RectTransform>()) {
            Point(rt->DesignCenter() + kBelowButtonCentre);
            return true;
        }
    }
    Hide();
    return false;
}

void TrainHintScript::Slide(Vec2 from, Vec2 to) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    // The previous motion loops, so it has to be cancelled or both would move the hand.
    Tweens::CancelAll(gameObject());
    gameObject()->SetActive(true);
    pointingAtGo_ = false;
    // The position is the hand's centre, so the fingertip offset comes off: to touch (300, 200),
    // the centre goes to (300, 152).
    rt->anchoredPosition = from - fingertip;
    Tweens::AnchoredPosition(gameObject(), to - fingertip, slideSeconds)
        .SetFrom(Vec3(from - fingertip))
        .SetEase(Ease::InOutSine)
        .SetLoop(LoopMode::Loop);
}

void TrainHintScript::Point(Vec2 at) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    Tweens::CancelAll(gameObject());
    gameObject()->SetActive(true);
    pointingAtGo_ = true;
    const Vec2 rest = at - fingertip;
    // The bob runs from 22 units below the resting point up to it and back.
    rt->anchoredPosition = rest - Vec2{0, kBobHeight};
    Tweens::AnchoredPosition(gameObject(), rest, kBobSeconds)
        .SetFrom(Vec3(rest - Vec2{0, kBobHeight}))
        .SetEase(Ease::InOutSine)
        .SetLoop(LoopMode::PingPong);
}

void TrainHintScript::Hide() {
    pointingAtGo_ = false;
    Tweens::CancelAll(gameObject());
    gameObject()->SetActive(false);
}

}  // namespace tt
