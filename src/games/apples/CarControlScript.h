#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class AudioClip;
class Rigidbody2D;

// A toy car driven with two held buttons: torque on the front wheel while one is held, and
// the engine puttering along.
class CarControlScript : public Component {
    TT_COMPONENT(CarControlScript)
public:
    bool isInputEnabled = true;
    Ref<Rigidbody2D> frontWheelRB;
    Ref<Rigidbody2D> backWheelRB;
    float maxRotationSpeed = 1;
    bool isMoving = false;
    bool isMoveFWD = false;
    const AudioClip* engineSFX = nullptr;
    float sfxTimer = 0;
    float sfxTimeThreshold = 0.12f;

    bool IsInputEnabled() const { return isInputEnabled; }
    void IsInputEnabled(bool enabled) { isInputEnabled = enabled; }

    void ForwardDown();
    void BackwardDown();
    void OnButtonUp();

    void Update() override;
};

}  // namespace tt
