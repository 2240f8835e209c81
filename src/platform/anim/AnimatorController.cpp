/*
 * Stores the parameters, states and transitions that an animator plays, and resolves names to
 * indices while they are being built. Parameters and states therefore have to be added before a
 * transition names them. An unknown name is logged and kept as a negative index, so building goes
 * on. Each transition points back to its controller for parameter lookups, which is why copying
 * has to renew those pointers.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/core/Log.h"

namespace tt {

AnimatorController::AnimatorController(const AnimatorController& other)
    : parameters_(other.parameters_),
      states_(other.states_),
      transitions_(other.transitions_),
      defaultState_(other.defaultState_) {
    // The copied transitions still point to the other controller, so a later When would look up
    // names there, or in an object already gone.
    Adopt();
}

AnimatorController& AnimatorController::operator=(const AnimatorController& other) {
    if (this == &other) return *this;
    parameters_ = other.parameters_;
    states_ = other.states_;
    transitions_ = other.transitions_;
    defaultState_ = other.defaultState_;
    Adopt();
    return *this;
}

// Transitions look their parameter names up in the controller that holds them.
void AnimatorController::Adopt() {
    for (Transition& t : transitions_) t.owner_ = this;
}

AnimatorController::Transition& AnimatorController::Transition::When(const std::string& parameter, bool value) {
    int index = owner_ ? owner_->ParameterIndex(parameter) : -1;
    if (index < 0) Log::Error("animator: a transition names the unknown parameter \"" + parameter + "\"");
    // The condition is stored even with index -1, which keeps the transition from being taken;
    // dropping it would let the transition fire with one condition fewer.
    conditions.push_back({index, value});
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::AfterClipEnds() {
    afterClipEnds = true;
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::CanTransitionToSelf() {
    toSelf = true;
    return *this;
}

AnimatorController& AnimatorController::AddBool(const std::string& name, bool defaultValue) {
    parameters_.push_back({name, ParameterType::Bool, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(const std::string& name) {
    parameters_.push_back({name, ParameterType::Trigger, false});
    return *this;
}

int AnimatorController::AddState(const std::string& name, AnimationClip clip) {
    states_.push_back({name, std::move(clip)});
    // The index is the state's position, and transitions store it.
    return static_cast<int>(states_.size()) - 1;
}

void AnimatorController::SetDefaultState(const std::string& name) {
    int index = KnownState(name);
    // An unknown name leaves the earlier default in place.
    if (index >= 0) defaultState_ = index;
}

AnimatorController::Transition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
    int source = KnownState(from);
    // An unknown source state must not turn the transition into an any-state one.
    return Add(source < 0 ? -2 : source, KnownState(to));
}

AnimatorController::Transition& AnimatorController::AddAnyStateTransition(const std::string& to) {
    return Add(kAnyState, KnownState(to));
}

AnimatorController::Transition& AnimatorController::Add(int from, int to) {
    Transition t;
    t.from = from;
    t.to = to;
    t.owner_ = this;
    transitions_.push_back(std::move(t));
    // The reference points into transitions_, and adding another transition may move the elements,
    // so conditions should be chained on right away.
    return transitions_.back();
}

int AnimatorController::KnownState(const std::string& name) const {
    int index = StateIndex(name);
    if (index < 0) Log::Error("animator: no state named \"" + name + "\"");
    return index;
}

// The first match wins, so a later state with the same name can be reached only by its index.
int AnimatorController::StateIndex(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace tt
