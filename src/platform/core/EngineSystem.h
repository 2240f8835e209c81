#pragma once

namespace tt {

// A subsystem that takes part in the frame (physics, animation, audio). Systems are called
// in the order of the frame: physics before frame updates, animation after tweens, and
// EndFrame after the scene change, before drawing.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual const char* Name() const = 0;
    virtual void PhysicsPhase(float dt) {}
    virtual void AnimationPhase(float dt) {}
    virtual void EndFrame(float dt) {}
    virtual void OnSceneCleared() {}
};

}  // namespace tt
