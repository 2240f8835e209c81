/*
 * Moves a tall content rectangle up and down inside this object's own rectangle. Three things can
 * move it: a tween started by ScrollBy, the finger in Drag, and leftover speed in Coast. Each new
 * press or page step cancels what ran before, so they don't pull against each other. Update runs
 * input first, then sets the buttons and switches rows on or off from the resulting position.
 */
#include "scenes/dev/GalleryBoard.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/anim/Tweens.h"
#include "platform/ui/UISystem.h"

namespace tt {
namespace {
constexpr float kScrollSeconds = 0.35f;
constexpr float kFriction = 5;         // per second, for the coast after a swipe
constexpr float kSlowestCoast = 30;    // design units per second
constexpr float kNearby = 200;         // design units beyond the view kept switched on
}  // namespace

float GalleryBoard::Scroll() const { return content ? content->anchoredPosition.y : 0.f; }

float GalleryBoard::MaxScroll() const {
    auto* view = gameObject()->GetComponent<RectTransform>();
    if (!content || !view) return 0;
    // Content shorter than the view gives 0, which pins it to the top.
    return std::max(0.f, content->sizeDelta.y - view->LocalRect().Size().y);
}

void GalleryBoard::SetScroll(float y) {
    if (content) content->anchoredPosition.y = std::clamp(y, 0.f, MaxScroll());
}

void GalleryBoard::ScrollBy(float delta) {
    if (!content) return;
    GameObject* go = content->gameObject();
    // Pressed again while moving: carry on from where the last press was heading.
    float from = Tweens::IsTweening(go) ? target_.value : Scroll();
    // Two quick steps of 480 from 100 aim at 580 and then 1060, if the board is that long. The
    // speed is cleared below so that Coast doesn't move the content during the tween.
    target_ = std::clamp(from + delta, 0.f, MaxScroll());
    Tweens::CancelAll(go);
    velocity_ = 0.f;
    Tweens::AnchoredPosition(go, {content->anchoredPosition.x, target_}, kScrollSeconds);
}

void GalleryBoard::ScrollUp() { ScrollBy(-pageStep); }
void GalleryBoard::ScrollDown() { ScrollBy(pageStep); }

void GalleryBoard::Drag() {
    float y = Screen::ScreenToDesign(Input::mousePosition()).y;
    if (Input::GetMouseButtonDown()) {
        auto* view = gameObject()->GetComponent<RectTransform>();
        Vec2 p = Screen::ScreenToDesign(Input::mousePosition());
        GameObject* hit = UISystem::HitTest(p);
        // A press that lands on a button, or on anything inside one, stays a button press and
        // never starts a drag.
        dragging_ = view && view->ContainsDesignPoint(p) && !(hit && hit->GetComponentInParent<Button>());
        if (dragging_) {
            Tweens::CancelAll(content->gameObject());
            velocity_ = 0.f;
            lastY_ = y;
        }
    }
    if (!dragging_) return;
    float dy = y - lastY_;
    lastY_ = y;
    // Content follows the finger: dragging up shows what lies further down.
    SetScroll(Scroll() + dy);
    float dt = GameTime::deltaTime();
    // A running average of the finger's speed. Holding still halves it every frame, 800 falling to
    // 25 in five frames, so a pause before letting go leaves no coast. A frame with no elapsed
    // time is skipped to avoid dividing by zero.
    if (dt > 0) velocity_ = 0.5f * velocity_ + 0.5f * dy / dt;
    if (!Input::GetMouseButton()) dragging_ = false;
}

void GalleryBoard::Coast() {
    if (dragging_ || std::fabs(velocity_) < kSlowestCoast) {
        if (!dragging_) velocity_ = 0.f;
        return;
    }
    float dt = GameTime::deltaTime();
    SetScroll(Scroll() + velocity_ * dt);
    // Exponential decay slows the coast alike at any frame rate: after 0.2 seconds about 37
    // percent of the speed is left.
    velocity_ = velocity_ * std::exp(-kFriction * dt);
    if (Scroll() <= 0 || Scroll() >= MaxScroll()) velocity_ = 0.f;
}

void GalleryBoard::RefreshButtons() {
    // Half a unit of slack, so a position a hair off the end still counts as the end.
    if (upButton) upButton->interactable = Scroll() > 0.5f;
    if (downButton) downButton->interactable = Scroll() < MaxScroll() - 0.5f;
}

void GalleryBoard::ShowOnlyNearby() {
    auto* view = gameObject()->GetComponent<RectTransform>();
    if (!view) return;
    // Children hang from the content's top edge: their anchored y is minus their depth.
    const float top = Scroll() - kNearby, bottom = Scroll() + view->LocalRect().Size().y + kNearby;
    for (GameObject* child : content->gameObject()->Children()) {
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        float y = -rt->anchoredPosition.y;
        // Overlap test. With the scroll at 1000 and a view 600 high, the range is 800 to 1800: a
        // row 172 high at depth 700 ends at 872 and stays on, one at depth 600 ends at 772 and
        // goes off.
        bool nearby = y < bottom && y + rt->sizeDelta.y > top;
        if (child->activeSelf() != nearby) child->SetActive(nearby);
    }
}

void GalleryBoard::Update() {
    if (!content) return;
    if (Input::GetKeyDown(Key::Up)) ScrollUp();
    if (Input::GetKeyDown(Key::Down)) ScrollDown();
    Drag();
    Coast();
    RefreshButtons();
    ShowOnlyNearby();
}

}  // namespace tt
