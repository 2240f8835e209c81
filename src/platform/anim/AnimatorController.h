#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace tt {

// The description of a state machine, built in code by scene builders and held by value in
// each Animator, so copies of a template carry it (and its event bindings follow the copy).
//
//   AnimatorController c;
//   c.AddBool("pullbow").AddTrigger("releasebow");
//   c.AddState("idle", idleClip);
//   c.AddState("pull", pullClip);
//   c.AddTransition("idle", "pull").When("pullbow");
//   c.AddAnyStateTransition("burst").When("explode");
//   c.AddTransition("release", "idle").AfterClipEnds();
//
// Parameters and states must exist before a transition names them; a name that does not
// is reported once to the log and makes that transition never fire.
class AnimatorController {
public:
    static constexpr int kAnyState = -1;

    enum class ParameterType { Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        bool defaultValue = false;
    };
    struct Condition {
        int parameter = -1;  // index into parameters, -1 when the name was unknown
        bool value = true;   // triggers: must be set
    };
    struct State {
        std::string name;
        AnimationClip clip;
    };
    struct Transition {
        int from = kAnyState;
        int to = -1;
        std::vector<Condition> conditions;
        bool afterClipEnds = false;
        bool toSelf = false;  // an any-state transition may restart the state it leads to

        Transition& When(const std::string& parameter, bool value = true);
        Transition& AfterClipEnds();
        Transition& CanTransitionToSelf();

    private:
        friend class AnimatorController;
        const AnimatorController* owner_ = nullptr;
    };

    AnimatorController() = default;
    AnimatorController(const AnimatorController& other);
    AnimatorController& operator=(const AnimatorController& other);

    AnimatorController& AddBool(const std::string& name, bool defaultValue = false);
    AnimatorController& AddTrigger(const std::string& name);
    // The first state added is the one an animator starts in, unless SetDefaultState says otherwise.
    int AddState(const std::string& name, AnimationClip clip);
    void SetDefaultState(const std::string& name);
    // The returned reference is for configuring this transition in the same statement.
    Transition& AddTransition(const std::string& from, const std::string& to);
    Transition& AddAnyStateTransition(const std::string& to);

    int StateIndex(const std::string& name) const;
    int ParameterIndex(const std::string& name) const;
    int defaultState() const { return defaultState_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }

private:
    int KnownState(const std::string& name) const;
    Transition& Add(int from, int to);
    void Adopt();

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int defaultState_ = 0;
};

}  // namespace tt
