/*
 * Builds the apple jump screen: world, levels, hero, HUD and the links between them. Build() runs
 * the steps in order, and Pieces carries what later steps need. The camera comes first, because
 * the hero becomes its target and the win burst hangs from it; the manager comes before the
 * levels, door and hero that are linked to it; the canvas comes before the HUD, hints and game
 * over panel. All levels are built at once, with the first one active. From then on the manager
 * drives the scene through the references set here.
 */
#include "games/applejump/AppleJumpScene.h"

#include <string>
#include <tuple>

#include "app/GameOverPanel.h"
#include "app/GameOverScreenScript.h"
#include "app/UiFactory.h"
#include "games/applejump/AppleJumpGameManager.h"
#include "games/applejump/AppleJumpLevels.h"
#include "games/applejump/AppleLevelManager.h"
#include "games/applejump/AppleScript.h"
#include "games/applejump/CameraTrackScript.h"
#include "games/applejump/GroundDetect.h"
#include "games/applejump/NextDoorScript.h"
#include "games/applejump/PlatformerPlayerScript.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SceneTween.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/AmbientMotion.h"
#include "widgets/HideOnAnyTap.h"
#include "widgets/ParticleEmitter2D.h"
#include "widgets/ParticleLooks.h"
#include "widgets/TweenOnShow.h"

