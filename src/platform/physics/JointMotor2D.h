#pragma once

namespace tt {

// A joint's motor: it drives the joint towards motorSpeed (degrees per second,
// counter-clockwise) with at most maxMotorTorque (newton-metres).
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
};

}  // namespace tt
