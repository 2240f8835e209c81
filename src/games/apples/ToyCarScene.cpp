/*
 * Builds the whole driving scene in code: the landscape first, then the flowers, then the car,
 * whose control script is handed on to the buttons that call it. GroundY is the single source of
 * road height: the ground collider, the trees and the flowers take their y from it, so they move
 * together when the curve changes. Body and wheels carry one tag, and the flowers' triggers look
 * for it.
 */
#include "games/apples/ToyCarScene.h"

#include <array>
#include <cmath>
#include <string>

#include "app/ReturnToPreviousScene.h"
#include "app/UiFactory.h"
#include "audio/SoundManager.h"
#include "games/apples/CarControlScript.h"
#include "platform/anim/SceneTween.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/ui/Button.h"
#include "widgets/RevealOnEnter.h"
#include "widgets/TweenOnShow.h"

namespace tt {
namespace {
using UI = UiFactory;

// --- the landscape, world units
constexpr float kRoadY = -1.6f;       // the flat middle
constexpr float kFlatHalf = 4.0f;     // where the hills begin
constexpr float kHillRise = 1.3f;     // at the screen's edge
// The rise is complete this far past the flat part: at x = 4.0 + 4.9 = 8.9 the road is at -1.6 +
// 1.3 = -0.3.
constexpr float kHillRun = 4.9f;
constexpr float kEdge = 9.2f;         // the ground's ends, just off screen
constexpr float kProfileStep = 0.25f;
constexpr float kGroundBottom = -5.5f;

// --- the car, at scale 1; its wheels' centres in the body's space
constexpr Vec3 kCarStart{0, -0.62f, 0};
// The back wheel mirrors the x. At the start a wheel's lowest point is -0.62 - 0.45 - 0.42 =
// -1.49, so the car drops 0.11 onto the road at -1.6.
constexpr Vec2 kWheelOffset{0.95f, -0.45f};
constexpr float kWheelRadius = 0.42f;
constexpr float kWheelSpriteScale = 0.94f;  // the 0.9-unit wheel sprite to the radius
// Torque per second of holding: enough to climb the hills part of the way, gentle enough
// for a child to stop where a flower is.
constexpr float kDriveTorque = 190;
constexpr float kRollingResistance = 0.35f;  // newton-metres per wheel
constexpr const char* kCarTag = "Car";

// --- flowers along the road
constexpr std::array<float, 4> kFlowerX{-5.8f, -2.8f, 2.8f, 5.8f};
// Runs parallel to kFlowerX and kBloomSprites: one index picks place, name and picture, so a new
// flower needs an entry in all three.
constexpr std::array<const char*, 4> kFlowerNames{"FlowerLeft2", "FlowerLeft1", "FlowerRight1", "FlowerRight2"};
constexpr std::array<const char*, 4> kBloomSprites{"apples/flower_pink", "apples/flower_yellow", "apples/flower_yellow",
                                                   "apples/flower_pink"};

void Loop(GameObject* go, const std::string& id, TweenKind kind, Vec3 to, float seconds) {
    SceneTween* t = SceneTween::Add(go, id, kind, to, seconds);
    t->loop = LoopMode::PingPong;
    t->ease = Ease::InOutSine;
    t->playOnStart = true;
}

// --- the world

void BuildLandscape() {
    World& w = World::Current();
    UI::Camera(Color::Rgb(0x8fd3ff));
    UI::WorldSprite("ToyCarBackground", "apples/toycar_background", {0, 0, 0});
    // The clouds take 10 and 13 seconds per pass, so they drift out of step with each other.
    GameObject* cloud = UI::WorldSprite("CloudLeft", "widgets/cloud_2", {-3.5f, 3.6f, 0}, 0.55f, "Far", 0);
    Loop(cloud, "drift", TweenKind::LocalMove, {-2.3f, 3.6f, 0}, 10);
    GameObject* small = UI::WorldSprite("CloudRight", "widgets/cloud_1", {3.2f, 2.6f, 0}, 0.4f, "Far", 0);
    Loop(small, "drift", TweenKind::LocalMove, {4.2f, 2.7f, 0}, 13);
    // The sprite spans x -9.2..9.2 and y -5.2..0 (see tools/artgen/apples.py).
    UI::WorldSprite("Road", "apples/toycar_ground", {0, -2.6f, 0}, 1, "Default", 5);

    GameObject* ground = w.Create("Ground");
    ground->tag = "ground";
    auto* shape = ground->AddComponent<PolygonCollider2D>();
    shape->sharedMaterial = PhysicsMaterial2D{0.9f, 0};
    // The outline follows the road from left to right, then returns along the bottom through the
    // two corners below. The points must stay in this order, or the polygon's edges would cross.
    for (float x = -kEdge; x <= kEdge + 1e-3f; x += kProfileStep) shape->points.push_back({x, ToyCarScene::GroundY(x)});
    shape->points.push_back({kEdge, kGroundBottom});
    shape->points.push_back({-kEdge, kGroundBottom});
    // Tall sides past the hill tops: the car stays in its meadow whatever it does.
    for (float side : {-1.f, 1.f}) {
        GameObject* wall = w.Create(side < 0 ? "WallLeft" : "WallRight");
        // The wall is 1 wide and centred 0.5 beyond the end, so its inner face stands exactly at x
        // = 9.2 or -9.2. It spans y from -6 to 10.
        wall->SetPosition({side * (kEdge + 0.5f), 2, 0});
        wall->AddComponent<BoxCollider2D>()->size = {1, 16};
    }
    UI::WorldSprite("TreeLeft", "apples/toycar_tree", {-8.3f, ToyCarScene::GroundY(-8.3f) + 1.3f, 0}, 1, "Props", 0);
    UI::WorldSprite("TreeRight", "apples/toycar_tree", {8.3f, ToyCarScene::GroundY(8.3f) + 1.3f, 0}, 1, "Props", 0);
}

// A flower is a root on the road with a bud and a hidden bloom as children, so their heights count
// from the ground. The trigger on the root swaps the two.
void BuildFlower(size_t i) {
    World& w = World::Current();
    const float x = kFlowerX[i];
    const std::string name = kFlowerNames[i];
    GameObject* flower = w.Create(name);
    flower->SetPosition({x, ToyCarScene::GroundY(x), 0});
    GameObject* bud = UI::WorldSprite(name + "Bud", "apples/flower_bud", {0, 0.42f, 0}, 1, "Props", 1, flower);
    Loop(bud, "nod", TweenKind::LocalRotate, {0, 0, 6}, 1.3f);
    // Tall enough for its face to show above the car that woke it.
    GameObject* bloom = UI::WorldSprite(name + "Bloom", kBloomSprites[i], {0, 1.28f, 0}, 1, "Props", 1, flower);
    // Unlike in Loop, playOnStart is not set: the growth belongs to the moment the bloom is shown,
    // which TweenOnShow is there for.
    SceneTween* grow = SceneTween::Add(bloom, "scalein", TweenKind::Scale, {1, 1, 1}, 0.45f);
    grow->from = {0.2f, 0.2f, 1};
    grow->useFrom = true;
    grow->ease = Ease::OutBack;
    bloom->AddComponent<TweenOnShow>();
    bloom->SetActive(false);

    auto* area = flower->AddComponent<BoxCollider2D>();
    // A trigger reports the car without stopping it. With the offset of 0.8 the box reaches from
    // the road up to 1.6 above it.
    area->isTrigger = true;
    area->size = {0.4f, 1.6f};
    area->offset = {0, 0.8f};
    auto* reveal = flower->AddComponent<RevealOnEnter>();
    reveal->otherTag = kCarTag;
    reveal->reveal.emplace_back(bloom);
    reveal->conceal.emplace_back(bud);
    // The action keeps this pointer and runs long after this function has returned, so the clip
    // must outlive the flower.
    const AudioClip* pop = AudioSystem::Clip("pop");
    reveal->onReveal.push_back(Action::Call(reveal, "Pop", [pop](Component*) { SoundManager::PlaySFX(pop, false); }));
}

// Takes a world position: the wheel is an object of its own, not a child of the car, and only the
// joint made in BuildCar ties the two together.
Rigidbody2D* BuildWheel(const std::string& name, Vec2 at) {
    GameObject* wheel = UI::WorldSprite(name, "apples/car_wheel", {at.x, at.y, 0}, kWheelSpriteScale, "Characters", 2);
    wheel->tag = kCarTag;
    auto* body = wheel->AddComponent<Rigidbody2D>();
    body->mass = 0.4f;
    body->drag = 1.0f;
    body->angularDrag = 2.0f;
    auto* tyre = wheel->AddComponent<CircleCollider2D>();
    // The collider's radius is multiplied by the object's scale, so it is divided by it here: 0.42
    // / 0.94 is about 0.447, which comes out as 0.42 in the world.
    tyre->radius = kWheelRadius / kWheelSpriteScale;
    tyre->sharedMaterial = PhysicsMaterial2D{1.2f, 0};  // grip
    return body;
}

CarControlScript* BuildCar() {
    GameObject* car = UI::WorldSprite("ToyCar", "apples/car_body", kCarStart, 1, "Characters", 1);
    car->tag = kCarTag;
    auto* body = car->AddComponent<Rigidbody2D>();
    body->mass = 1.5f;
    body->drag = 1.0f;
    body->angularDrag = 1.0f;
    auto* shell = car->AddComponent<PolygonCollider2D>();
    // Listed once round, starting at the rear bottom corner. The underside is at -0.4 and the
    // wheels reach down to -0.45 - 0.42 = -0.87, which leaves 0.47 of clearance before the springs
    // give.
    shell->points = {{-1.4f, -0.4f}, {1.42f, -0.4f}, {1.45f, 0.1f}, {0.7f, 0.2f}, {0.45f, 0.66f},
                     {-0.75f, 0.66f}, {-0.95f, 0.2f}, {-1.4f, 0.12f}};

    auto* control = car->AddComponent<CarControlScript>();
    control->maxRotationSpeed = kDriveTorque;
    control->engineSFX = AudioSystem::Clip("car_putt");
    const Vec2 start = kCarStart.xy();
    control->frontWheelRB = BuildWheel("FrontWheel", start + kWheelOffset);
    control->backWheelRB = BuildWheel("BackWheel", start + Vec2{-kWheelOffset.x, kWheelOffset.y});
    for (Rigidbody2D* wheel : {control->frontWheelRB.get(), control->backWheelRB.get()}) {
        // The wheels must already stand in place, because the anchor is measured from their
        // positions. The plain difference is right in body space only because the car starts
        // unrotated at scale 1: the front wheel gives (0.95, -0.45), which is kWheelOffset again.
        auto* joint = car->AddComponent<WheelJoint2D>();
        joint->connectedBody = wheel;
        joint->anchor = wheel->gameObject()->position().xy() - start;
        joint->frequency = 5;
        joint->dampingRatio = 0.7f;
        // A motor held at rest with a little torque is the wheels' rolling resistance: the
        // car stands still when nobody drives it, even where its springs lean it a little.
        joint->useMotor = true;
        joint->motor.motorSpeed = 0;
        joint->motor.maxMotorTorque = kRollingResistance;
    }
    return control;
}

// --- the controls

void BuildControls(CarControlScript* car) {
    GameObject* canvas = UI::Canvas();
    auto drive = [&](const char* name, const char* icon, Vec2 anchor, Vec2 at, bool forward) {
        // The click action is left empty: driving lasts while a button is held, so press and
        // release do the work. Both buttons share one release handler.
        Button* b = UI::IconButton(canvas, name, "ui/button_round_blue", icon, anchor, at, {190, 190}, {});
        b->onPress.push_back(forward ? Action::Bind(car, "ForwardDown", &CarControlScript::ForwardDown)
                                     : Action::Bind(car, "BackwardDown", &CarControlScript::BackwardDown));
        b->onRelease.push_back(Action::Bind(car, "OnButtonUp", &CarControlScript::OnButtonUp));
    };
    drive("BackwardButton", "ui/arrow_left", UI::kBottomLeft, {150, 118}, false);
    drive("ForwardButton", "ui/arrow_right", UI::kBottomRight, {-150, 118}, true);

    // This object has no picture; it exists to carry the component that the back button calls.
    auto* back = World::Current().Create("ToyCarNavigation")->AddComponent<ReturnToPreviousScene>();
    UI::IconButton(canvas, "BackButton", "ui/button_round", "ui/icon_back", UI::kTopRight, {-75, -70}, {110, 110},
                   Action::Bind(back, "GoBack", &ReturnToPreviousScene::GoBack));
}

}  // namespace

// The rise is a square, so its slope is zero where the hill begins and the wheels meet no kink at
// x = 4 or -4. At x = 6.45, beyond is 2.45 and s is 0.5, which gives -1.6 + 1.3 * 0.25 = -1.275.
// Nothing caps the curve: past 8.9 it keeps climbing.
float ToyCarScene::GroundY(float x) {
    const float beyond = std::abs(x) - kFlatHalf;
    if (beyond <= 0) return kRoadY;
    const float s = beyond / kHillRun;
    return kRoadY + kHillRise * s * s;
}

void ToyCarScene::Build() {
    BuildLandscape();
    for (size_t i = 0; i < kFlowerX.size(); ++i) BuildFlower(i);
    BuildControls(BuildCar());
}

}  // namespace tt
