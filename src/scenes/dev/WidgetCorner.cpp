/*
 * Fills a 16 x 9 area with small toys that each try out one or more shared widgets. Build makes a
 * root object and the builders hang their parts under it. The digit displays come early because
 * the balloons, the star and the kid each change one of them when tapped. Taps reach their effects
 * as lists of actions on a TapTrigger; the balloon and the kid also have animation controllers
 * assembled here. Speeds and cloud limits are in world units, so they are multiplied by the root's
 * world scale while building.
 */
#include "scenes/dev/WidgetCorner.h"

#include <string>
#include <vector>

#include "app/UiFactory.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/core/Routines.h"
#include "platform/anim/SceneTween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/core/World.h"
#include "widgets/ClickMeDestroy.h"
#include "widgets/DelayDeactivate.h"
#include "widgets/DigitSprites.h"
#include "widgets/DragWithMouse.h"
#include "widgets/EyeWinker.h"
#include "widgets/MoveResetScript.h"
#include "widgets/NumberScript.h"
#include "widgets/ParticleEmitter2D.h"
#include "widgets/ParticleLooks.h"
#include "widgets/PressToDrag.h"
#include "widgets/ResetAnimator.h"
#include "widgets/TapTrigger.h"
#include "widgets/ThreeDigitNumber.h"
#include "widgets/TwoDigitNumber.h"
#include "widgets/UndoManager.h"

