#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Transient.h"
#include "platform/math/Vec3.h"

namespace tt {

// Runs an AnimatorController on its object: bool parameters and triggers, the current
// state's clip posed on the object's SpriteRenderer (or Image) and transform, transitions
// and clip events. Advanced by the AnimationSystem after the tweens of each frame, only
// while its object is active.
//
// Each frame: the first transition whose conditions hold is taken (any-state transitions
// first, then those of the current state, in the order they were added) and the triggers it
// tested are consumed; then the state's time advances, the pose is applied and the events
// passed on the way are called, each once per pass of the clip.
class Animator : public Component {
    TT_COMPONENT(Animator)
public:
    AnimatorController controller;

    void Awake() override;
    void Describe(JsonWriter& out) const override;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Enter a state from its beginning, whichever state is playing (itself included).
    void Play(const std::string& stateName);
    void Play(int stateIndex);

    int CurrentState() const { return state_; }
    const std::string& CurrentStateName() const;
    double StateTime() const { return time_; }

    void Advance(float dt);

private:
    using Transition = AnimatorController::Transition;
    void SyncParameters() const;
    int Parameter(const std::string& name, AnimatorController::ParameterType type, const char* what) const;
    void WarnOnce(const std::string& what) const;
    void EnterDefaultIfIdle();
    void Enter(int state);
    bool TakeTransition();
    bool Holds(const Transition& t) const;
    bool ClipFinished() const;
    void Step(float dt);
    void ApplyPose();
    void ApplySprite(const std::string& sprite);
    void ApplyOffset(Vec3 offset);
    const AnimationClip& Clip() const;

    mutable std::vector<char> values_;  // one per controller parameter
    int state_ = -1;
    double time_ = 0;
    bool freshPass_ = true;  // the next step also fires events at the very start
    uint64_t entries_ = 0;   // lets event firing notice a state change made by an event
    Vec3 appliedOffset_;
    mutable Transient<std::vector<std::string>> warned_;  // games may set a missing bool every frame
};

}  // namespace tt