namespace tt {
namespace {
using UI = UiFactory;
using L = AppleJumpLevels;

// --- the hero, world units

constexpr Vec3 kHeroStart{-3.5f, L::kFloorTop + 0.65f, 0};
constexpr Vec2 kHeroBox{0.7f, 1.3f};
constexpr float kHeroArtScale = 0.8f;
constexpr float kHeroArtY = 0.04f;  // soles of the art on the bottom of the box
constexpr float kRunSpeed = 3.2f;
// One step's force: with the body's 1 kg it starts the jump at 9.6 units per second, about
// 3.1 units high under the hero's gravity and 1.3 s in the air, so catching an apple or
// reaching a ledge never asks for a well-timed tap.
constexpr float kJumpForce = -576;
// With ordinary gravity of 9.81 this makes 14.7: 9.6 squared / (2 x 14.7) is 3.1 units of height,
// and 2 x 9.6 / 14.7 is 1.3 s. A low ledge, 2.1 above the floor, is within reach; the high one is
// 3.9 up, so the way there is from a low ledge, 1.8 below it.
constexpr float kHeroGravity = 1.5f;

// Behind the hero's start at -3.5, so he has to come back for it once he has enough apples.
constexpr Vec3 kDoorPos{-5.7f, L::kFloorTop + 1.0f, 0};
constexpr float kAppleRadius = 0.36f;
constexpr float kAppleShrinkSeconds = 0.3f;
constexpr float kHedgeAppleShrinkSeconds = 0.7f;
// Sky fixed to the view, hills and trees trailing it: the further, the slower.
constexpr float kTravel = L::kCameraRight - L::kCameraLeft;
// With a travel of 16 these are -16, -12 and -7.2: the full distance, three quarters of it and a
// little under half.
constexpr float kSkyOffset = -kTravel, kHillsOffset = -0.75f * kTravel, kTreesOffset = -0.45f * kTravel;

// Filled in as Build() goes along; what a later step sets is still null in an earlier one.
struct Pieces {
    AppleJumpGameManager* manager = nullptr;
    GameObject* canvas = nullptr;
    GameObject* camera = nullptr;
    GameObject* hero = nullptr;
};

// Grows in with a little overshoot each time it is shown.
void PopInOnShow(GameObject* go) {
    // The id must match the one given to TweenOnShow below. `from` with useFrom makes a second
    // showing start at zero again.
    SceneTween* in = SceneTween::Add(go, "scalein", TweenKind::Scale, {1, 1, 1}, 0.45f);
    in->from = {0, 0, 1};
    in->useFrom = true;
    in->ease = Ease::OutBack;
    go->AddComponent<TweenOnShow>()->id = "scalein";
}

GameObject* Solid(const std::string& name, const std::string& tag, Vec2 centre, Vec2 size, GameObject* parent) {
    GameObject* go = World::Current().Create(name, parent);
    go->tag = tag;
    go->SetLocalPosition({centre.x, centre.y, 0});
    go->AddComponent<BoxCollider2D>()->size = size;
    return go;
}

// --- backdrop: sky, hills and trees, each a layer the camera shifts

GameObject* BuildSky() {
    GameObject* sky = UI::WorldSprite("SkyLayer", "applejump/sky", {0, 0, 0}, 1, "Background", 0);
    GameObject* a = UI::WorldSprite("CloudA", "widgets/cloud_1", {-4.5f, 3.0f, 0}, 0.7f, "Background", 1, sky);
    // Sway takes the far end as a full position, so y is repeated: the cloud drifts between x -4.5
    // and -3.2.
    AmbientMotion::Sway(a, "drift", TweenKind::LocalMove, {-3.2f, 3.0f, 0}, 9);
    GameObject* b = UI::WorldSprite("CloudB", "widgets/cloud_2", {2.8f, 3.6f, 0}, 0.55f, "Background", 1, sky);
    AmbientMotion::Sway(b, "drift", TweenKind::LocalMove, {4.0f, 3.6f, 0}, 11);
    return sky;
}

GameObject* BuildHills() {
    GameObject* layer = World::Current().Create("HillsLayer");
    UI::WorldSprite("Hills", "applejump/hills", {2, -1.2f, 0}, 1, "Far", 0, layer);
    return layer;
}

GameObject* BuildTrees() {
    GameObject* layer = World::Current().Create("TreesLayer");
    for (int i = 0; i < 9; ++i) {
        // Trees 1, 4 and 7 are pines. Odd trees are smaller, stand 0.6 further right and have the
        // higher sorting order, which breaks up the even spacing of 3.4: x runs -9, -5, -2.2, 1.8
        // and so on.
        const bool pine = i % 3 == 1;
        const float scale = i % 2 ? 0.8f : 0.95f;
        const float x = -9.0f + i * 3.4f + (i % 2) * 0.6f;
        UI::WorldSprite("Tree" + std::to_string(i), pine ? "applejump/tree_pine" : "applejump/tree_blossom",
                        {x, L::kFloorTop + 0.05f + 1.7f * scale, 0}, scale, "Default", i % 2, layer);
    }
    return layer;
}

void BuildBackdrop(Pieces& p) {
    p.camera = UI::Camera(Color::Rgb(0x8fd3ff));
    auto* track = p.camera->AddComponent<CameraTrackScript>();
    World& w = World::Current();
    GameObject* left = w.Create("CameraLeftLimit");
    left->SetLocalPosition({L::kCameraLeft, 0, 0});
    GameObject* right = w.Create("CameraRightLimit");
    right->SetLocalPosition({L::kCameraRight, 0, 0});
    track->leftPos = left;
    track->rightPos = right;
    track->horizontalOnly = true;
    // Objects and offsets pair by position; keep both lists in the same order.
    track->parallaxObjects = {BuildSky(), BuildHills(), BuildTrees()};
    track->parallaxOffsets = {kSkyOffset, kHillsOffset, kTreesOffset};
}

// --- the meadow every level shares: floor and hedges

void BuildGround() {
    World& w = World::Current();
    GameObject* ground = w.Create("Ground");
    for (int i = 0; i < 7; ++i)  // overlapping a little, so no seam shows
        UI::WorldSprite("GroundTile" + std::to_string(i), "applejump/ground",
                        {-10.0f + 5.9f * i, L::kFloorTop + 0.22f - 0.95f, 0}, 1, "Props", 0, ground);
    // Two units past each hedge's inner face, -9.9 to 25.9, so the floor runs on under the hedges,
    // which are 1.8 thick.
    const float width = L::kRightWall - L::kLeftWall + 4;
    // The centre lies half the 1.6 height below kFloorTop, so the upper side is exactly at -3.4.
    Solid("Floor", "platform", {(L::kLeftWall + L::kRightWall) / 2, L::kFloorTop - 0.8f}, {width, 1.6f}, ground);
    for (auto [name, face, side] : {std::tuple{"LeftHedge", L::kLeftWall, -1.f}, std::tuple{"RightHedge", L::kRightWall, 1.f}}) {
        // Moving out by half the 1.8 width puts the inner side on the wall line: the right hedge
        // is centred on 24.8 and starts at 23.9. It spans y -5 to 15, far above a jump.
        GameObject* hedge = Solid(name, "bounds", {face + side * 0.9f, 5}, {1.8f, 20}, nullptr);
        UI::WorldSprite(std::string(name) + "Art", "applejump/hedge", {0, L::kFloorTop - 0.3f, 0}, 1, "Foreground", 0,
                        hedge);
    }
}

// --- levels

GameObject* BuildAppleTemplate() {
    // Set up once and copied by BuildLevel for each apple; the copies get their manager there.
    GameObject* tpl = World::Current().CreateTemplate("Apple");
    auto* sr = tpl->AddComponent<SpriteRenderer>();
    sr->sprite = "applejump/apple";
    sr->sortingLayerName = "Characters";
    sr->sortingOrder = 5;
    auto* hit = tpl->AddComponent<CircleCollider2D>();
    hit->isTrigger = true;
    hit->radius = kAppleRadius;
    tpl->AddComponent<AppleScript>();
    // The trigger shrinks with the apple. It never grows on the way, which could catch a hero
    // just leaving it again, and it is gone before a jump through it comes back down.
    SceneTween* down = SceneTween::Add(tpl, "scaledown", TweenKind::Scale, {0, 0, 1}, kAppleShrinkSeconds);
    down->from = {1, 1, 1};
    down->useFrom = true;
    // InQuad starts slowly: after 0.15 s of 0.3 a quarter of the way is done, and the trigger
    // still has 0.27 of its 0.36 radius.
    down->ease = Ease::InQuad;
    SceneTween* up = SceneTween::Add(tpl, "scaleup", TweenKind::Scale, {1, 1, 1}, 0.4f);
    up->from = {0, 0, 1};
    up->useFrom = true;
    up->ease = Ease::OutBack;
    return tpl;
}

void BuildLedge(const L::Ledge& ledge, int index, GameObject* level) {
    const float width = ledge.isLong ? 4.0f : 2.4f;
    const std::string name = level->name + "Ledge" + std::to_string(index);
    // The centre sits half the 0.45 height below `top`, so he lands at exactly that height. A low
    // ledge has its underside at -1.75 and the head of a hero on the floor is at -2.1, which
    // leaves 0.35 to pass below.
    GameObject* go = Solid(name, "platform", {ledge.x, ledge.top - 0.225f}, {width - 0.1f, 0.45f}, level);
    UI::WorldSprite(name + "Art", ledge.isLong ? "applejump/platform_long" : "applejump/platform_short",
                    {0, 0.225f + 0.1f - 0.35f, 0}, 1, "Props", 2, go);
}

// What is made here hangs below the level object, so switching that one object shows or hides the
// whole level. An index out of range throws in L::Get.
AppleLevelManager* BuildLevel(int index, GameObject* appleTemplate, AppleJumpGameManager* manager) {
    World& w = World::Current();
    const L::Layout& layout = L::Get(index);
    GameObject* level = w.Create("Level" + std::to_string(index));
    auto* script = level->AddComponent<AppleLevelManager>();
    for (size_t i = 0; i < layout.ledges.size(); ++i) BuildLedge(layout.ledges[i], static_cast<int>(i), level);
    for (size_t i = 0; i < layout.plants.size(); ++i) {
        const L::Plant& plant = layout.plants[i];
        const float y = plant.isBush ? L::kFloorTop + 0.45f : L::kFloorTop + 0.35f;
        UI::WorldSprite(level->name + "Plant" + std::to_string(i), plant.isBush ? "applejump/bush" : "applejump/flowers",
                        {plant.x, y, 0}, plant.isBush ? 0.8f : 0.9f, "Props", 1, level);
    }
    GameObject* apples = w.Create(level->name + "Apples", level);
    // Created in layout order, since a level is asked for a number of apples and the early ones in
    // the list are the easiest to reach.
    for (size_t i = 0; i < layout.apples.size(); ++i) {
        const Vec2 at = layout.apples[i];
        GameObject* apple = w.Instantiate(appleTemplate, {at.x, at.y, 0}, 0, apples);
        apple->name = level->name + "Apple" + std::to_string(i);
        apple->GetComponent<AppleScript>()->SetManager(manager);
        // Comparing floats exactly works because the layouts copy this very constant; an apple
        // moved even slightly off it keeps the ordinary 0.3 s.
        if (at == L::kHedgeApple) SceneTween::Find(apple, "scaledown")->duration = kHedgeAppleShrinkSeconds;
    }
    script->appleContainer = apples;
    level->SetActive(index == 0);
    return script;
}

// --- the hero

AnimatorController HeroController() {
    AnimationClip idle("idle", 1.6f, true);
    // First and last offset are equal, so the loop has no jump. The same holds for the run, which
    // rises once per picture, 0.06 s into its 0.12.
    idle.Sprite(0, "applejump/hero_stand").Offset(0, {0, 0, 0}).Offset(0.8f, {0, 0.03f, 0}).Offset(1.6f, {0, 0, 0});
    AnimationClip run("run", 0.48f, true);
    run.Sprite(0, "applejump/hero_run_1").Sprite(0.12f, "applejump/hero_run_2");
    run.Sprite(0.24f, "applejump/hero_run_3").Sprite(0.36f, "applejump/hero_run_4");
    run.Offset(0, {0, 0, 0}).Offset(0.06f, {0, 0.05f, 0}).Offset(0.12f, {0, 0, 0});
    run.Offset(0.18f, {0, 0.05f, 0}).Offset(0.24f, {0, 0, 0}).Offset(0.30f, {0, 0.05f, 0});
    run.Offset(0.36f, {0, 0, 0}).Offset(0.42f, {0, 0.05f, 0}).Offset(0.48f, {0, 0, 0});
    // In the air the hero keeps the jump picture the script gives him; a slight lean.
    AnimationClip jump("jump", 0.15f);
    jump.Rotation(0, 0).Rotation(0.15f, 6);
    AnimationClip air("jumpfalling", 0.5f);
    // Starts at 6, the angle where `jump` ends, so the change of state does not show.
    air.Rotation(0, 6).Rotation(0.5f, -4);
    AnimatorController c;
    c.AddBool("isrunning").AddBool("isjumping").AddBool("isjumpfalling");
    c.AddState("idle", idle);
    c.AddState("run", run);
    c.AddState("jump", jump);
    c.AddState("jumpfalling", air);
    // Without the second condition this would pull `jumpfalling` back to `jump` while isjumping is
    // still set.
    c.AddAnyStateTransition("jump").When("isjumping").When("isjumpfalling", false);
    c.AddTransition("jump", "jumpfalling").When("isjumpfalling");
    // Either air state can go straight to run or idle when isjumping clears; isrunning picks
    // which.
    for (const char* from : {"jump", "jumpfalling"}) {
        c.AddTransition(from, "run").When("isjumping", false).When("isrunning");
        c.AddTransition(from, "idle").When("isjumping", false).When("isrunning", false);
    }
    c.AddTransition("run", "idle").When("isrunning", false);
    c.AddTransition("idle", "run").When("isrunning");
    return c;
}

void BuildHero(Pieces& p) {
    World& w = World::Current();
    // The root holds the rigid body and the collider; the art is a child, so the Animator's
    // offsets and leaning do not move the box that physics sees.
    GameObject* hero = w.Create("Hero");
    hero->tag = "Player";
    hero->SetLocalPosition(kHeroStart);
    auto* rb = hero->AddComponent<Rigidbody2D>();
    rb->gravityScale = kHeroGravity;
    rb->freezeRotation = true;
    rb->sharedMaterial = PhysicsMaterial2D{0, 0};  // slides along walls instead of sticking
    hero->AddComponent<BoxCollider2D>()->size = kHeroBox;

    GameObject* body = UI::WorldSprite("HeroBody", "applejump/hero_stand", {0, kHeroArtY, 0}, kHeroArtScale,
                                       "Characters", 0, hero);
    body->AddComponent<Animator>()->controller = HeroController();
    GameObject* shadow = UI::WorldSprite("HeroShadow", "applejump/hero_shadow", {0, -kHeroBox.y / 2 - 0.02f, 0}, 0.8f,
                                         "Characters", -1, hero);
    GameObject* foot = w.Create("FootSensor", hero);
    // Centred on the sole line, so 0.04 of the sensor's 0.08 height lies below it. At 70% of the
    // box width it ends 0.105 short of each side, which keeps a wall he presses against from
    // counting as ground.
    foot->SetLocalPosition({0, -kHeroBox.y / 2, 0});
    auto* sensor = foot->AddComponent<BoxCollider2D>();
    sensor->isTrigger = true;
    // Only a sliver below the soles, so it reports ground when he is down, not just before.
    sensor->size = {kHeroBox.x * 0.7f, 0.08f};
    auto* ground = foot->AddComponent<GroundDetect>();
    ground->isGroundDetected = true;  // he starts standing on the floor

    auto* script = hero->AddComponent<PlatformerPlayerScript>();
    script->velocity = {kRunSpeed, 0};
    script->jumpForce = kJumpForce;
    script->jumpSprite = "applejump/hero_jump";
    script->player = body;
    script->groundCheck = ground;
    script->JumpSFX = AudioSystem::Clip("jump");
    script->playerShadow = shadow;
    p.hero = hero;
    // These two links need the manager and the camera, so the hero has to be built after both.
    p.manager->player = script;
    p.camera->GetComponent<CameraTrackScript>()->target = hero;
}

void BuildDoor(Pieces& p) {
    GameObject* door = World::Current().Create("Door");
    door->SetLocalPosition(kDoorPos);
    // The glow sways on a child of its own, since the pop-in drives the scale of the door itself.
    GameObject* glow = UI::WorldSprite("DoorGlow", "applejump/door_glow", {0, 0.05f, 0}, 1, "Props", 3, door);
    AmbientMotion::Sway(glow, "glow", TweenKind::Scale, {1.12f, 1.08f, 1}, 0.8f);
    UI::WorldSprite("DoorArt", "applejump/door", {0, 0.05f, 0}, 1, "Props", 4, door);
    auto* trigger = door->AddComponent<BoxCollider2D>();
    trigger->isTrigger = true;
    // Reaches from y -3.2 to -1.6, so a hero on the floor, -3.4 to -2.1, runs into it.
    trigger->size = {0.6f, 1.6f};
    door->AddComponent<NextDoorScript>()->manager = p.manager;
    PopInOnShow(door);
    // Must start hidden: the manager takes an active door to mean that the target is reached.
    door->SetActive(false);
    p.manager->doorToNextLevel = door;
}

void BuildBursts(Pieces& p) {
    GameObject* source = World::Current().Create("AppleBurstSource");
    ParticleEmitter2D* apple = ParticleLooks::StarBurst(source);
    apple->sourceObj = source;
    p.manager->particleSourcePos = source;
    p.manager->particleFX = apple;
    // Confetti over the middle of the view, wherever the hero is.
    GameObject* top = World::Current().Create("LevelWinBurst", p.camera);
    top->SetLocalPosition({0, 1.5f, 0});
    p.manager->LevelWinParticleFX = ParticleLooks::ConfettiBurst(top);
}

// --- screen

void BuildHud(Pieces& p) {
    AppleJumpGameManager* m = p.manager;
    GameObject* ribbon = UI::Box(p.canvas, "TitleRibbon", UI::kTop, {0, -62}, {640, 110});
    ribbon->AddComponent<Image>()->sprite = "applejump/title_ribbon";
    // The manager's Start() replaces this text with the drawn target.
    Text* title = UI::Label(ribbon, "TitleText", "Collect 11 Candies !", UI::kCenter, {0, 6}, {520, 90}, 50);
    UI::Outline(title, 5);
    m->titleText = title;

    GameObject* counter = UI::Box(p.canvas, "AppleCounter", UI::kTopLeft, {150, -64}, {240, 96});
    counter->AddComponent<Image>()->sprite = "applejump/counter_badge";
    UI::Picture(counter, "AppleCounterIcon", "applejump/apple", UI::kCenter, {-78, 2}, {104, 104});
    Text* score = UI::Label(counter, "ScoreText", ":0", UI::kCenter, {30, 2}, {150, 86}, 60);
    score->color = Color::Rgb(0x3b2a4a);
    m->scoreText = score;
    SceneTween* pop = SceneTween::Add(counter, "applecollect", TweenKind::Scale, {1, 1, 1}, 0.35f);
    // Starts large and settles at 1; useFrom lets a Restart in mid-pop begin at 1.3 again.
    pop->from = {1.3f, 1.3f, 1};
    pop->useFrom = true;
    pop->ease = Ease::OutBack;
    m->appleCollectAnim = pop;

    UI::IconButton(p.canvas, "BackButton", "ui/button_round", "ui/icon_back", UI::kTopRight, {-75, -70}, {110, 110},
                   Action::Bind(m, "GotoPreviousMenu", &AppleJumpGameManager::GotoPreviousMenu));
}

void BuildHints(Pieces& p) {
    AppleJumpGameManager* m = p.manager;
    // The first time, a hand shows that tapping anywhere makes the hero jump.
    Image* hand = UI::Picture(p.canvas, "JumpHint", "applejump/tap_hint", UI::kCenter, {-60, -20}, {130, 162});
    AmbientMotion::Sway(hand->gameObject(), "tap", TweenKind::AnchoredPosition, {-60, -46, 0}, 0.5f);
    hand->gameObject()->AddComponent<HideOnAnyTap>();

    // Built visible, like the next-level button; the manager's Start() hides both.
    GameObject* way = UI::Box(p.canvas, "WayArrow", Vec2{0, 0.5f}, {110, -20}, {150, 150});
    way->AddComponent<Image>()->sprite = "ui/arrow_left";
    UI::Picture(way, "WayArrowDoor", "applejump/door", UI::kCenter, {110, 6}, {86, 120});
    AmbientMotion::Sway(way, "point", TweenKind::AnchoredPosition, {90, -20, 0}, 0.45f);
    m->showWayArrow = way;

    Button* next = UI::IconButton(p.canvas, "NextLevelButton", "ui/button_round_green", "ui/icon_next", UI::kCenter,
                                  {0, -10}, {200, 200}, Action::Bind(m, "LoadNextLevel", &AppleJumpGameManager::LoadNextLevel));
    // The last argument equals the 0.45 s of the pop-in, which drives the same scale; keep the two
    // in step.
    AmbientMotion::Sway(next->gameObject(), "pulse", TweenKind::Scale, {1.08f, 1.08f, 1}, 0.6f, 0.45f);
    PopInOnShow(next->gameObject());
    // The hand taps on the button from above.
    Image* point = UI::Picture(next->gameObject(), "NextLevelHint", "applejump/tap_hint", UI::kCenter, {64, 130},
                               {110, 137});
    AmbientMotion::Sway(point->gameObject(), "tap", TweenKind::AnchoredPosition, {64, 112, 0}, 0.5f);
    m->nextLevelButton = next->gameObject();
}

void BuildGameOver(Pieces& p) {
    GameObject* panel = GameOverPanel::Build(p.canvas);
    AppleJumpGameManager* m = p.manager;
    // The first and third actions both restart, which reloads the scene instead of resetting the
    // manager's fields one by one.
    GameOverPanel::BindButtons(panel, Action::Bind(m, "RestartGame", &AppleJumpGameManager::RestartGame),
                               Action::Bind(m, "GotoPreviousMenu", &AppleJumpGameManager::GotoPreviousMenu),
                               Action::Bind(m, "RestartGame", &AppleJumpGameManager::RestartGame));
    m->gameoverscreenScript = GameOverPanel::ScriptOf(panel);
}

void SetSounds(AppleJumpGameManager* m) {
    m->CollectSFX = AudioSystem::Clip("collect");
    m->GameCompleteSFX = AudioSystem::Clip("game_complete");
    m->LevelCompleteSFX = AudioSystem::Clip("star_collect");
    m->EnterDoorSFX = AudioSystem::Clip("door");
    // Has to match the entry name in TuneBook.
    m->MusicBGM = AudioSystem::Clip("music_applejump");
}

}  // namespace

void AppleJumpScene::Build() {
    Pieces p;
    World& w = World::Current();
    BuildBackdrop(p);
    p.manager = w.Create("AppleJumpGameManager")->AddComponent<AppleJumpGameManager>();
    SetSounds(p.manager);
    BuildGround();
    GameObject* apple = BuildAppleTemplate();
    // The position in the list is the level number that currentLevel counts, so levels go in by
    // rising index.
    for (int i = 0; i < L::Count(); ++i) p.manager->levelArray.emplace_back(BuildLevel(i, apple, p.manager));
    BuildDoor(p);
    BuildHero(p);
    BuildBursts(p);
    p.canvas = UI::Canvas();
    BuildHud(p);
    BuildHints(p);
    BuildGameOver(p);
}

}  // namespace tt
