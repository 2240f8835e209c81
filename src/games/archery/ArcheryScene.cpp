/*
 * Assembles the archery game from objects, components and callbacks and leaves the play itself to
 * those components. The ArrowGameManager is created first; later steps store what they make in its
 * fields or point their own components back at it. Pieces carries the shared objects from step to
 * step, which fixes the order: the lift needs the archer, the quiver needs the bow, and the
 * buttons need both the canvas and the archer already stored in the manager. Balloons, count
 * popups and the quiver's arrows are built as templates, not as live objects.
 */
#include "games/archery/ArcheryScene.h"

#include <array>
#include <string>

#include "app/GameOverPanel.h"
#include "app/UiFactory.h"
#include "games/archery/ArrowGameManager.h"
#include "games/archery/ArrowHolderScript.h"
#include "games/archery/ArrowPlayerScript.h"
#include "games/archery/ArrowScript.h"
#include "games/archery/BalloonGeneratorScript.h"
#include "games/archery/BalloonScript.h"
#include "games/archery/BoundsAreaScript.h"
#include "games/archery/BullsEyeScript.h"
#include "games/archery/LifterScript.h"
#include "games/archery/ShootDottedLineScript.h"
#include "games/archery/TargetCountBoardScript.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/anim/SceneTween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/core/World.h"
#include "widgets/DigitSprites.h"
#include "widgets/DragWithMouse.h"
#include "widgets/FontFitsHeight.h"
#include "widgets/NumberScript.h"
#include "widgets/ParticleEmitter2D.h"
#include "widgets/ParticleLooks.h"
#include "widgets/PointingHand.h"
#include "widgets/RandomSpriteOnShow.h"
#include "widgets/VerdictMark.h"

