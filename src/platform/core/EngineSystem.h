#pragma once

namespace tt {

// A subsystem that takes part in the frame. The engine calls each phase at its place in the
// frame (see Engine::Frame), on every installed system in the order they were installed. A
// system resets its room's process-wide state when it is installed, so a new engine starts
// clean without anyone calling a reset by hand.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual const char* Name() const = 0;
    virtual void PointerPhase() {}  // UI takes the frame's pointer before anything else
    virtual void PhysicsPhase(float dt) {}
    virtual void TweenPhase(float dt) {}
    virtual void AnimationPhase(float dt) {}
    virtual void EndFrame(float dt) {}  // after the scene change, before drawing
    virtual void InputPhase() {}        // after drawing: this frame's input is used up
    virtual void OnSceneCleared() {}
};

}  // namespace tt
