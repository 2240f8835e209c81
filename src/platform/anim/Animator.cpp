/*
 * Plays the controller's states on one object. Advance brings the parameter values up to date,
 * enters the default state if none is current, takes at most one transition and then steps the
 * clip, which poses the object and fires events. Play and transitions both end in Enter, which
 * restarts time and poses at once. Parameter values are matched to the controller's parameters by
 * index, and state_ stays negative until a state is entered.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace tt {
namespace {
// CurrentStateName returns a reference, so the result for no state needs an object that outlives
// the call.
const std::string kNoState;
}

void Animator::Awake() { EnterDefaultIfIdle(); }

void Animator::Describe(JsonWriter& out) const { out.Field("animatorState", CurrentStateName()); }

// Parameters added to the controller after the animator was set up get their defaults.
void Animator::SyncParameters() const {
    const auto& params = controller.parameters();
    // Only the missing tail is appended, so values already set survive when the controller gains
    // parameters.
    for (size_t i = values_.size(); i < params.size(); ++i) values_.push_back(params[i].defaultValue);
}

// Gives the index into values_, or -1 after a warning when the name is unknown or belongs to a
// parameter of another type. Syncing first guarantees that values_ has an entry at the returned
// index.
int Animator::Parameter(const std::string& name, AnimatorController::ParameterType type, const char* what) const {
    SyncParameters();
    int index = controller.ParameterIndex(name);
    if (index < 0 || controller.parameters()[index].type != type) {
        WarnOnce(std::string(what) + " \"" + name + "\"");
        return -1;
    }
    return index;
}

void Animator::WarnOnce(const std::string& what) const {
    auto& warned = warned_.value;
    // The message itself is the key, so each different missing name is reported once by this
    // animator.
    if (std::find(warned.begin(), warned.end(), what) != warned.end()) return;
    warned.push_back(what);
    GameObject* go = gameObject();
    Log::Warning("animator on \"" + (go ? go->Path() : std::string("?")) + "\" has no " + what);
}

void Animator::SetBool(const std::string& name, bool value) {
    int i = Parameter(name, AnimatorController::ParameterType::Bool, "bool");
    if (i >= 0) values_[i] = value;
}

bool Animator::GetBool(const std::string& name) const {
    int i = Parameter(name, AnimatorController::ParameterType::Bool, "bool");
    return i >= 0 && values_[i];
}

void Animator::SetTrigger(const std::string& name) {
    int i = Parameter(name, AnimatorController::ParameterType::Trigger, "trigger");
    if (i >= 0) values_[i] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    int i = Parameter(name, AnimatorController::ParameterType::Trigger, "trigger");
    if (i >= 0) values_[i] = false;
}

void Animator::Play(const std::string& stateName) {
    int index = controller.StateIndex(stateName);
    if (index < 0) {
        WarnOnce("state \"" + stateName + "\"");
        return;
    }
    Enter(index);
}

void Animator::Play(int stateIndex) {
    if (stateIndex < 0 || stateIndex >= static_cast<int>(controller.states().size())) {
        WarnOnce("state number " + std::to_string(stateIndex));
        return;
    }
    Enter(stateIndex);
}

const std::string& Animator::CurrentStateName() const {
    return state_ >= 0 && state_ < static_cast<int>(controller.states().size()) ? controller.states()[state_].name
                                                                                 : kNoState;
}

// Needs a valid state_; callers get here only after a state has been entered.
const AnimationClip& Animator::Clip() const { return controller.states()[state_].clip; }

void Animator::EnterDefaultIfIdle() {
    if (state_ >= 0 || controller.states().empty()) return;
    // An out-of-range default is pulled to the nearest state: with three states, 5 becomes 2.
    Enter(std::clamp(controller.defaultState(), 0, static_cast<int>(controller.states().size()) - 1));
}

void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    freshPass_ = true;
    // Counted even when the same state is entered again, which comparing state_ alone would not
    // reveal to Step.
    ++entries_;
    ApplyPose();
}

void Animator::Advance(float dt) {
    SyncParameters();
    EnterDefaultIfIdle();
    if (state_ < 0) return;
    // Taken before the step, so a newly entered state already advances by this frame's dt.
    TakeTransition();
    Step(dt);
}

bool Animator::TakeTransition() {
    const auto& all = controller.transitions();
    auto take = [&](const Transition& t) {
        // Triggers are cleared only once the whole transition holds; one that fails on another
        // condition leaves its triggers set for later frames.
        if (!Holds(t)) return false;
        for (const auto& c : t.conditions)
            if (controller.parameters()[c.parameter].type == AnimatorController::ParameterType::Trigger)
                values_[c.parameter] = false;
        Enter(t.to);
        return true;
    };
    // Without toSelf, an any-state transition is skipped while its target is playing; otherwise a
    // bool that stays true would restart the clip every frame.
    for (const Transition& t : all)
        if (t.from == AnimatorController::kAnyState && (t.to != state_ || t.toSelf) && take(t)) return true;
    for (const Transition& t : all)
        if (t.from == state_ && take(t)) return true;
    return false;
}

// All conditions must hold, and a transition with none holds at once. An unknown target or
// parameter keeps it from ever being taken. A trigger only has to be set; the condition's value
// matters for bools alone.
bool Animator::Holds(const Transition& t) const {
    if (t.to < 0 || t.to >= static_cast<int>(controller.states().size())) return false;
    if (t.afterClipEnds && !ClipFinished()) return false;
    for (const auto& c : t.conditions) {
        if (c.parameter < 0) return false;
        bool set = values_[c.parameter] != 0;
        if (controller.parameters()[c.parameter].type == AnimatorController::ParameterType::Trigger ? !set
                                                                                                   : set != c.value)
            return false;
    }
    return true;
}

// time_ is not wrapped for looping clips, so for them this turns true after the first pass and
// stays true.
bool Animator::ClipFinished() const { return time_ >= Clip().length(); }

void Animator::Step(float dt) {
    const AnimationClip& clip = Clip();
    const double from = time_;
    double to = time_ + std::max(0.f, dt);
    // Once time rests at the end, from equals to and the window is empty, so an event at the very
    // end is not fired again.
    if (!clip.Loops()) to = std::min<double>(to, clip.length());
    const bool fromIncluded = freshPass_;
    time_ = to;
    freshPass_ = false;
    // Time and pose are updated before any event runs, so an action sees the object as it stands
    // after the step.
    ApplyPose();
    const uint64_t entry = entries_;
    for (const AnimationClip::Event* e : clip.EventsBetween(from, to, fromIncluded)) {
        e->action.Invoke();
        // The remaining events belong to the state that was left, so they are dropped.
        if (entries_ != entry) return;  // the event played another state
    }
}

void Animator::ApplyPose() {
    GameObject* go = gameObject();
    if (!go) return;
    const AnimationClip& clip = Clip();
    float t = clip.LocalTime(time_);
    // A clip without sprite, scale or rotation keys leaves that property as it was; only the
    // offset is always applied.
    if (const std::string* sprite = clip.SpriteAt(t)) ApplySprite(*sprite);
    if (auto s = clip.ScaleAt(t)) go->SetLocalScale(*s);
    if (auto r = clip.RotationAt(t)) go->SetLocalRotation(*r);
    ApplyOffset(clip.OffsetAt(t));
}

void Animator::ApplySprite(const std::string& sprite) {
    GameObject* go = gameObject();
    // A SpriteRenderer takes precedence; the Image is used only when there is none.
    if (auto* sr = go->GetComponent<SpriteRenderer>()) {
        if (sr->sprite != sprite) sr->sprite = sprite;
    } else if (auto* image = go->GetComponent<Image>()) {
        if (image->sprite != sprite) image->sprite = sprite;
    }
}

// Offsets move the object relative to wherever the game put it; a clip without offset keys
// brings it back to that rest position.
void Animator::ApplyOffset(Vec3 offset) {
    if (offset == appliedOffset_) return;
    GameObject* go = gameObject();
    // Only the change in offset is added, so moves made by the game are kept: at x = 12 with 2
    // applied, a new offset of 5 gives 15, and the rest position stays 10.
    go->SetLocalPosition(go->localPosition() + offset - appliedOffset_);
    appliedOffset_ = offset;
}

}  // namespace tt
