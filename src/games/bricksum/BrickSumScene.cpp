/*
 * Builds the whole brick-sum scene in code: the field, the brick groups, the cart with its ball,
 * the buddy, the side panels and the manager that ties them together. The builders pass a Pieces
 * along and store what they make in the manager's public fields, which its methods use once play
 * starts. The manager therefore has to exist before the builders that fill it, and the canvas
 * before the UI panels. Positions of sprites are world units or their parent's units, while the UI
 * uses design units.
 */
#include "games/bricksum/BrickSumScene.h"

#include <array>
#include <string>
#include <vector>

#include "app/UiFactory.h"
#include "games/bricksum/AddForce.h"
#include "games/bricksum/BounceAngleGuard.h"
#include "games/bricksum/BreakoutBallScript.h"
#include "games/bricksum/BreakoutGameManager.h"
#include "games/bricksum/BrickScript.h"
#include "games/bricksum/BuddyScript.h"
#include "games/bricksum/LaunchPadScript.h"
#include "platform/anim/SceneTween.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "widgets/AmbientMotion.h"
#include "widgets/DigitSprites.h"
#include "widgets/ParticleEmitter2D.h"
#include "widgets/ParticleLooks.h"
#include "widgets/TweenOnShow.h"
#include "widgets/TwoDigitNumber.h"