namespace tt {
namespace {
using UI = UiFactory;

// --- layout, world units (the camera shows 17.8 x 10 around the origin)

// The arrow flies at the archer's height, so his limits are the top and bottom rows.
constexpr std::array<float, 4> kRowY{3.55f, 1.85f, 0.15f, -1.55f};
// Slot s of a row stands at x = -0.3 + 0.9 * s, so slot 3 is at 2.4.
constexpr float kFirstSlotX = -0.3f, kSlotGap = 0.9f;
// Small per-slot nudges so the rows look hand-tied, well inside an arrow's reach.
constexpr std::array<float, 9> kSlotLift{0.05f, -0.08f, 0.1f, -0.04f, 0.07f, -0.1f, 0.02f, 0.09f, -0.06f};
// In degrees. Shares its index with kSlotLift, so the two arrays must keep the same length.
constexpr std::array<float, 9> kSlotTilt{-5, 4, -2, 6, -4, 3, -6, 2, 5};

constexpr float kArcherX = -5.8f;  // clear of the target board's corner at the top row
constexpr float kArcherStartY = kRowY[3];
// Archer, bow and lift share one scale; an arrow on the bow is 1.78 times the bow's scale
// and arrives from the quiver at 1.31, so the bow's world scale is 1.31 / 1.78.
constexpr float kFigureScale = 1.31f / 1.78f;
constexpr float kArrowOnBowScale = 1.78f;
constexpr Vec2 kBowOnArcher{0.76f, 0};   // the front fist, in the archer's units
constexpr Vec2 kArrowOnBow{0.42f, 0};    // nock on the string, in the bow's units
// The arrow sprite is drawn at the figure's scale although its object is scaled 1.78 more.
constexpr Vec2 kArrowSpriteSize{1.4f / kArrowOnBowScale, 0.28f / kArrowOnBowScale};
// About 1.148 world units. The lift's start, its offset from the archer and both its limits are
// derived from this one distance.
constexpr float kLiftBelowArcher = 1.56f * kFigureScale;
constexpr float kSpringFootY = -3.55f;
constexpr float kSpringTucksUnderLift = 0.25f;
// Three coils stacked, so the spring squeezes at the bottom and is natural at the top.
constexpr int kSpringCoils = 3;
constexpr float kCoilHeight = 1.2f;  // at vertical scale 1
// Three coils of 1.2 make 3.6 units at vertical scale 1; BuildLift divides by this to turn a
// height into a scale.
constexpr float kSpringHeight = kCoilHeight * kSpringCoils;

constexpr Vec3 kQuiverPos{-8.2f, -2.75f, 0};
constexpr Vec3 kArrowStartPos{-8.2f, -1.7f, 0};
constexpr float kArrowInQuiverScale = 0.45f;

constexpr float kLineStartX = -4.1f, kLineEndX = 7.6f, kDotGap = 0.95f;  // from the arrow's tip
// The last dot falls at -4.1 + 12 * 0.95 = 7.3, just short of kLineEndX. Changing the count or the
// gap moves that end.
constexpr int kDotCount = 13;

constexpr Vec3 kBoundsPos{10.0f, 0.8f, 0};  // just beyond the right edge
// Below the lowest arrow path (bottom row minus the arrow's and a balloon's half heights).
constexpr Vec3 kBullsEyePos{3.6f, -3.35f, 0};
constexpr Vec3 kKidPos{0.6f, -3.35f, 0};
constexpr Vec3 kBurstPos{2.0f, 1.0f, 0};

// The colour word is a part of sprite and template names: "red" leads to "archery/balloon_red". A
// new look therefore needs a picture with a matching name.
struct BalloonLook {
    const char* colour;
    Color tint;  // the white burst frames take the balloon's colour
};
const std::array<BalloonLook, 4> kBalloons{{{"red", Color::Rgb(0xff6b6b)},
                                            {"blue", Color::Rgb(0x4d96ff)},
                                            {"yellow", Color::Rgb(0xffd23f)},
                                            {"green", Color::Rgb(0x7ed957)}}};

// Objects that the builder wires together.
struct Pieces {
    // Each pointer is null until its step has run: Build sets the manager and the canvas,
    // BuildArcher the archer and the bow.
    ArrowGameManager* manager = nullptr;
    GameObject* canvas = nullptr;
    GameObject* archer = nullptr;
    GameObject* bow = nullptr;
};

// Sets a tween that swings back and forth with soft turns and starts by itself. A tween that
// should wait for a call must not be made here.
void Loop(GameObject* go, const std::string& id, TweenKind kind, Vec3 to, float seconds, float delay = 0) {
    SceneTween* t = SceneTween::Add(go, id, kind, to, seconds);
    t->loop = LoopMode::PingPong;
    t->ease = Ease::InOutSine;
    t->delay = delay;
    t->playOnStart = true;
}

// An operation on a component bound by name, for animation events that need no own method.
template <class T, class Fn>
Action Do(T* target, std::string name, Fn fn) {
    // The operation works on the component it is handed and does not capture target. It therefore
    // stays right when the action is run for another T, such as the one on a template's copy. The
    // cast is unchecked, so that component must really be a T.
    return Action::Call(target, std::move(name), [fn](Component* c) { fn(static_cast<T*>(c)); });
}

// --- backdrop

void BuildBackdrop() {
    UI::Camera(Color::Rgb(0x8fd3ff));
    UI::WorldSprite("SkyBackground", "archery/sky_background", {0, 0, 0});
    GameObject* cloudA = UiFactory::WorldSprite("CloudLeft", "widgets/cloud_1", {-3.2f, 3.9f, 0}, 0.6f, "Far", 0);
    Loop(cloudA, "drift", TweenKind::LocalMove, {-2.2f, 3.9f, 0}, 8);
    GameObject* cloudB = UiFactory::WorldSprite("CloudRight", "widgets/cloud_2", {2.4f, 4.35f, 0}, 0.45f, "Far", 0);
    Loop(cloudB, "drift", TweenKind::LocalMove, {3.3f, 4.35f, 0}, 10);
    // Order 5 draws the ground over the spring coils, which share the Default layer at order 0.
    UiFactory::WorldSprite("Ground", "archery/ground", {0, -4.0f, 0}, 1, "Default", 5);
}

// --- balloons

GameObject* BuildCountPopup() {
    // One popup template serves all balloon colours; a copy needs no outside help to disappear,
    // since its own clip ends by destroying it.
    GameObject* tpl = World::Current().CreateTemplate("CountPopup");
    auto* sr = tpl->AddComponent<SpriteRenderer>();
    sr->sprite = "ui/digit_1";
    sr->sortingLayerName = "Effects";
    auto* number = tpl->AddComponent<NumberScript>();
    number->numberSprites = DigitSprites::Standard();
    // Pops up over the burst balloon, rises a little and goes.
    AnimationClip rise("rise", 1.0f);
    rise.Scale(0, {0.4f, 0.4f, 1}).Scale(0.15f, {1.15f, 1.15f, 1}).Scale(0.3f, {1, 1, 1}).Scale(1.0f, {0.9f, 0.9f, 1});
    rise.Offset(0, {0, 0.15f, 0}).Offset(1.0f, {0, 0.8f, 0});  // stays on screen above the top row
    // The event time equals the clip's length. If the clip is made longer or shorter, move the
    // event too, or the popup goes too early or its removal lies past the end.
    rise.AddEvent(1.0f, Do(number, "RemovePopup", [](NumberScript* n) { World::Current().Destroy(n->gameObject()); }));
    tpl->AddComponent<Animator>()->controller.AddState("rise", rise);
    return tpl;
}

// Two states: a looping idle and a burst that removes the balloon at its end. The actions are
// bound to the template's own components, so those must exist before this is called.
AnimatorController BalloonController(BalloonScript* balloon, SpriteRenderer* sr, const BalloonLook& look) {
    const std::string body = std::string("archery/balloon_") + look.colour;
    AnimationClip idle("idle", 2.4f, true);
    // The bob's first and last offsets are equal, so the loop closes without a jump after 2.4
    // seconds.
    idle.Sprite(0, body).Offset(0, {0, 0, 0}).Offset(1.2f, {0, 0.08f, 0}).Offset(2.4f, {0, 0, 0});
    AnimationClip burst("burst", 0.3f);
    burst.Sprite(0, "archery/balloon_pop_1").Sprite(0.08f, "archery/balloon_pop_2").Sprite(0.18f, "archery/balloon_pop_3");
    const Color tint = look.tint;
    // The tint waits for the burst because the idle picture is already coloured. Only the captured
    // colour travels with the action; the renderer arrives as its argument.
    burst.AddEvent(0, Do(sr, "TintBurst", [tint](SpriteRenderer* r) { r->color = tint; }));
    // Placed at the very end of the clip, so the third burst frame is seen from 0.18 to 0.3
    // seconds before the balloon goes.
    burst.AddEvent(0.3f, Action::Bind(balloon, "RemoveBalloon", &BalloonScript::RemoveBalloon));
    AnimatorController c;
    c.AddBool("explode");
    c.AddState("idle", idle);
    c.AddState("burst", burst);
    // Leaves from any state, so the burst needs no transition of its own from idle.
    c.AddAnyStateTransition("burst").When("explode");
    return c;
}

GameObject* BuildBalloonTemplate(const BalloonLook& look, GameObject* countPopup) {
    GameObject* tpl = World::Current().CreateTemplate(std::string("Balloon_") + look.colour);
    auto* sr = tpl->AddComponent<SpriteRenderer>();
    sr->sprite = std::string("archery/balloon_") + look.colour;
    sr->sortingLayerName = "Props";
    auto* balloon = tpl->AddComponent<BalloonScript>();
    balloon->NumberTemplate = countPopup;
    auto* hit = tpl->AddComponent<BoxCollider2D>();
    hit->isTrigger = true;
    hit->size = {1.0f, 1.15f};  // the balloon's body, not its string
    tpl->AddComponent<Animator>()->controller = BalloonController(balloon, sr, look);
    return tpl;
}

// Lays out the places for balloons, not the balloons themselves: rows and slots are empty objects
// that carry only a position and a tilt. The generator gets the rows, the templates and a separate
// parent object.
void BuildBalloonField(Pieces& p) {
    World& w = World::Current();
    GameObject* field = w.Create("BalloonField");
    auto* generator = field->AddComponent<BalloonGeneratorScript>();
    generator->arrowGameManager = p.manager;
    generator->balloonParent = w.Create("Balloons");
    for (size_t r = 0; r < kRowY.size(); ++r) {
        GameObject* row = w.Create("BalloonRow" + std::to_string(r), field);
        row->SetLocalPosition({kFirstSlotX, kRowY[r], 0});
        for (int s = 0; s < BalloonGeneratorScript::kSlotsPerRow; ++s) {
            GameObject* slot = w.Create("Slot" + std::to_string(s), row);
            // Each row starts two entries further on, so neighbouring rows do not look alike: row
            // 1, slot 0 takes entry 2, a lift of 0.1 and a tilt of -2, and ends up at y = 1.95.
            // The modulo keeps the index inside the tables for any number of slots.
            const size_t jitter = (s + r * 2) % kSlotLift.size();
            slot->SetLocalPosition({s * kSlotGap, kSlotLift[jitter], 0});
            slot->SetLocalRotation(kSlotTilt[jitter]);
        }
        // The rows are added from top to bottom, in the order of kRowY.
        generator->BalloonRows.emplace_back(row);
    }
    GameObject* popup = BuildCountPopup();
    for (const BalloonLook& look : kBalloons) generator->balloonTemplates.emplace_back(BuildBalloonTemplate(look, popup));
    // Manager and generator now refer to each other, so both must exist by this point.
    p.manager->balloonGenerator = generator;
}

// --- archer, bow and arrows

AnimatorController ArcherController(ArrowPlayerScript* archer, SpriteRenderer* bow) {
    // The clips' sprite keys drive the archer's own picture. The bow is a separate object without
    // an animator, so each pose changes it through an event at time 0, which keeps the two in
    // step.
    auto bowLook = [bow](const char* name, const char* sprite) {
        std::string s = sprite;
        return Do(bow, name, [s](SpriteRenderer* r) { r->sprite = s; });
    };
    // Idle and pull have length 0: each is a single still pose, held until a parameter moves the
    // machine on.
    AnimationClip idle("idle", 0);
    idle.Sprite(0, "archery/archer_idle").AddEvent(0, bowLook("BowRelaxed", "archery/bow_relaxed"));
    AnimationClip pull("pull", 0);
    pull.Sprite(0, "archery/archer_pull").AddEvent(0, bowLook("BowPulled", "archery/bow_pulled"));
    AnimationClip release("release", 0.45f);
    release.Sprite(0, "archery/archer_release").AddEvent(0, bowLook("BowRelaxed", "archery/bow_relaxed"));
    // Reports the end of the release pose to the archer. The clip's end does not lead back to idle
    // by itself; that takes the "toidle" trigger.
    release.AddEvent(0.45f, Action::Bind(archer, "OnBowReleaseComplete", &ArrowPlayerScript::OnBowReleaseComplete));
    AnimatorController c;
    // The states form one ring: idle, pull, release, idle. "pullbow" is a bool and not a trigger,
    // so if it is still set on the return to idle, the bow is drawn again at once.
    c.AddBool("pullbow").AddTrigger("releasebow").AddTrigger("toidle");
    c.AddState("idle", idle);
    c.AddState("pull", pull);
    c.AddState("release", release);
    c.AddTransition("idle", "pull").When("pullbow");
    c.AddTransition("pull", "release").When("releasebow");
    c.AddTransition("release", "idle").When("toidle");
    return c;
}

// An arrow's own parts: picture, kinematic body and a box that is off until the shot.
void MakeArrow(GameObject* go) {
    // Used for the arrow already on the bow and for the quiver's template, so both are built
    // alike. Position and scale are left to the caller.
    go->tag = "Arrow";
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = "archery/arrow";
    // On the bow the arrow's world scale is 1.78 * 1.31 / 1.78 = 1.31, so a width of 1.4 / 1.78
    // comes out at about 1.03 units, the same as 1.4 at the figure's scale.
    sr->size = kArrowSpriteSize;
    sr->sortingLayerName = "Characters";
    sr->sortingOrder = 3;
    go->AddComponent<ArrowScript>();
    // Kinematic, so gravity does not pull the arrow off the string or bend its flight.
    go->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    auto* box = go->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    // As long as the picture, in the same local units; the height of 0.25 is about 0.33 in the
    // world at the bow's scale.
    box->size = {kArrowSpriteSize.x, 0.25f};
    box->enabled = false;
}

void BuildAimingLine(Pieces& p) {
    World& w = World::Current();
    GameObject* line = w.Create("ShootLine", p.bow);
    // The line is a child of the bow and so follows the archer up and down. It is placed by world
    // position, because its constants are world units and local ones would shrink with the bow.
    line->SetPosition({kLineStartX, p.bow->position().y, 0});
    auto* script = line->AddComponent<ShootDottedLineScript>();
    GameObject* end = w.Create("ShootLineEnd", line);
    end->SetPosition({kLineEndX, p.bow->position().y, 0});
    script->endPos = end;
    for (int i = 0; i < kDotCount; ++i) {
        GameObject* dot = UiFactory::WorldSprite("Dot" + std::to_string(i), "archery/dotted_line_dot", {}, 1, "Props", 5, line);
        // Created at the line's origin and then moved by world position, for the same reason as
        // the line itself.
        dot->SetPosition({kLineStartX + i * kDotGap, p.bow->position().y, 0});
        script->trails.emplace_back(dot);
    }
    p.manager->ShootLine = line;
}

void BuildArcher(Pieces& p) {
    World& w = World::Current();
    p.archer = UiFactory::WorldSprite("Archer", "archery/archer_idle", {kArcherX, kArcherStartY, 0}, kFigureScale, "Characters", 0);
    auto* archer = p.archer->AddComponent<ArrowPlayerScript>();
    // Lowest value first. This relies on kRowY running from top to bottom: back() is -1.55 and
    // front() is 3.55. The lift's limits below rely on it as well.
    archer->yMoveLimits = {kRowY.back(), kRowY.front()};
    p.bow = UiFactory::WorldSprite("Bow", "archery/bow_relaxed", Vec3(kBowOnArcher), 1, "Characters", 1, p.archer);
    // The bow stays in the archer's hand: its drag exists for the manager's switch only.
    auto* drag = p.bow->AddComponent<DragWithMouse>();
    drag->dragConstraint = DragWithMouse::Direction::Vertical;
    drag->enabled = false;
    // Comes after the bow, because the controller's events hold on to the bow's renderer.
    p.archer->AddComponent<Animator>()->controller = ArcherController(archer, p.bow->GetComponent<SpriteRenderer>());

    // The first arrow is ready on the string from the start; BuildQuiver supplies the template for
    // the others.
    GameObject* first = w.Create("ArrowOnBow", p.bow);
    first->SetLocalPosition(Vec3(kArrowOnBow));
    first->SetLocalScale({kArrowOnBowScale, kArrowOnBowScale, kArrowOnBowScale});
    MakeArrow(first);
    // Set for this arrow alone; the quiver's template keeps the default.
    first->GetComponent<ArrowScript>()->forceInitPositionOnStart = true;

    p.manager->ArrowPlayer = archer;
    p.manager->Bow = p.bow;
    p.manager->activeArrow = first->GetComponent<ArrowScript>();
    // Needs p.bow, which is both the line's parent and the source of its height.
    BuildAimingLine(p);
}

void BuildLift(Pieces& p) {
    World& w = World::Current();
    GameObject* anchor = w.Create("SpringAnchor");
    anchor->SetLocalPosition({kArcherX, kSpringFootY, 0});
    for (int i = 0; i < kSpringCoils; ++i) {
        // The coils' centres are at 0.6, 1.8 and 3.0 above the anchor, so the stack stands on the
        // anchor's origin. Scaling the anchor vertically then stretches the spring upwards while
        // its foot stays put.
        GameObject* coil = UiFactory::WorldSprite("SpringCoil" + std::to_string(i), "archery/spring", {0, (i + 0.5f) * kCoilHeight, 0}, 1, "Default", 0, anchor);
        coil->SetLocalScale({0.75f, 1, 1});
    }

    GameObject* liftGo = UiFactory::WorldSprite("Lift", "archery/lift", {kArcherX, kArcherStartY - kLiftBelowArcher, 0}, kFigureScale, "Props", 3);
    auto* lift = liftGo->AddComponent<LifterScript>();
    lift->playerObj = p.archer;
    // Negative, because the lift hangs below the archer.
    lift->playerPosOffset = -kLiftBelowArcher;
    lift->liftSpring = anchor;
    // The archer's own limits, lowered by the same distance: about -2.70 to 2.40. Deriving them
    // from kRowY keeps lift and archer in step when the rows move.
    lift->minPosY = kRowY.back() - kLiftBelowArcher;
    lift->maxPosY = kRowY.front() - kLiftBelowArcher;
    // The spring reaches from its foot to just under the lift at both ends of the ride.
    auto scaleAt = [](float liftY) { return (liftY - kSpringTucksUnderLift - kSpringFootY) / kSpringHeight; };
    // At the bottom (-2.70 - 0.25 + 3.55) / 3.6 is about 0.17, and at the top (2.40 - 0.25 + 3.55)
    // / 3.6 is about 1.58.
    lift->liftMinScale = scaleAt(lift->minPosY);
    lift->liftMaxScale = scaleAt(lift->maxPosY);
}

void BuildQuiver(Pieces& p) {
    World& w = World::Current();
    GameObject* quiver = UiFactory::WorldSprite("ArrowHolder", "archery/arrow_holder", kQuiverPos, 0.7f, "Props", 2);
    // Wiggles while the next arrow is on its way.
    SceneTween* wiggle = SceneTween::Add(quiver, "YOYO", TweenKind::Scale, {0.78f, 0.64f, 1}, 0.35f);
    // Set up by hand and not through Loop, because it must not play on its own at the start. From
    // an even 0.7 the quiver goes wider and flatter and back.
    wiggle->loop = LoopMode::PingPong;
    wiggle->delay = 0.4f;
    wiggle->ease = Ease::InOutSine;
    auto* holder = quiver->AddComponent<ArrowHolderScript>();
    holder->manager = p.manager;
    for (int i = 0; i < 4; ++i) {
        // The four spares stand 0.2 apart from x = -8.5 to -7.9 and fan out with tilts of 8, 3, -2
        // and -7 degrees. Their order 1 puts them behind the quiver's 2, so they seem to stick out
        // of it.
        Vec3 at{kQuiverPos.x - 0.3f + i * 0.2f, kQuiverPos.y + 0.75f, 0};
        GameObject* spare = UiFactory::WorldSprite("SpareArrow" + std::to_string(i), "archery/arrow_spare", at, 0.72f, "Props", 1);
        spare->SetLocalRotation(8 - i * 5.f);
        holder->ReloadArrows.emplace_back(spare);
    }
    GameObject* tpl = w.CreateTemplate("Arrow");
    tpl->SetLocalScale({kArrowInQuiverScale, kArrowInQuiverScale, kArrowInQuiverScale});
    MakeArrow(tpl);
    holder->ArrowTemplate = tpl;
    GameObject* start = w.Create("ArrowStart");
    start->SetLocalPosition(kArrowStartPos);
    // A quarter turn: the new arrow starts upright above the quiver.
    start->SetLocalRotation(90);
    holder->ArrowStartPosReference = start;
    // A child of the bow at the first arrow's local position, so the destination moves with the
    // archer even while an arrow is on its way.
    GameObject* end = w.Create("ArrowEnd", p.bow);
    end->SetLocalPosition(Vec3(kArrowOnBow));
    holder->ArrowEndPosReference = end;
    p.manager->arrowHolder = holder;
}

// --- areas and celebration

void BuildAreas(Pieces& p) {
    GameObject* bounds = World::Current().Create("BoundsArea");
    bounds->SetLocalPosition(kBoundsPos);
    auto* box = bounds->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    // Spans x from 9.6 to 10.4, outside the view's edge at 8.9, and y from -5.2 to 6.8, which
    // covers all four rows.
    box->size = {0.8f, 12};
    bounds->AddComponent<BoundsAreaScript>()->manager = p.manager;

    GameObject* bullsEye = UiFactory::WorldSprite("BullsEye", "archery/bulls_eye", kBullsEyePos, 0.5f, "Props", 1);
    auto* circle = bullsEye->AddComponent<CircleCollider2D>();
    circle->isTrigger = true;
    // In local units: at the sprite's scale of 0.5 the circle has a radius of 0.5 in the world.
    circle->radius = 1;
    bullsEye->AddComponent<BullsEyeScript>();
}

void BuildCelebration(Pieces& p) {
    GameObject* kid = UiFactory::WorldSprite("KidJump", "archery/kid_jump_a", kKidPos, 0.6f, "Characters", 4);
    kid->AddComponent<RandomSpriteOnShow>()->sprites = {"archery/kid_jump_a", "archery/kid_jump_b"};
    // Each jump takes 0.4 seconds up and 0.4 down.
    Loop(kid, "jump", TweenKind::LocalMove, {kKidPos.x, kKidPos.y + 0.45f, 0}, 0.4f);
    p.manager->kidJump = kid;

    GameObject* burstAt = World::Current().Create("CelebrationBurst");
    burstAt->SetLocalPosition(kBurstPos);
    p.manager->particleEmitter2D = ParticleLooks::StarBurst(burstAt);
}

// --- screen controls

void BuildBoard(Pieces& p) {
    // Measured from the canvas centre, up and to the left. kArcherX was picked to clear this
    // board, so check it when the board moves or grows.
    GameObject* board = UI::Box(p.canvas, "TargetBoard", UI::kCenter, {-548, 278}, {105, 105});
    board->AddComponent<Image>()->sprite = "archery/target_board";
    auto* script = board->AddComponent<TargetCountBoardScript>();
    GameObject* label = UI::Stretched(board, "TargetText");
    auto* text = label->AddComponent<Text>();
    text->fontSize = 64;
    text->bold = true;
    label->AddComponent<FontFitsHeight>()->share = 0.6f;
    script->targetText = text;
    script->centerPos = {0, 40, 0};
    p.manager->targetBoardScript = script;
}

void BuildControls(Pieces& p) {
    ArrowGameManager* m = p.manager;
    // Read from the manager, so BuildArcher must have run; the handlers below would otherwise be
    // bound to nothing.
    ArrowPlayerScript* archer = m->ArrowPlayer.get();
    auto moveButton = [&](const char* name, const char* icon, float x, bool up) {
        // As a move lasts while the button is held, the click action stays empty. The direction is
        // fixed in the press action, and one release handler serves both buttons.
        Button* b = UI::IconButton(p.canvas, name, "ui/button_round_blue", icon, UI::kBottomLeft, {x, 95}, {140, 140}, {});
        b->onPress.push_back(Action::Bind(archer, up ? "OnMoveButtonDown(true)" : "OnMoveButtonDown(false)",
                                          &ArrowPlayerScript::OnMoveButtonDown, up));
        b->onRelease.push_back(Action::Bind(archer, "OnMoveButtonUp", &ArrowPlayerScript::OnMoveButtonUp));
        return b;
    };
    // At 140 wide and 160 apart, the two buttons leave a gap of 20 between them.
    m->PlayerUpBtn = moveButton("UpButton", "ui/icon_up", 370, true);
    m->PlayerDownBtn = moveButton("DownButton", "ui/icon_down", 530, false);

    // Shooting is a single click action, unlike the held move buttons.
    Button* shoot = UI::IconButton(p.canvas, "ShootButton", "ui/button_round_red", "ui/icon_shoot", UI::kBottomRight,
                                   {-115, 115}, {180, 180},
                                   Action::Bind(m, "ReleaseTheArrow", &ArrowGameManager::ReleaseTheArrow));
    m->ArrowShootButton = shoot->gameObject();
    // The fingertip rests near a button's middle, the hand over its lower part: on screen even
    // for the buttons at the bottom edge.
    Image* picture = UI::Picture(p.canvas, "ReadyToShootText", "archery/tap_hand", UI::kBottomLeft, {0, 0}, {100, 100});
    GameObject* hand = picture->gameObject();
    hand->SetLocalRotation(-35);
    auto* pointer = hand->AddComponent<PointingHand>();
    pointer->fingertip = {-6, 40};
    pointer->offset = {6, 6};
    pointer->bobTravel = {0, -18};
    // Despite the field's name, this is the hand picture and not a text.
    m->ReadyToShootText = hand;

    UI::IconButton(p.canvas, "BackButton", "ui/button_round", "ui/icon_back", UI::kTopRight, {-75, -70}, {110, 110},
                   Action::Bind(m, "GotoPreviousMenu", &ArrowGameManager::GotoPreviousMenu));

    Text* info = UI::Label(p.canvas, "InfoText", "Correct", UI::kTop, {0, -170}, {560, 130}, 96);
    UI::Outline(info, 6);
    VerdictMark::AddTo(info);
    m->infotext = info;
}

void BuildGameOver(Pieces& p) {
    GameObject* panel = GameOverPanel::Build(p.canvas);
    ArrowGameManager* m = p.manager;
    // The actions are told apart by position alone: reload, previous menu, next level. All have
    // the same type, so a swap would still compile.
    GameOverPanel::BindButtons(panel, Action::Bind(m, "ReloadGame", &ArrowGameManager::ReloadGame),
                               Action::Bind(m, "GotoPreviousMenu", &ArrowGameManager::GotoPreviousMenu),
                               Action::Bind(m, "OnLoadNextLevelClicked", &ArrowGameManager::OnLoadNextLevelClicked));
    m->gameoverScript = panel;
}

void SetSounds(ArrowGameManager* m) {
    // Clips are looked up by name once, while the scene is built, so playing a sound later needs
    // no search.
    m->GameMusic = AudioSystem::Clip("music_archery");
    m->ArrowPullSFX = AudioSystem::Clip("bow_pull");
    m->ArrowReleaseSFX = AudioSystem::Clip("arrow_release");
    m->BalloonPopSFX = AudioSystem::Clip("pop");
    m->wrongAnswerSFX = AudioSystem::Clip("wrong");
    m->correctAnswerSFX = AudioSystem::Clip("correct");
    m->GameCompleteSFX = AudioSystem::Clip("game_complete");
}

}  // namespace

void ArcheryScene::Build() {
    // Only needed during the build. The objects belong to the world and are reached afterwards
    // through the manager and the other components.
    Pieces p;
    BuildBackdrop();
    p.manager = World::Current().Create("ArrowGameManager")->AddComponent<ArrowGameManager>();
    p.manager->maxNumOfRounds = 5;
    SetSounds(p.manager);
    BuildBalloonField(p);
    BuildArcher(p);
    BuildLift(p);
    // Must follow BuildArcher: the end point for new arrows is hung on the bow.
    BuildQuiver(p);
    BuildAreas(p);
    BuildCelebration(p);
    // Created before the board, the buttons and the game-over panel, which all take it as their
    // parent.
    p.canvas = UI::Canvas();
    BuildBoard(p);
    BuildControls(p);
    BuildGameOver(p);
}

}  // namespace tt
