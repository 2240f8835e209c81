#include "PhysicsFixture.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/WheelJoint2D.h"

namespace tt::test {
namespace {

class JointTest : public PhysicsFixture {
protected:
    struct Car {
        GameObject* chassis;
        Rigidbody2D* frontWheel;
        Rigidbody2D* backWheel;
    };
    // A chassis on two wheels, each held by a joint on the chassis, standing on flat ground.
    template <class JointT>
    Car BuildCar() {
        GameObject* ground = Box("Ground", {0, -0.25f}, {60, 0.5f});
        ground->GetComponent<BoxCollider2D>()->sharedMaterial = PhysicsMaterial2D{1, 0};
        GameObject* chassis = Box("Chassis", {0, 0.8f}, {2, 0.4f}, RigidbodyType2D::Dynamic);
        Car car{chassis, Wheel("FrontWheel", {0.8f, 0.4f}), Wheel("BackWheel", {-0.8f, 0.4f})};
        for (Rigidbody2D* wheel : {car.frontWheel, car.backWheel}) {
            auto* joint = chassis->AddComponent<JointT>();
            joint->connectedBody = wheel;
            joint->anchor = wheel->gameObject()->position().xy() - chassis->position().xy();
        }
        return car;
    }
    Rigidbody2D* Wheel(const std::string& name, Vec2 at) {
        GameObject* wheel = Ball(name, at, 0.4f);
        wheel->GetComponent<CircleCollider2D>()->sharedMaterial = PhysicsMaterial2D{1, 0};
        return wheel->GetComponent<Rigidbody2D>();
    }
    // Holds `torque` on the front wheel for two seconds; how far did the chassis go?
    float Drive(const Car& car, float torque) {
        Frames(60);  // settle on the ground
        float start = car.chassis->position().x;
        for (int i = 0; i < 120; ++i) {
            car.frontWheel->AddTorque(torque);
            Frames(1);
        }
        return car.chassis->position().x - start;
    }
};

// Clockwise torque (negative) on the front wheel rolls the car forward, to +x; the joints
// keep the wheels under the chassis.
TEST_F(JointTest, TorqueOnTheFrontWheelDrivesTheCar) {
    for (float torque : {-4.f, 4.f}) {
        SCOPED_TRACE(torque);
        for (bool wheelJoints : {true, false}) {
            SCOPED_TRACE(wheelJoints ? "wheel joints" : "hinge joints");
            Car car = wheelJoints ? BuildCar<WheelJoint2D>() : BuildCar<HingeJoint2D>();
            float moved = Drive(car, torque);
            EXPECT_GT(torque < 0 ? moved : -moved, 1.f);
            Vec2 gap = car.frontWheel->gameObject()->position().xy() - car.chassis->position().xy();
            EXPECT_NEAR(gap.Length(), Vec2(0.8f, -0.4f).Length(), 0.15f);
            for (GameObject* root : world().Roots()) world().Destroy(root);
            Frames(1);
        }
    }
}

TEST_F(JointTest, JointWithoutAConnectedBodyHoldsToTheWorldAndDiesWithItsPartner) {
    GameObject* bob = Ball("Bob", {2, 0}, 0.2f);
    auto* pin = bob->AddComponent<HingeJoint2D>();
    pin->anchor = {-2, 0};  // the pivot at the world origin
    Frames(60);
    EXPECT_NEAR(bob->position().xy().Length(), 2, 0.02f);
    EXPECT_LT(bob->position().y, -1);

    // A joint to a body that is destroyed goes with it and lets its own body go.
    Car car = BuildCar<WheelJoint2D>();
    world().Destroy(car.frontWheel->gameObject());
    Frames(120);
    EXPECT_NEAR(car.chassis->position().y, 0.8f, 0.5f);
    EXPECT_EQ(world().Find("FrontWheel"), nullptr);
}

}  // namespace
}  // namespace tt::test