namespace tt {
namespace {
using UI = UiFactory;

// --- layout, world units (the camera shows 17.8 x 10 around the origin)

// The field's inside: walls at the sides and the top, the grass floor (the bounds) below.
constexpr float kFieldHalfWidth = 5.2f;
constexpr float kFieldTop = 4.15f;
constexpr float kFloorTop = -4.25f;
constexpr float kWallThickness = 0.7f;
// No loss at a bounce and no rub, so the ball keeps its speed until it comes home.
constexpr PhysicsMaterial2D kBouncy{0, 1};

constexpr float kPadY = -3.72f;  // the cart's wheels on the grass
constexpr float kPadScale = 0.75f;
constexpr float kPadRange = 4.2f;             // the cart stays clear of the walls
constexpr Vec3 kBallOnPad{0, 0.57f, 0};       // in the cup, in the cart's units
constexpr float kBallScale = 0.62f;           // 0.31 radius
constexpr float kBallMass = 0.2f;             // a 100 N push for one step: about 8 units a second
constexpr float kLaunchAngle = 90;            // straight up from the middle; the cart leans it
constexpr float kMaxTilt = 25;
// On screen this is 2.0 x 0.62 = 1.24 units from the ball's centre.
constexpr float kArrowFromCentre = 2.0f;      // in the ball's units: just clear of the ball
constexpr float kArrowScale = 1.35f;

// Brick groups; every brick is 2.22 x 1.11 at its shown scale. Three and four bricks, so
// each has a value table for both targets.
using Layout = std::vector<Vec2>;
// World positions of the brick centres, in child order, which also decides who gets which number:
// in the roof with target 24, the peak takes 10, the left brick 6 and the right one 8. In the
// wall, centres 2.3 apart leave only 0.08 between the drawn bricks, too little for the 0.62 wide
// ball.
const std::array<Layout, 6> kGroups{{
    {{-3.45f, 2.0f}, {-1.15f, 2.0f}, {1.15f, 2.0f}, {3.45f, 2.0f}},  // a wall
    {{0, 2.8f}, {-2.4f, 1.2f}, {2.4f, 1.2f}},                        // a roof
    {{-3.0f, 2.7f}, {0.9f, 2.7f}, {-0.9f, 0.9f}, {3.0f, 0.9f}},      // two staggered rows
    {{-3.2f, 0.4f}, {0, 1.6f}, {3.2f, 2.8f}},                        // steps
    {{0, 2.8f}, {-2.7f, 1.5f}, {2.7f, 1.5f}, {0, 0.2f}},             // a diamond
    {{-3.2f, 2.8f}, {0, 1.0f}, {3.2f, 2.8f}},                        // a vee
}};
constexpr std::array<const char*, 4> kBrickColours{"red", "blue", "green", "purple"};
constexpr float kDigitScale = 0.95f;  // in the brick's units: 0.7 tall on screen
constexpr float kDigitGap = 0.33f;

// x = 7.4 is the middle of the strip between the wall's outer face at 5.9 and the edge of the view
// at 8.9.
constexpr Vec3 kSumBoardPos{7.4f, 1.97f, 0};  // between the back button and the verdict
constexpr float kSumBoardScale = 0.76f;
constexpr Vec3 kBuddyPos{-7.4f, -2.4f, 0};

// UI, design units from the right or left edge: the side panels are 216 wide.
constexpr float kPanelX = 107;

// Handed from builder to builder. A field stays null until its maker has run, so the order of
// calls in Build matters.
struct Pieces {
    BreakoutGameManager* manager = nullptr;
    GameObject* canvas = nullptr;
    BreakoutBallScript* ball = nullptr;
};

// Two sprite digits under `parent`, centred on it.
TwoDigitNumber* Digits(GameObject* parent, const std::string& name, float scale, float gap, const std::string& layer,
                       int order) {
    // The holder sits at the parent's origin and the two digits at equal distances to its left and
    // right, so moving the holder moves the number as a whole.
    GameObject* number = World::Current().Create(name, parent);
    auto* n = number->AddComponent<TwoDigitNumber>();
    n->numberSprites = DigitSprites::Standard();
    n->centerSingleDigit = true;
    n->leftDigit = UI::WorldSprite(name + "Tens", "ui/digit_0", {-gap, 0, 0}, scale, layer, order, number)
                       ->GetComponent<SpriteRenderer>();
    n->rightDigit = UI::WorldSprite(name + "Ones", "ui/digit_0", {gap, 0, 0}, scale, layer, order, number)
                        ->GetComponent<SpriteRenderer>();
    return n;
}

// --- the field

void Solid(GameObject* go, Vec2 size) {
    // The size is in the object's own units and is scaled with it: a brick's 2.8 x 1.3 becomes
    // about 2.07 x 0.96 at its shown scale, slightly inside the drawn edge.
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = size;
    box->sharedMaterial = kBouncy;
}

void BuildField() {
    UI::Camera(Color::Rgb(0xfff4dc));
    UI::WorldSprite("Background", "bricksum/background", {0, 0, 0});
    GameObject* cloudA = UI::WorldSprite("CloudLeft", "widgets/cloud_1", {-3.0f, 3.3f, 0}, 0.55f, "Far", 0);
    AmbientMotion::Sway(cloudA, "drift", TweenKind::LocalMove, {-1.8f, 3.3f, 0}, 9);
    GameObject* cloudB = UI::WorldSprite("CloudRight", "widgets/cloud_2", {2.6f, -0.6f, 0}, 0.45f, "Far", 0);
    AmbientMotion::Sway(cloudB, "drift", TweenKind::LocalMove, {1.4f, -0.6f, 0}, 11);

    // Half the thickness is added so that the inner face, not the centre, lies at 5.2: the centre
    // goes to 5.55.
    const float wallX = kFieldHalfWidth + kWallThickness / 2;
    const float sideHeight = 9.6f;
    // Puts the wall's foot at the bottom of the view, y = -5, and its top at 4.6. That is above
    // the ceiling's underside at 4.15, so the corners have no gap.
    const float sideY = -5.0f + sideHeight / 2;
    for (float side : {-1.f, 1.f}) {
        GameObject* wall = UI::WorldSprite(side < 0 ? "LeftWall" : "RightWall", "bricksum/wall_side",
                                           {side * wallX, sideY, 0}, 1, "Default", 2);
        Solid(wall, {kWallThickness, sideHeight});
    }
    GameObject* top = UI::WorldSprite("TopWall", "bricksum/wall_top", {0, kFieldTop + kWallThickness / 2, 0}, 1, "Default", 3);
    // Reaches the outer faces of both side walls, 11.8 units in all.
    Solid(top, {2 * (kFieldHalfWidth + kWallThickness), kWallThickness});

    // The grass floor brings the ball home; its collider's top is the sprite's grass line.
    GameObject* floor = UI::WorldSprite("Floor", "bricksum/floor", {0, kFloorTop - 0.3f, 0}, 1, "Default", 1);
    // The ball's collision code looks for exactly this tag to end a flight. The walls must not
    // carry it, or a bounce off them would send the ball home.
    floor->tag = "bounds";
    Solid(floor, {2 * kFieldHalfWidth, 0.6f});
}

// --- bricks

GameObject* BuildBrick(GameObject* group, int index, Vec2 at) {
    const std::string name = "Brick" + std::to_string(index);
    // The index starts again in each group, so a group's first brick is red; the modulo keeps a
    // group of more than four within the colours.
    const std::string sprite = std::string("bricksum/brick_") + kBrickColours[index % kBrickColours.size()];
    GameObject* go = UI::WorldSprite(name, sprite, Vec3(at), 0, "Props", 0, group);
    go->SetLocalScale({0, 0, 0});  // grows in when its level is set up
    Solid(go, {2.8f, 1.3f});
    auto* brick = go->AddComponent<BrickScript>();
    brick->displayNumber = Digits(go, name + "Number", kDigitScale, kDigitGap, "Props", 2);
    return go;
}

void BuildBricks(Pieces& p) {
    World& w = World::Current();
    for (size_t g = 0; g < kGroups.size(); ++g) {
        GameObject* group = w.Create("BrickGroup" + std::to_string(g));
        for (size_t b = 0; b < kGroups[g].size(); ++b) BuildBrick(group, static_cast<int>(b), kGroups[g][b]);
        // Groups start hidden, and the manager shows the one it picks. Their order here is the
        // level index.
        group->SetActive(false);
        p.manager->bricksGroups.emplace_back(group);
    }
    // Both targets have a row in BrickValuesFor for three and for four bricks. A target without
    // one would leave new bricks at their default 0 and make the level's target 0 as well.
    p.manager->targetCounts = {24, 28};
}

// --- ball and launcher

GameObject* BuildArrow(GameObject* ball) {
    World& w = World::Current();
    // The pivot sits at the ball's centre with the arrow out along its +x side, so turning the
    // pivot swings the arrow round the ball. Rotation 0 means +x, as in AddForce, so one angle
    // serves both. The nudge moves the arrow inside the pivot and so follows the aim.
    GameObject* pivot = w.Create("ArrowOnBall", ball);
    GameObject* arrow = UI::WorldSprite("AimArrow", "bricksum/aim_arrow", {kArrowFromCentre, 0, 0}, kArrowScale,
                                        "Foreground", 0, pivot);
    AmbientMotion::Sway(arrow, "nudge", TweenKind::LocalMove, {kArrowFromCentre + 0.25f, 0, 0}, 0.5f);
    return pivot;
}

void BuildBall(Pieces& p, GameObject* pad) {
    GameObject* go = UI::WorldSprite("Ball", "bricksum/ball", {0, kPadY, 0}, kBallScale, "Characters", 0);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    // Without gravity the ball flies straight between bounces.
    body->gravityScale = 0;
    body->mass = kBallMass;
    // ResetBall restores place and speed but not rotation. A spin picked up in flight would stay
    // and turn the arrow, a child of the ball, away from the real launch angle.
    body->freezeRotation = true;
    body->sharedMaterial = kBouncy;
    go->AddComponent<CircleCollider2D>()->radius = 0.5f;
    // addForceOnStart stays false, so the push waits for LaunchBall; its strength is the default
    // maxForce of 100.
    auto* push = go->AddComponent<AddForce>();
    push->forcetype = Forcetype::AngleForce;
    auto* ball = go->AddComponent<BreakoutBallScript>();
    ball->manager = p.manager;
    ball->padPosReference = pad->FindChild("PadPos");
    ball->BounceSFX = AudioSystem::Clip("click");
    // Acts on dynamic bodies only, so it leaves the ball alone while the cart carries it.
    go->AddComponent<BounceAngleGuard>();
    p.ball = ball;
    p.manager->ballScript = ball;
    p.manager->arrowOnBall = BuildArrow(go);
    // Makes the manager's Start turn the arrow to the launch angle and give the ball the same
    // angle.
    p.manager->overrideArrowAngle = true;
    p.manager->arrowAngle = kLaunchAngle;
}

GameObject* BuildLaunchHand(GameObject* pad) {
    // Up and to the left of the ball, tilted so the finger points at it.
    GameObject* hand = UI::WorldSprite("LaunchHand", "bricksum/tap_hand", {-1.15f, 1.55f, 0}, 0.75f, "Overlay", 0, pad);
    hand->SetLocalRotation(30);
    AmbientMotion::Sway(hand, "tap", TweenKind::LocalMove, {-0.95f, 1.3f, 0}, 0.45f);
    return hand;
}

void BuildLauncher(Pieces& p) {
    GameObject* pad = UI::WorldSprite("LaunchPad", "bricksum/launch_pad", {0, kPadY, 0}, kPadScale, "Props", 4);
    World::Current().Create("PadPos", pad)->SetLocalPosition(kBallOnPad);
    auto* slider = pad->AddComponent<LaunchPadScript>();
    slider->minX = -kPadRange;
    slider->maxX = kPadRange;
    // BuildBall finds PadPos by name, so that child has to exist already. The slider's ball and
    // arrow can be set only afterwards, as BuildBall creates both.
    BuildBall(p, pad);
    slider->ball = p.ball;
    slider->arrow = p.manager->arrowOnBall;
    slider->uprightAngle = kLaunchAngle;
    slider->maxTilt = kMaxTilt;
    p.manager->launchHand = BuildLaunchHand(pad);
}

// --- the side panels

void BuildTarget(Pieces& p) {
    GameObject* board = UI::Picture(p.canvas, "TargetBoard", "bricksum/target_board", UI::kTopLeft, {kPanelX, -190},
                                    {200, 231})->gameObject();
    AmbientMotion::Sway(board, "sway", TweenKind::LocalRotate, {0, 0, 2.5f}, 1.6f);
    // The number sits in the sign's cream window, below the flag.
    Text* target = UI::Label(board, "TargetText", "", UI::kCenter, {0, -32}, {140, 120}, 92);
    target->color = Color::Rgb(0xe04a5a);
    target->outlineColor = Color::Rgb(0x3b2a4a);
    target->outlineWidth = 3;
    p.manager->targetText = target;
}

void BuildSum(Pieces& p) {
    GameObject* board = UI::WorldSprite("SumBoard", "bricksum/sum_board", kSumBoardPos, kSumBoardScale, "Props", 0);
    TwoDigitNumber* sum = Digits(board, "SumDisplay", 1.0f, 0.36f, "Props", 1);
    sum->gameObject()->SetLocalPosition({0, -0.23f, 0});
    // AddBrickCount restarts this tween by the name "bump", so the two names must match. Each hit
    // makes the number jump to 1.3 times its size and settle back to 1.
    SceneTween* bump = SceneTween::Add(sum->gameObject(), "bump", TweenKind::Scale, {1, 1, 1}, 0.35f);
    bump->from = {1.3f, 1.3f, 1};
    bump->useFrom = true;
    bump->ease = Ease::OutBack;
    p.manager->sumDisplay = sum;
}

GameObject* BuildVerdict(Pieces& p, const std::string& name, const char* base, const char* icon, const char* caption) {
    // Both verdicts are built at the same spot, which is why ShowVerdict hides one before it shows
    // the other.
    GameObject* verdict = UI::Box(p.canvas, name, UI::kBottomRight, {-kPanelX, 335}, {210, 170});
    UI::Picture(verdict, name + "Badge", base, UI::kTop, {0, -55}, {110, 110});
    UI::Picture(verdict, name + "Icon", icon, UI::kTop, {0, -55}, {80, 80});
    Text* label = UI::Label(verdict, name + "Text", caption, UI::kBottom, {0, 25}, {210, 50}, 38);
    UI::Outline(label, 5);
    SceneTween* pop = SceneTween::Add(verdict, "scalein", TweenKind::Scale, {1, 1, 1}, 0.4f);
    pop->from = {0.3f, 0.3f, 1};
    pop->useFrom = true;
    pop->ease = Ease::OutBack;
    verdict->AddComponent<TweenOnShow>();
    return verdict;
}

void BuildControls(Pieces& p) {
    BreakoutGameManager* m = p.manager;
    m->correctAnim = BuildVerdict(p, "CorrectAnim", "ui/button_round_green", "ui/icon_tick", "Yes!");
    m->wrongAnim = BuildVerdict(p, "WrongAnim", "ui/button_round_red", "ui/icon_cross", "Try again");

    Button* next = UI::IconButton(p.canvas, "NextButton", "ui/button_round_green", "ui/icon_next", UI::kBottomRight,
                                  {-kPanelX, 112}, {150, 150},
                                  Action::Bind(m, "ResetScene", &BreakoutGameManager::ResetScene));
    m->NextButton = next->gameObject();
    // Left of the button, the finger pointing at it.
    Image* hand = UI::Picture(next->gameObject(), "NextHand", "bricksum/tap_hand", UI::kCenter, {-98, -18}, {84, 95});
    hand->gameObject()->SetLocalRotation(75);
    AmbientMotion::Sway(hand->gameObject(), "tap", TweenKind::AnchoredPosition, {-84, -14, 0}, 0.45f);
    // The hand is a child of the button and is hidden with it. ResetScene also switches off the
    // hand itself, so it stays away when the button comes back after a later flight.
    m->nextHand = hand->gameObject();

    // Does the same as the Back key in the manager's Update.
    UI::IconButton(p.canvas, "BackButton", "ui/button_round", "ui/icon_back", UI::kTopRight, {-75, -70}, {110, 110},
                   Action::Bind(m, "GotoPreviousMenu", &BreakoutGameManager::GotoPreviousMenu));
}

void BuildBuddy(Pieces& p) {
    GameObject* go = UI::WorldSprite("Buddy", "bricksum/buddy_idle", kBuddyPos, 0.9f, "Characters", 1);
    auto* buddy = go->AddComponent<BuddyScript>();
    buddy->idleSprite = "bricksum/buddy_idle";
    buddy->cheerSprite = "bricksum/buddy_cheer";
    buddy->thinkSprite = "bricksum/buddy_think";
    SceneTween* jump = SceneTween::Add(go, "jump", TweenKind::LocalMove, {kBuddyPos.x, kBuddyPos.y + 0.5f, 0}, 0.3f);
    // Ping-pong looping brings the buddy down again after each rise, so the jump ends at
    // kBuddyPos.
    jump->loop = LoopMode::PingPong;
    jump->loopCount = 8;
    jump->ease = Ease::OutQuad;
    p.manager->buddy = buddy;

    // A separate object near the middle of the field, so the stars burst there and not at the
    // buddy.
    GameObject* burstAt = World::Current().Create("CelebrationBurst");
    burstAt->SetLocalPosition({0, 0.5f, 0});
    p.manager->particleEmitter2D = ParticleLooks::StarBurst(burstAt);
}

// The bounce sound is missing from this list because it belongs to the ball, and BuildBall sets
// it.
void SetSounds(BreakoutGameManager* m) {
    m->GameMusic = AudioSystem::Clip("music_bricksum");
    m->LaunchSFX = AudioSystem::Clip("swoosh");
    m->BrickHitSFX = AudioSystem::Clip("pop");
    m->correctAnswerSFX = AudioSystem::Clip("correct");
    m->wrongAnswerSFX = AudioSystem::Clip("wrong");
    m->ButtonClickSFX = AudioSystem::Clip("button_press");
}

}  // namespace

void BrickSumScene::Build() {
    Pieces p;
    BuildField();
    p.manager = World::Current().Create("BreakoutGameManager")->AddComponent<BreakoutGameManager>();
    SetSounds(p.manager);
    BuildBricks(p);
    BuildLauncher(p);
    BuildBuddy(p);
    // BuildTarget and BuildControls hang their pieces on this canvas. BuildSum does not need it,
    // since its board is made of world sprites.
    p.canvas = UI::Canvas();
    BuildTarget(p);
    BuildSum(p);
    BuildControls(p);
}

}  // namespace tt
