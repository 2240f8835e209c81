#include "widgets/PointingHand.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace tt {
namespace {
bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

// A UI element's centre in design units, a world object's position in world units.
Vec2 CentreOf(const GameObject* go, bool* isUi) {
    const auto* rt = go->GetComponent<RectTransform>();
    *isUi = rt != nullptr;
    return rt ? rt->DesignCenter() : go->position().xy();
}

float Smooth(float t) { return t * t * (3 - 2 * t); }
}  // namespace

void PointingHand::PointAt(GameObject* target) { PointAt(std::vector<GameObject*>{target}); }

void PointingHand::PointAt(const std::vector<GameObject*>& targets) { Begin(targets, false); }

void PointingHand::ShowDrag(GameObject* from, GameObject* to) { Begin({from, to}, true); }

void PointingHand::Begin(const std::vector<GameObject*>& targets, bool drag) {
    if (IsPointing() && drag_ == drag && SameTargets(targets)) return;
    drag_ = drag;
    targets_.assign(targets.begin(), targets.end());
    current_ = NextActive(0);
    if (current_ < 0) {
        Hide();
        return;
    }
    gameObject()->SetActive(true);
    dwell_ = bob_ = 0;
    glide_ = GlideTime();  // a fresh start appears on its target, a change of target glides
    MoveTo(SpotOf(Target()) - Turned(fingertip));
}

void PointingHand::Hide() {
    targets_.clear();
    current_ = -1;
    gameObject()->SetActive(false);
}

GameObject* PointingHand::Target() const {
    return current_ >= 0 && current_ < static_cast<int>(targets_.size()) ? targets_[current_].get() : nullptr;
}

bool PointingHand::IsPointing() const { return gameObject()->activeInHierarchy() && Target(); }

bool PointingHand::SameTargets(const std::vector<GameObject*>& targets) const {
    if (targets.size() != targets_.size()) return false;
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets_[i].get() != targets[i]) return false;
    return true;
}

// The first active target from `from` on, wrapping round; -1 when none is.
int PointingHand::NextActive(int from) const {
    const int n = static_cast<int>(targets_.size());
    for (int k = 0; k < n; ++k) {
        const int i = (from + k) % n;
        if (Shown(targets_[i])) return i;
    }
    return -1;
}

void PointingHand::Update() {
    if (!Follow()) Hide();
}

bool PointingHand::Follow() {
    if (current_ < 0 || !Shown(targets_[current_])) {
        current_ = targets_.empty() ? -1 : NextActive(std::max(current_, 0));
        if (current_ < 0) return false;
    }
    const float dt = GameTime::deltaTime();
    dwell_ += dt;
    bob_ += dt;
    if (dwell_ >= dwellSeconds) {
        dwell_ = 0;
        const int next = NextActive(current_ + 1);
        if (next != current_) {
            glideFrom_ = Here();
            // A drag carries forward only; back at its start it simply appears there again.
            glide_ = drag_ && next < current_ ? GlideTime() : 0;
            bob_ = 0;
            current_ = next;
        }
    }
    Vec2 at = SpotOf(Target()) - Turned(fingertip);
    if (glide_ < GlideTime()) {
        glide_ += dt;
        at = Lerp(glideFrom_, at, Smooth(std::min(1.0f, glide_ / GlideTime())));
    }
    // Out and back once every two bobSeconds, resting on the target at each turn; a drag
    // holds still, so the carry reads as one stroke.
    const float pull = drag_ ? 0 : 0.5f - 0.5f * std::cos(static_cast<float>(std::numbers::pi) * bob_ / bobSeconds);
    MoveTo(at + Turned(bobTravel) * pull);
    return true;
}

Vec2 PointingHand::SpotOf(const GameObject* target) const {
    bool targetUi = false;
    Vec2 p = CentreOf(target, &targetUi);
    const bool handUi = gameObject()->GetComponent<RectTransform>() != nullptr;
    if (targetUi != handUi) {
        const Camera* camera = Camera::main();
        p = handUi ? camera->WorldToDesign(p) : camera->DesignToWorld(p);
    }
    return p + offset;
}

Vec2 PointingHand::Here() const {
    bool isUi = false;
    return CentreOf(gameObject(), &isUi);
}

void PointingHand::MoveTo(Vec2 centre) {
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) {
        // Parents on a canvas are not scaled, so a step in design units is a step of the anchor.
        rt->anchoredPosition += centre - rt->DesignCenter();
        return;
    }
    gameObject()->SetPosition({centre.x, centre.y, gameObject()->position().z});
}

Vec2 PointingHand::Turned(Vec2 v) const {
    const float a = gameObject()->rotation() * static_cast<float>(std::numbers::pi) / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace tt