namespace tt {
namespace {

// Distance between the centres of neighbouring digits: two digits sit at -0.36 and 0.36, three at
// -0.72, 0 and 0.72.
constexpr float kDigitWidth = 0.72f;
// The kid and the drag block take their heights from this, so it has to move along with the Meadow
// sprite placed in Build.
constexpr float kGrassTop = -3.15f;  // the meadow's grass edge

// A wooden plate that pops in with every other display whenever a number changes.
GameObject* Plate(GameObject* parent, const std::string& name, float x) {
    GameObject* plate = UiFactory::WorldSprite(name, "widgets/number_plate", {x, 2.1f, 0}, 1, "Props", 0, parent);
    // All three plates give their tween this same name, and CountUp restarts it by name; that is
    // what makes them pop together.
    SceneTween* pop = SceneTween::Add(plate, "scalein", TweenKind::Scale, {1, 1, 1}, 0.45f);
    pop->useFrom = true;
    pop->from = {0.6f, 0.6f, 1};
    pop->ease = Ease::OutBack;
    return plate;
}

// The digit is a child of the plate, so x is measured from the plate's centre, and order 1 draws
// it in front of the plate's 0.
SpriteRenderer* Digit(GameObject* plate, const char* name, float x) {
    return UiFactory::WorldSprite(name, "ui/digit_0", {x, 0, 0}, 1, "Props", 1, plate)->GetComponent<SpriteRenderer>();
}

// Works for any display type that has Value and SetNumber. The cast back from Component is valid
// because the action is created for this very display.
template <class Display>
Action CountUp(Display* display, int limit) {
    return Action::Call(display, "CountUp", [limit](Component* c) {
        auto* d = static_cast<Display*>(c);
        // The count runs from 0 to limit and then wraps: with limit 99, 98 goes to 99 and 99 to
        // (99 + 1) % 100 = 0.
        d->SetNumber((d->Value() + 1) % (limit + 1));
        SceneTween::RestartAll("scalein");
    });
}

// Carries the displays from BuildDisplays to the builders that wire taps to them. The pointers do
// not own the components.
struct Displays {
    NumberScript* balloonsLeft;
    TwoDigitNumber* starTaps;
    ThreeDigitNumber* kidJumps;
};

Displays BuildDisplays(GameObject* root) {
    GameObject* one = Plate(root, "BalloonsLeftNumber", -2.4f);
    // This display sits on the digit's own object, beside its sprite renderer; the other two sit
    // on the plate and are handed their digit renderers.
    auto* single = Digit(one, "Digit", 0)->gameObject()->AddComponent<NumberScript>();
    single->numberSprites = DigitSprites::Standard();
    // Matches the three balloons in BuildBalloons, as a burst takes one off this number. Change
    // both together.
    single->SetNumber(3);
    single->showOnStart = true;

    GameObject* two = Plate(root, "StarTapsNumber", 1.2f);
    auto* pair = two->AddComponent<TwoDigitNumber>();
    pair->numberSprites = DigitSprites::Standard();
    pair->leftDigit = Digit(two, "Tens", -kDigitWidth / 2);
    pair->rightDigit = Digit(two, "Ones", kDigitWidth / 2);
    pair->centerSingleDigit = true;
    // From 7, the third tap on the star gives 10, where the display goes from one digit to two.
    pair->SetNumber(7);

    GameObject* three = Plate(root, "KidJumpsNumber", 4.8f);
    auto* triple = three->AddComponent<ThreeDigitNumber>();
    triple->numberSprites = DigitSprites::Standard();
    triple->hundredsDigit = Digit(three, "Hundreds", -kDigitWidth);
    triple->tensDigit = Digit(three, "Tens", 0);
    triple->onesDigit = Digit(three, "Ones", kDigitWidth);
    triple->centerDigits = true;
    // It shows 0 when it wakes; the corner's own number goes in after that.
    Routines::NextFrame(triple, [triple] { triple->SetNumber(98); });
    // The third display does not have its 98 yet at this point; the routine above sets it a frame
    // later.
    return {single, pair, triple};
}

// Speeds and distances are world units; the corner may be shown shrunk inside a frame.
float Shrink(const GameObject* root) { return root->lossyScale().x; }

// Scales the emitter's values in place, so call it once per emitter: with k = 0.5 a second call
// would leave a quarter of the speed.
void ShrinkMotion(ParticleEmitter2D* e, float k) {
    e->minSpeed = e->minSpeed * k;
    e->maxSpeed = e->maxSpeed * k;
    e->gravity = e->gravity * k;
}

void BuildSky(GameObject* root) {
    // Low enough to leave the top-left corner to a caption over the corner.
    GameObject* sun = UiFactory::WorldSprite("WinkingSun", "menu/sun_no_eyes", {-6.1f, 1.9f, 0}, 1, "Far", 0, root);
    // The eyes are children of the sun, mirrored about its centre at x = -0.32 and 0.32.
    for (float side : {-1.f, 1.f}) {
        GameObject* eye = UiFactory::WorldSprite(side < 0 ? "LeftEye" : "RightEye", "widgets/eye_open", {0.32f * side, 0.10f, 0}, 1, "Far", 1, sun);
        eye->GetComponent<SpriteRenderer>()->size = {0.3f, 0.3f};
        auto* wink = eye->AddComponent<EyeWinker>();
        wink->eyeOpenTime = 2.5f;
        wink->eyeClosedTime = 0.18f;
    }
    struct Cloud {
        const char* name;
        const char* sprite;
        Vec3 at;
        Vec2 speed;
    };
    // Their tops stay under the corner's top edge.
    const Cloud clouds[] = {{"Cloud1", "widgets/cloud_1", {-1.5f, 3.45f, 0}, {-0.55f, -0.4f}},
                            {"Cloud2", "widgets/cloud_2", {6.5f, 3.3f, 0}, {-0.35f, -0.25f}}};
    const float k = Shrink(root);
    for (const Cloud& c : clouds) {
        auto* drift = UiFactory::WorldSprite(c.name, c.sprite, c.at, 1, "Far", 2, root)->AddComponent<MoveResetScript>();
        drift->moveSpeedRange = c.speed * k;
        // A world position worked out once, so moving the root later does not move the limit. At
        // full scale it is 10 left of the centre, 2 beyond the area's left edge at -8.
        drift->resetBounds = {root->position().x - 10 * k, 0};
        // From -10, a distance of 20 leads to 10, 2 beyond the right edge. At half scale the pair
        // becomes -5 and 10, still in proportion to the area.
        drift->resetDistance = 20 * k;
    }
}

// Makes the controller for one balloon: it floats until "explode" is set, then plays the burst,
// whose own events lower the counter and destroy the balloon. Each balloon needs its own
// controller, since the events hold that balloon's animator and tint.
AnimatorController BalloonController(Animator* owner, NumberScript* left, Color tint) {
    AnimatorController c;
    c.AddBool("explode");
    // The loop begins and ends at offset 0, so it repeats without a jump; halfway, at 1.2 seconds,
    // the balloon is 0.15 higher.
    c.AddState("float", AnimationClip("float", 2.4f, true)
                            .Offset(0, {0, 0, 0})
                            .Offset(1.2f, {0, 0.15f, 0})
                            .Offset(2.4f, {0, 0, 0}));
    c.AddState("burst", AnimationClip("burst", 0.3f)
                            .Sprite(0, "archery/balloon_pop_1")
                            .Sprite(0.1f, "archery/balloon_pop_2")
                            .Sprite(0.2f, "archery/balloon_pop_3")
                            .AddEvent(0, Action::Call(owner, "TintBurst",
                                                      [tint](Component* a) {
                                                          // The pop sprites are shared by all the balloons and
                                                          // get their colour here. Tinting when the burst
                                                          // starts, not at creation, leaves the balloon's own
                                                          // art uncoloured while it floats.
                                                          a->gameObject()->GetComponent<SpriteRenderer>()->color = tint;
                                                      }))
                            .AddEvent(0.3f, Action::Call(left, "OneBalloonLess",
                                                         [](Component* n) {
                                                             auto* number = static_cast<NumberScript*>(n);
                                                             number->SetNumber(number->Value() - 1);
                                                             number->ShowNumber();
                                                         }))
                            .AddEvent(0.3f, Action::Call(owner, "RemoveBalloon", [](Component* a) {
                                World::Current().Destroy(a->gameObject());
                            })));
    // Leads from any state, so a tap works at whatever point of the float it comes.
    c.AddAnyStateTransition("burst").When("explode");
    return c;
}

void BuildBalloons(GameObject* root, NumberScript* left) {
    struct Balloon {
        const char* sprite;
        float x, y;
        uint32_t tint;
    };
    const Balloon balloons[] = {{"archery/balloon_red", -7.3f, -1.1f, 0xff6b6b},
                                {"archery/balloon_blue", -6.3f, -0.7f, 0x4d96ff},
                                {"archery/balloon_yellow", -5.3f, -1.2f, 0xffd23f}};
    // Raised before use, so the names run from Balloon1 to Balloon3.
    int n = 0;
    for (const Balloon& b : balloons) {
        GameObject* go = UiFactory::WorldSprite("Balloon" + std::to_string(++n), b.sprite, {b.x, b.y, 0}, 0.75f, "Characters", 0, root);
        auto* anim = go->AddComponent<Animator>();
        anim->controller = BalloonController(anim, left, Color::Rgb(b.tint));
        // The tap only sets the flag; counting down and removal are left to the burst clip, so the
        // pop can be seen first.
        go->AddComponent<TapTrigger>()->onTap.push_back(Action::Call(
            anim, "Explode", [](Component* a) { static_cast<Animator*>(a)->SetBool("explode", true); }));
    }
}

void BuildStar(GameObject* root, TwoDigitNumber* taps) {
    const Vec3 at{-2.2f, -1.5f, 0};
    GameObject* star = UiFactory::WorldSprite("BurstStar", "ui/star_full", at, 0.9f, "Characters", 0, root);
    SceneTween* bump = SceneTween::Add(star, "bump", TweenKind::Scale, {1.15f, 1.15f, 1}, 0.3f);
    bump->useFrom = true;
    // Repeats the scale the star is created with, so a quick second tap starts the bump from the
    // resting size again.
    bump->from = {0.9f, 0.9f, 1};
    bump->ease = Ease::Punch;
    ParticleEmitter2D* burst = ParticleLooks::StarBurst(root);
    // The emitter is made under the root and not under the star, so the bump does not scale it; it
    // therefore needs the star's position given separately.
    burst->gameObject()->SetLocalPosition(at);
    ShrinkMotion(burst, Shrink(root));
    auto* tap = star->AddComponent<TapTrigger>();
    tap->onTap.push_back(Action::Bind(burst, "Play(0.6)", &ParticleEmitter2D::Play, 0.6f));
    tap->onTap.push_back(Action::Bind(bump, "Restart", &SceneTween::Restart));
    // CountUp restarts only tweens named "scalein", so it pops the plates and leaves the star's
    // "bump" to the action above.
    tap->onTap.push_back(CountUp(taps, 99));

    GameObject* hint = UiFactory::WorldSprite("TapHint", "archery/tap_hand", {at.x + 1.1f, at.y - 1.0f, 0}, 0.6f, "Foreground", 0, root);
    hint->AddComponent<DelayDeactivate>()->timeToDeactivate = 6;
}

constexpr float kKidScale = 0.75f;

// Scale keys must include the kid's resting scale, or the idle clip would bring the kid to full
// size. KidScale(1.12, 0.86) gives 0.84 by 0.645.
Vec3 KidScale(float x, float y) { return {kKidScale * x, kKidScale * y, 1}; }

// A gentle breathing idle and a jump with a squash before and after; no sprite keys, so the
// look ResetAnimator picked stays.
AnimatorController KidController() {
    AnimatorController c;
    c.AddState("idle", AnimationClip("idle", 1.6f, true)
                           .Scale(0, KidScale(1, 1))
                           .Scale(0.8f, KidScale(1.02f, 0.98f))
                           .Scale(1.6f, KidScale(1, 1)));
    // The kid squashes on the ground until 0.08, rises to 1.3 at 0.3 and lands at 0.52; the second
    // squash is deepest at 0.58, just after landing. The last scale key equals the first one of
    // idle, so the change back does not show.
    c.AddState("kidJump", AnimationClip("kidJump", 0.7f)
                              .Scale(0, KidScale(1, 1))
                              .Scale(0.08f, KidScale(1.12f, 0.86f))
                              .Scale(0.2f, KidScale(0.93f, 1.1f))
                              .Scale(0.5f, KidScale(1, 1))
                              .Scale(0.58f, KidScale(1.1f, 0.9f))
                              .Scale(0.7f, KidScale(1, 1))
                              .Offset(0.08f, {0, 0, 0})
                              .Offset(0.3f, {0, 1.3f, 0})
                              .Offset(0.52f, {0, 0, 0}));
    // Only the way back is a transition. Nothing in this controller leads into kidJump, so it has
    // to be started from outside.
    c.AddTransition("kidJump", "idle").AfterClipEnds();
    return c;
}

void BuildKid(GameObject* root, ThreeDigitNumber* jumps) {
    // The height above the grass is multiplied by the kid's scale, so the kid keeps standing on it
    // if kKidScale changes: -3.15 + 1.3 * 0.75 = -2.175.
    const Vec3 at{1.6f, kGrassTop + 1.3f * kKidScale, 0};
    GameObject* kid = UiFactory::WorldSprite("JumpingKid", "archery/kid_jump_a", at, kKidScale, "Characters", 0, root);
    kid->AddComponent<Animator>()->controller = KidController();
    auto* look = kid->AddComponent<ResetAnimator>();
    look->FemaleSprite = "archery/kid_jump_b";
    ParticleEmitter2D* confetti = ParticleLooks::ConfettiBurst(root);
    confetti->gameObject()->SetLocalPosition({at.x, at.y + 1.4f, 0});  // above the head
    ShrinkMotion(confetti, Shrink(root));
    auto* tap = kid->AddComponent<TapTrigger>();
    tap->onTap.push_back(Action::Bind(look, "ResetAnim", &ResetAnimator::ResetAnim));
    tap->onTap.push_back(Action::Bind(confetti, "Play(0.3)", &ParticleEmitter2D::Play, 0.3f));
    // Starts from the 98 set in BuildDisplays, so the second tap reaches 100 and fills all three
    // digits.
    tap->onTap.push_back(CountUp(jumps, 999));
}

void BuildToys(GameObject* root) {
    // Order 5 draws the block over the star, the kid and the balloons, which are at 0 in the same
    // layer, when it is dragged across them.
    GameObject* block = UiFactory::WorldSprite("DragBlock", "menu/number_block_1", {5.2f, kGrassTop + 0.68f, 0}, 1, "Characters", 5, root);
    block->AddComponent<DragWithMouse>();
    block->AddComponent<PressToDrag>();
    // Undo lives on an object of its own beside the block and is pointed at the block through
    // copyObject.
    auto* undo = World::Current().Create("DragBlockUndo", root)->AddComponent<UndoManager>();
    undo->copyObject = block;

    const struct {
        const char* name;
        Vec3 at;
        uint32_t tint;
    } hearts[] = {{"Heart1", {6.6f, -0.5f, 0}, 0xff8fab}, {"Heart2", {7.4f, 0.3f, 0}, 0xff6b6b},
                  {"Heart3", {6.6f, 1.1f, 0}, 0xcaa8f5}};
    for (const auto& h : hearts) {  // big enough for small fingers
        GameObject* heart = UiFactory::WorldSprite(h.name, "widgets/particle_heart", h.at, 1.1f, "Props", 0, root);
        heart->GetComponent<SpriteRenderer>()->color = Color::Rgb(h.tint);
        heart->AddComponent<ClickMeDestroy>();
    }
}

}  // namespace

// The parent must already have its final position and scale, because particle speeds, cloud speeds
// and cloud limits are computed from the root's world transform during this call and are not
// updated afterwards.
void WidgetCorner::Build(GameObject* parent) {
    GameObject* root = World::Current().Create("WidgetCorner", parent);
    // Sized to the corner's 16 x 9 area, so it stays inside a frame around it.
    UiFactory::WorldSprite("Meadow", "archery/ground", {0, -3.7f, 0}, 1, "Background", 1, root)->GetComponent<SpriteRenderer>()->size = {16, 1.6f};
    BuildSky(root);
    // Has to come before the next three builders, which put these pointers into their tap and clip
    // actions.
    Displays d = BuildDisplays(root);
    BuildBalloons(root, d.balloonsLeft);
    BuildStar(root, d.starTaps);
    BuildKid(root, d.kidJumps);
    BuildToys(root);
}

void WidgetCorner::BuildScene() {
    GameObject* cam = World::Current().Create("Main Camera");
    cam->tag = "MainCamera";
    // The size is half the height of the view, 9 / 2.
    cam->AddComponent<Camera>()->orthographicSize = 4.5f;  // exactly the corner's 16 x 9
    // With no parent the root keeps a scale of 1, so speeds and distances are used as written.
    Build(nullptr);
}

}  // namespace tt
