/*
 * Builds the train game's objects and wires them together. Pieces carries the shared objects from
 * one builder to the next: each row adds its train, post and go button to the manager's lists, so
 * list index, trainID and row are the same number. Tween names, the drag tag and the animator's
 * bool are strings the scripts look up, so they have to match on both sides. Finished tweens and
 * taps call back into the scripts through bound actions, and those calls move the game on.
 */
#include "games/trains/TrainsScene.h"

#include <array>
#include <string>
#include <vector>

#include "app/GameOverPanel.h"
#include "app/UiFactory.h"
#include "games/trains/CollectStarManagerScript.h"
#include "games/trains/CollectingStarScript.h"
#include "games/trains/TrafficPost.h"
#include "games/trains/TrainCountManager.h"
#include "games/trains/TrainHintScript.h"
#include "games/trains/TrainScript.h"
#include "games/trains/WagonScript.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SceneTween.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "widgets/AmbientMotion.h"
#include "widgets/DigitSprites.h"
#include "widgets/DragWithMouse.h"
#include "widgets/NumberScript.h"
#include "widgets/TapTrigger.h"

namespace tt {
namespace {
using UI = UiFactory;

// --- round data: wagons each train brings in, and the numbers on the posts. Each target
// triple adds up to its wagon triple and no number is above a train's five slots.
const std::vector<Vec3> kWagonCounts{{3, 1, 2}, {4, 2, 1}, {1, 3, 4}, {5, 2, 2},
                                     {2, 5, 1}, {2, 2, 3}, {1, 1, 4}, {3, 4, 2}};
const std::vector<Vec3> kTargets{{2, 2, 2}, {2, 3, 2}, {3, 2, 3}, {3, 3, 3},
                                 {4, 2, 2}, {1, 4, 2}, {2, 2, 2}, {5, 1, 3}};

// --- layout, world units (the camera shows 17.8 x 10 around the origin)

constexpr std::array<float, 3> kRailY{1.55f, -1.25f, -4.05f};
constexpr int kSlots = TrainsScene::kSlotsPerTrain;
// Slots run left from the engine: slot 0 at -2, slot 4 at -2 - 4 * 1.5 = -8. The wagon box is as
// wide as the pitch, so neighbours touch without a gap.
constexpr float kFrontSlotX = -2.0f, kSlotPitch = 1.5f, kWagonY = 0.6f;
constexpr Vec2 kWagonBox{1.5f, 1.25f};  // 108 x 90 UI units: a child's fingertip
constexpr Vec3 kEngineAt{-0.1f, 0.98f, 0};
constexpr Vec3 kStarStartAt{-0.2f, 1.4f, 0};
// The drop area: the whole train, engine included; rows' areas stay 0.8 apart.
constexpr Vec2 kTrainAreaOffset{-3.9f, 0.9f}, kTrainAreaSize{10.0f, 2.0f};
// At the drag wagon's scale of 1.08 this is about 0.76 high, less than the 0.8 between drop areas,
// so the wagon cannot lie over two trains at once.
constexpr Vec2 kDragWagonBox{1.0f, 0.7f};
// Far enough for the whole train: at 19 its last wagon is centred at 11, beyond the view's edge at
// 8.9.
constexpr float kOffLeftX = -19, kOffRightX = 19;
// Each row starts 0.35 s after the one above, so the third sets off 0.7 s after the first.
constexpr float kArriveSeconds = 2.8f, kArriveStagger = 0.35f, kLeaveSeconds = 2.6f;

constexpr float kPostX = 2.45f, kPostAboveRail = 1.12f;
constexpr std::array<Vec3, 3> kLampAt{{{-0.6f, 0.76f, 0}, {-0.6f, 0.32f, 0}, {-0.6f, -0.12f, 0}}};
constexpr Vec3 kDigitAt{0.4f, 0.04f, 0};
constexpr float kDigitScale = 1.45f;
constexpr Vec3 kCrossAt{1.0f, 0.9f, 0};  // over the board's corner, clear of the number
constexpr float kCrossScale = 0.36f;

constexpr float kGoButtonX = 995, kGoButtonSize = 150;
// The badge hangs from the top left corner, so its negative y goes down.
constexpr Vec2 kScoreBadgeAt{150, -55}, kScoreBadgeSize{240, 88};
constexpr Vec2 kScoreStarInBadge{-76, 0};  // the badge's star, from its centre
// One more star than there are trains.
constexpr int kStarPool = 4;

const std::array<const char*, 6> kWagonLooks{"red", "blue", "yellow", "green", "purple", "orange"};

// Plain pointers shared during Build; they own nothing. A builder may use only what an earlier one
// has filled in.
struct Pieces {
    TrainCountManager* manager = nullptr;
    CollectStarManagerScript* stars = nullptr;
    GameObject* canvas = nullptr;
    GameObject* scorePoint = nullptr;
};

// Train wagons and the dragged wagon both get this list in the same order, so a sprite id means
// the same colour when it passes between them.
std::vector<std::string> WagonSprites() {
    std::vector<std::string> out;
    for (const char* look : kWagonLooks) out.push_back(std::string("trains/wagon_") + look);
    return out;
}

// Converts a height one unit above the rail to design units, 72 to a world unit with 360 at the
// middle. Row 0 gives 360 + 72 * 2.55 = 543.6.
float GoButtonDesignY(int row) { return 360 + 72 * (kRailY[row] + 1.0f); }

// --- backdrop

void BuildBackdrop() {
    // The camera comes first, because BuildStarPool later asks Camera::main() to convert the
    // badge's position.
    UI::Camera(Color::Rgb(0x8fd3ff));
    UI::WorldSprite("Background", "trains/background", {0, 0, 0});
    UI::WorldSprite("Sun", "menu/sun", {6.2f, 4.25f, 0}, 0.46f, "Far", 1);
    GameObject* cloud = UI::WorldSprite("Cloud", "widgets/cloud_2", {-1.0f, 4.2f, 0}, 0.42f, "Far", 0);
    AmbientMotion::Sway(cloud, "drift", TweenKind::LocalMove, {0.4f, 4.2f, 0}, 9);
    for (int r = 0; r < static_cast<int>(kRailY.size()); ++r)
        UI::WorldSprite("Track" + std::to_string(r), "trains/track", {0, kRailY[r] - 0.04f, 0}, 1, "Default", 5);
}

// --- trains

AnimatorController EngineController() {
    // One loop shows each of the two engine pictures for 0.2 s and lifts the engine twice, at 0.1
    // and 0.3 s.
    AnimationClip moving("moving", 0.4f, true);
    moving.Sprite(0, "trains/engine_a").Sprite(0.2f, "trains/engine_b");
    moving.Offset(0, {0, 0, 0}).Offset(0.1f, {0, 0.035f, 0}).Offset(0.2f, {0, 0, 0}).Offset(0.3f, {0, 0.035f, 0});
    moving.Offset(0.4f, {0, 0, 0});
    AnimationClip idle("idle", 2.4f, true);
    // The blink fills the last quarter second of each 2.4 s loop.
    idle.Sprite(0, "trains/engine_idle").Sprite(2.15f, "trains/engine_blink");
    AnimatorController c;
    c.AddBool("IsTrainMoving", true);  // trains come in moving
    c.AddState("moving", moving);
    c.AddState("idle", idle);
    // The two transitions mirror each other, so TrainScript controls the engine with this one
    // bool.
    c.AddTransition("moving", "idle").When("IsTrainMoving", false);
    c.AddTransition("idle", "moving").When("IsTrainMoving", true);
    return c;
}

WagonScript* BuildWagon(GameObject* train, int row, int slot) {
    GameObject* go = UI::WorldSprite("Wagon" + std::to_string(slot), "trains/wagon_red",
                                     {kFrontSlotX - slot * kSlotPitch, kWagonY, 0}, 1, "Characters", 2, train);
    // The layer is the same one m_DragLayers names below, and Build defines it before any wagon is
    // made.
    go->layer = TrainsScene::kWagonLayer;
    auto* box = go->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = kWagonBox;
    auto* wagon = go->AddComponent<WagonScript>();
    wagon->m_DragLayers = LayerMask::Layer(TrainsScene::kWagonLayer);
    wagon->wagonSprites = WagonSprites();
    // The same number as the wagon's index in the train's list.
    wagon->wagonID = slot;
    wagon->trainID = row;
    wagon->isMoving = true;  // still while the trains pull in
    return wagon;
}

// An empty parent holds the ghost and the arrow. TrainScript places the parent on a slot, while
// the bob moves only the child, so the two movements don't disturb each other.
GameObject* BuildArrow(GameObject* train) {
    GameObject* arrow = World::Current().Create("Arrow", train);
    UI::WorldSprite("SlotGhost", "trains/wagon_ghost", {}, 1, "Props", 0, arrow);
    GameObject* sprite = UI::WorldSprite("ArrowSprite", "trains/arrow_down", {0, 1.05f, 0}, 1, "Foreground", 0, arrow);
    AmbientMotion::Sway(sprite, "bob", TweenKind::LocalMove, {0, 1.3f, 0}, 0.4f);
    // Stays hidden until a drag gives it a slot to mark.
    arrow->SetActive(false);
    return arrow;
}

// Adds the two trips TrainScript restarts by name. Both have a fixed start, so a train that left
// on the right comes in from the left again next round.
void AddMoves(GameObject* train, TrainScript* script, float railY, int row) {
    SceneTween* in = SceneTween::Add(train, "movein", TweenKind::Move, {0, railY, 0}, kArriveSeconds);
    in->useFrom = true;
    in->from = {kOffLeftX, railY, 0};
    in->delay = row * kArriveStagger;
    // This callback is what counts arrivals; without it the round would never open for dragging.
    in->onComplete = Action::Bind(script, "OnTrainArriveCompleted", &TrainScript::OnTrainArriveCompleted);
    SceneTween* out = SceneTween::Add(train, "moveout", TweenKind::Move, {kOffRightX, railY, 0}, kLeaveSeconds);
    out->useFrom = true;
    out->from = {0, railY, 0};
    // The train gathers speed as it pulls out.
    out->ease = Ease::InQuad;
    out->onComplete = Action::Bind(script, "OnTrainLeaveCompleted", &TrainScript::OnTrainLeaveCompleted);
}

// Needs p.manager and p.stars to be set already.
void BuildTrain(Pieces& p, int row) {
    World& w = World::Current();
    const float railY = kRailY[row];
    GameObject* train = w.Create("Train" + std::to_string(row));
    train->SetPosition({0, railY, 0});
    auto* script = train->AddComponent<TrainScript>();
    script->trainID = row;
    script->manager = p.manager;
    auto* area = train->AddComponent<BoxCollider2D>();
    // A trigger, so the dragged wagon passes through the train and is only reported.
    area->isTrigger = true;
    area->offset = kTrainAreaOffset;
    area->size = kTrainAreaSize;
    AddMoves(train, script, railY, row);

    GameObject* engine = UI::WorldSprite("Engine", "trains/engine_a", kEngineAt, 1, "Characters", 3, train);
    auto* animator = engine->AddComponent<Animator>();
    animator->controller = EngineController();
    script->mecAnimSystem = animator;
    // Added from the engine outwards, since TrainScript takes slot 0 as the front of the run.
    for (int s = 0; s < kSlots; ++s) script->wagons.emplace_back(BuildWagon(train, row, s));
    script->arrowHighlight = BuildArrow(train);

    GameObject* starStart = w.Create("StarStart" + std::to_string(row), train);
    starStart->SetLocalPosition(kStarStartAt);
    // One start point per row, in row order like the train list.
    p.stars->startPoints.emplace_back(starStart);
    // The manager finds trains by position in this list, while trains report trainID, so the two
    // have to agree.
    p.manager->trainArray.emplace_back(script);
}

// --- traffic posts

GameObject* BuildCross(GameObject* post, TrafficPost* script) {
    GameObject* cross = UI::WorldSprite("Cross", "trains/cross_badge", kCrossAt, kCrossScale, "Default", 4, post);
    // Two gentle pulses a second for a moment, then the cross goes by itself.
    SceneTween* pulse = SceneTween::Add(cross, "wrong", TweenKind::Scale, {kCrossScale * 1.15f, kCrossScale * 1.15f, 1}, 0.25f);
    // The fixed start makes each replay pulse between the same sizes, about 0.31 and 0.41, even
    // when restarted midway.
    pulse->useFrom = true;
    pulse->from = {kCrossScale * 0.85f, kCrossScale * 0.85f, 1};
    pulse->loop = LoopMode::PingPong;
    pulse->loopCount = 6;
    pulse->ease = Ease::OutBack;
    // Switches the cross off through the post when the pulses end, so no other code has to clear
    // it.
    pulse->onComplete = Action::Bind(script, "HideWrongAnim", &TrafficPost::HideWrongAnim);
    return cross;
}

void BuildPost(Pieces& p, int row) {
    const std::string n = std::to_string(row);
    GameObject* post = UI::WorldSprite("TrafficPost" + n, "trains/traffic_post", {kPostX, kRailY[row] + kPostAboveRail, 0}, 1,
                                       "Default", 0);
    auto* script = post->AddComponent<TrafficPost>();
    post->AddComponent<TapTrigger>()->onTap.push_back(
        Action::Bind(script, "OnPostTapped", &TrafficPost::OnPostTapped));
    const char* lamps[] = {"red", "yellow", "green"};
    // Pointers to the post's own references, in the same order as lamps and kLampAt, so one loop
    // builds each glow and stores it in its field.
    Ref<GameObject>* glows[] = {&script->redGlow, &script->yellowGlow, &script->greenGlow};
    for (int i = 0; i < 3; ++i) {
        const std::string colour = lamps[i];
        *glows[i] = UI::WorldSprite("Glow_" + colour, "trains/glow_" + colour, kLampAt[i], 1, "Default", 1, post);
    }
    GameObject* digit = UI::WorldSprite("Digit", "ui/digit_0", kDigitAt, kDigitScale, "Default", 2, post);
    // The zero scale also makes NumberShown false, so a tap or script can't read the number before
    // it appears.
    digit->SetLocalScale({0, 0, 0});  // grows in when the trains have arrived
    auto* number = digit->AddComponent<NumberScript>();
    number->numberSprites = DigitSprites::Standard();
    SceneTween* grow = SceneTween::Add(digit, "scalein", TweenKind::Scale, {kDigitScale, kDigitScale, 1}, 0.45f);
    // Starting from zero lets the digit grow in again every round, whatever scale it had before.
    grow->useFrom = true;
    grow->from = {0, 0, 1};
    grow->ease = Ease::OutBack;
    script->numberScript = number;
    // The tick sits exactly where the digit does, so the digit has to be hidden before it shows.
    script->correctSymbol = UI::WorldSprite("Tick", "ui/icon_tick", kDigitAt, 0.52f, "Default", 3, post);
    script->wrongSymbol = BuildCross(post, script);
    // Rows are built top to bottom, so the post's place here is its train's id.
    p.manager->trafficPosts.emplace_back(script);
}

// --- dragging and stars

void BuildDragWagon(Pieces& p) {
    GameObject* go = UI::WorldSprite("DragWagon", "trains/wagon_red", {0, 0, 0}, 1.08f, "Effects", 5);
    // Trains ignore anything entering their area without this tag.
    go->tag = "dragobj";
    auto* look = go->AddComponent<WagonScript>();
    look->wagonSprites = WagonSprites();
    // It belongs to no train; the manager keeps the source train's id in dragTrainID.
    look->trainID = -1;
    look->isMoving = true;  // it is the dragged wagon, never tapped itself
    go->AddComponent<DragWithMouse>();
    // A kinematic body is not pulled by gravity or pushed by forces, so the drag alone decides
    // where it is.
    go->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    auto* box = go->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = kDragWagonBox;
    p.manager->dragWagon = go;
}

void BuildStarPool(Pieces& p) {
    World& w = World::Current();
    GameObject* pool = w.Create("CollectStarManager");
    p.stars = pool->AddComponent<CollectStarManagerScript>();
    p.manager->collectStarsManager = p.stars;
    // Turns the badge's offset from the top left into a point measured from the bottom left: x is
    // 150 - 76 = 74 and y is 55 below the top.
    const Vec2 badge{kScoreBadgeAt.x + kScoreStarInBadge.x, RectTransform::kDesignHeight + kScoreBadgeAt.y};
    p.scorePoint = w.Create("ScoreStarPoint");
    p.scorePoint->SetPosition(Vec3(Camera::main()->DesignToWorld(badge)));
    for (int i = 0; i < kStarPool; ++i) {
        GameObject* go = UI::WorldSprite("FlyingStar" + std::to_string(i), "ui/star_full", {}, 0.5f, "Effects", 10, pool);
        auto* star = go->AddComponent<CollectingStarScript>();
        // All stars share one end point, the star drawn on the badge.
        star->endPoint = p.scorePoint;
        star->manager = p.manager;
        SceneTween* yoyo = SceneTween::Add(go, "scaleyoyo", TweenKind::Scale, {0.85f, 0.85f, 1}, 0.3f);
        yoyo->useFrom = true;
        yoyo->from = {0.3f, 0.3f, 1};
        // Grows from 0.3 to 0.85 and shrinks back before the completion callback runs.
        yoyo->loop = LoopMode::PingPong;
        yoyo->loopCount = 2;
        yoyo->onComplete = Action::Bind(star, "OnScaleYoyoComplete", &CollectingStarScript::OnScaleYoyoComplete);
        // Pool stars start inactive so that none shows before a train earns it.
        go->SetActive(false);
        p.stars->collectingStars.emplace_back(star);
    }
}

// --- screen controls

void BuildScore(Pieces& p) {
    GameObject* badge = UI::Box(p.canvas, "ScoreBadge", UI::kTopLeft, kScoreBadgeAt, kScoreBadgeSize);
    badge->AddComponent<Image>()->sprite = "ui/star_counter_badge";
    // Set right of centre to leave room for the badge's star on the left.
    Text* score = UI::Label(badge, "ScoreText", "0", UI::kCenter, {40, 2}, {136, 80}, 60);
    p.manager->scoreText = score;
}

// Each button passes its row to OnGoButtonPressed, which uses it for both the train and the post.
// The list has to stay in row order, as SetGoButton finds buttons by the same number.
void BuildGoButtons(Pieces& p) {
    for (int row = 0; row < static_cast<int>(kRailY.size()); ++row) {
        const std::string name = "GoButton" + std::to_string(row);
        Button* go = UI::IconButton(p.canvas, name, "ui/button_round_green", "trains/icon_go", UI::kBottomLeft,
                                    {kGoButtonX, GoButtonDesignY(row)}, {kGoButtonSize, kGoButtonSize},
                                    Action::Bind(p.manager, "OnGoButtonPressed(" + std::to_string(row) + ")",
                                                 &TrainCountManager::OnGoButtonPressed, row));
        p.manager->goButtons.emplace_back(go->gameObject());
    }
}

void BuildHint(Pieces& p) {
    // Anchored at the bottom left, so the design coordinates the hint works out serve directly as
    // its position.
    Image* hand = UI::Picture(p.canvas, "HintHand", "trains/hint_hand", UI::kBottomLeft, {0, 0}, {110, 110});
    auto* hint = hand->gameObject()->AddComponent<TrainHintScript>();
    hint->manager = p.manager;
    p.manager->hint = hint;
}

void BuildControls(Pieces& p) {
    TrainCountManager* m = p.manager;
    BuildScore(p);
    BuildGoButtons(p);
    UI::IconButton(p.canvas, "BackButton", "ui/button_round", "ui/icon_back", UI::kTopRight, {-75, -70}, {110, 110},
                   Action::Bind(m, "GotoPreviousMenu", &TrainCountManager::GotoPreviousMenu));
    BuildHint(p);
    GameObject* panel = GameOverPanel::Build(p.canvas);
    Action restart = Action::Bind(m, "RestartScene", &TrainCountManager::RestartScene);
    // The restart action is passed twice, for the first and the last of the three buttons; the
    // middle one goes back to the menu.
    GameOverPanel::BindButtons(panel, restart, Action::Bind(m, "GotoPreviousMenu", &TrainCountManager::GotoPreviousMenu),
                               restart);
    m->gameoverPanel = panel;
}

void SetSounds(TrainCountManager* m) {
    m->GameMusic = AudioSystem::Clip("music_trains");
    m->TrainWhistleSFX = AudioSystem::Clip("train_whistle");
    m->TrainEngineSFX = AudioSystem::Clip("train_engine");
    m->WrongSFX = AudioSystem::Clip("wrong");
    m->CollectStarSFX = AudioSystem::Clip("star_collect");
    m->GameCompleteSFX = AudioSystem::Clip("game_complete");
    m->WagonPickSFX = AudioSystem::Clip("click");
    m->WagonClinkSFX = AudioSystem::Clip("coin_clink");
    m->CorrectSFX = AudioSystem::Clip("correct");
}

}  // namespace

// The order matters: the manager comes before everything that binds to it, and the canvas before
// the controls placed on it.
void TrainsScene::Build() {
    PhysicsLayers::Define(kWagonLayer, "Wagons");
    Pieces p;
    BuildBackdrop();
    p.manager = World::Current().Create("TrainCountManager")->AddComponent<TrainCountManager>();
    p.manager->wagonCountData = kWagonCounts;
    p.manager->targetCountData = kTargets;
    SetSounds(p.manager);
    // Comes before the trains, because each train adds its start point to p.stars.
    BuildStarPool(p);
    for (int row = 0; row < static_cast<int>(kRailY.size()); ++row) {
        BuildTrain(p, row);
        BuildPost(p, row);
    }
    BuildDragWagon(p);
    p.canvas = UI::Canvas();
    BuildControls(p);
}

}  // namespace tt
