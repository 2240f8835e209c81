#include "games/apples/ApplesScene.h"

#include <array>
#include <string>

#include "app/GameOverPanel.h"
#include "app/GameOverScreenScript.h"
#include "app/UiFactory.h"
#include "audio/SoundManager.h"
#include "games/apples/AppleGroupScript.h"
#include "games/apples/AppleOnTreeScript.h"
#include "games/apples/BasketScript.h"
#include "games/apples/CollectAppleGameManager.h"
#include "games/apples/FallAppleScript.h"
#include "platform/anim/SceneTween.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/DigitSprites.h"
#include "widgets/NumberScript.h"
#include "widgets/ParticleLooks.h"
#include "widgets/ParticleEmitter2D.h"
#include "widgets/TapTrigger.h"
#include "widgets/TweenOnShow.h"

namespace tt {
namespace {
using UI = UiFactory;

// --- layout, world units (the camera shows 17.8 x 10 around the origin)

constexpr float kTreeX = -1.7f;
// Two rows of three under the crown, each column straight above the basket.
constexpr std::array<Vec3, 6> kClusterSpots{{{-4.3f, 3.55f, 0},
                                             {kTreeX, 3.75f, 0},
                                             {0.9f, 3.55f, 0},
                                             {-4.3f, 1.05f, 0},
                                             {kTreeX, 0.85f, 0},
                                             {0.9f, 1.05f, 0}}};
constexpr Vec3 kHandPos{-1.0f, -0.35f, 0};  // beside the middle cluster of the lower row
constexpr float kHandTilt = 20;

constexpr float kGroundTop = -3.35f;
constexpr Vec3 kBasketPos{kTreeX, -2.45f, 0};
constexpr float kBasketInnerWidth = 6.2f, kBasketFloorTop = -2.85f, kBasketRim = -1.55f;
constexpr float kWallThickness = 0.2f;
constexpr float kFloorLean = 0.08f;  // the ends above and the dip below the floor line
constexpr float kFloorDipX = 0.5f;   // from the basket centre, between two columns
constexpr Vec3 kBushPos{-7.3f, -2.75f, 0};
constexpr std::array<Vec2, 3> kBushApples{{{-0.55f, 0.22f}, {0.08f, 0.42f}, {0.58f, 0.05f}}};

constexpr float kTagHeight = 0.66f;  // the cluster art's number tag, above its centre
constexpr float kDigitScale = 1.15f;

constexpr float kAppleScale = 0.9f;
constexpr float kAppleRadius = 0.3f;  // before the scale

// Apple counts of the group templates: the targets are the sums of the first 3, 4 or 5,
// so a round asks for 6, 8 or 10 apples, each reachable from either set of cluster sizes.
constexpr std::array<int, 5> kGroupCounts{1, 2, 3, 2, 2};
constexpr int kAppleLayer = 8;  // loose apples, out of the way of taps on their group

// UI, design units. The right-hand column holds the sign, the verdict and the next button;
// the count sits on the tag of the basket's front.
constexpr float kColumnX = -295;  // from the right edge
constexpr Vec2 kBasketLabel{518, 143};

struct Pieces {
    CollectAppleGameManager* manager = nullptr;
    GameObject* canvas = nullptr;
    GameObject* basket = nullptr;
};

// Pops in from small each time the object is shown; build the object hidden.
SceneTween* PopIn(GameObject* go) {
    SceneTween* pop = SceneTween::Add(go, "scalein", TweenKind::Scale, go->localScale(), 0.45f);
    pop->from = {0.2f, 0.2f, 1};
    pop->useFrom = true;
    pop->ease = Ease::OutBack;
    go->AddComponent<TweenOnShow>();
    return pop;
}

void Loop(GameObject* go, const std::string& id, TweenKind kind, Vec3 to, float seconds) {
    SceneTween* t = SceneTween::Add(go, id, kind, to, seconds);
    t->loop = LoopMode::PingPong;
    t->ease = Ease::InOutSine;
    t->playOnStart = true;
}

Action PlaySound(Component* owner, const char* name, const char* clip) {
    const AudioClip* c = AudioSystem::Clip(clip);
    return Action::Call(owner, name, [c](Component*) { SoundManager::PlaySFX(c, false); });
}

GameObject* StaticBox(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
    GameObject* go = World::Current().Create(name, parent);
    go->SetPosition({centre.x, centre.y, 0});
    go->AddComponent<BoxCollider2D>()->size = size;
    return go;
}

// --- backdrop

void BuildBackdrop() {
    UI::Camera(Color::Rgb(0x8fd3ff));
    UI::WorldSprite("OrchardBackground", "apples/background", {0, 0, 0});
    GameObject* cloudA = UI::WorldSprite("CloudLeft", "widgets/cloud_1", {-5.6f, 4.1f, 0}, 0.5f, "Far", 0);
    Loop(cloudA, "drift", TweenKind::LocalMove, {-4.7f, 4.1f, 0}, 9);
    GameObject* cloudB = UI::WorldSprite("CloudRight", "widgets/cloud_2", {4.2f, 4.3f, 0}, 0.45f, "Far", 0);
    Loop(cloudB, "drift", TweenKind::LocalMove, {5.0f, 4.3f, 0}, 11);
    UI::WorldSprite("Meadow", "apples/ground", {0, -4.0f, 0}, 1, "Default", 5);

    GameObject* ground = StaticBox("Ground", {0, kGroundTop - 1}, {20, 2});
    ground->tag = FallAppleScript::kGroundTag;
    // Apples that roll away stay on the screen.
    StaticBox("EdgeLeft", {-9.4f, 0}, {1, 12});
    StaticBox("EdgeRight", {9.4f, 0}, {1, 12});
}

// --- the tree and its clusters


GameObject* BuildFallAppleTemplate() {
    GameObject* tpl = World::Current().CreateTemplate("FallApple");
    tpl->tag = "Apple";
    tpl->SetLocalScale({kAppleScale, kAppleScale, 1});
    auto* sr = tpl->AddComponent<SpriteRenderer>();
    sr->sprite = "apples/apple";
    sr->sortingLayerName = "Characters";
    auto* body = tpl->AddComponent<Rigidbody2D>();
    body->mass = 0.2f;
    body->angularDrag = 1.5f;
    body->sharedMaterial = PhysicsMaterial2D{0.6f, 0.05f};
    tpl->AddComponent<CircleCollider2D>()->radius = kAppleRadius;
    tpl->AddComponent<FallAppleScript>();
    return tpl;
}

NumberScript* BuildDigit(GameObject* cluster, const std::string& name, Vec3 at) {
    GameObject* go = UI::WorldSprite(name, "ui/digit_0", at, kDigitScale, "Props", 7, cluster);
    auto* number = go->AddComponent<NumberScript>();
    number->numberSprites = DigitSprites::Standard();
    return number;
}

GameObject* BuildClusterTemplate(GameObject* fallApple) {
    GameObject* tpl = World::Current().CreateTemplate("AppleCluster");
    auto* sr = tpl->AddComponent<SpriteRenderer>();
    sr->sprite = "apples/cluster_5";
    sr->sortingLayerName = "Props";
    sr->sortingOrder = 5;
    auto* cluster = tpl->AddComponent<AppleOnTreeScript>();
    cluster->FallAppleTemplate = fallApple;
    cluster->AppleClickSFX = AudioSystem::Clip("apple_drop");
    cluster->countSprites.push_back("");
    for (int n = 1; n <= 8; ++n) cluster->countSprites.push_back("apples/cluster_" + std::to_string(n));
    // The label sits on the cream tag at the top of the cluster art.
    cluster->rightDigit = BuildDigit(tpl, "UnitsDigit", {0, kTagHeight, 0});
    cluster->leftDigit = BuildDigit(tpl, "TensDigit", {-0.62f, kTagHeight, 0});
    return tpl;
}

void BuildTree(Pieces& p) {
    World& w = World::Current();
    UI::WorldSprite("AppleTree", "apples/tree", {kTreeX, 0.75f, 0}, 1, "Default", 2);
    GameObject* spots = w.Create("ApplePositions");
    for (size_t i = 0; i < kClusterSpots.size(); ++i) {
        GameObject* spot = w.Create("ApplePosition" + std::to_string(i), spots);
        spot->SetLocalPosition(kClusterSpots[i]);
        p.manager->ApplePositions.emplace_back(spot);
    }
    p.manager->ApplesGroupsInTree = w.Create("ApplesGroupsInTree");
    p.manager->AppleOnTreeTemplate = BuildClusterTemplate(BuildFallAppleTemplate());

    GameObject* hand = UI::WorldSprite("TapHint", "apples/tap_hand", kHandPos, 0.7f, "Effects", 0);
    hand->SetLocalRotation(kHandTilt);
    Loop(hand, "point", TweenKind::LocalMove, {kHandPos.x + 0.05f, kHandPos.y + 0.18f, 0}, 0.45f);
    p.manager->TutorialObj = hand;
}

// --- apple groups: the templates that fix the targets, and a bush to poke

GameObject* BuildAppleGroup(GameObject* group, int count) {
    auto* sr = group->AddComponent<SpriteRenderer>();
    sr->sprite = "apples/bush";
    sr->sortingLayerName = "Props";
    sr->sortingOrder = 1;
    auto* poly = group->AddComponent<PolygonCollider2D>();
    poly->isTrigger = true;
    poly->points = {{-1.0f, -0.65f}, {1.0f, -0.65f}, {1.05f, 0.1f}, {0.5f, 0.7f}, {-0.5f, 0.7f}, {-1.05f, 0.1f}};
    auto* script = group->AddComponent<AppleGroupScript>();
    script->NumOfApples(count);
    script->m_DragLayers = LayerMask::Layer(0);
    for (int i = 0; i < count; ++i) {
        const Vec2 at = kBushApples[i % kBushApples.size()];
        GameObject* apple = UI::WorldSprite("BushApple" + std::to_string(i), "apples/apple", {at.x, at.y, 0},
                                            kAppleScale, "Props", 2, group);
        apple->tag = "Apple";
        apple->layer = kAppleLayer;
        auto* body = apple->AddComponent<Rigidbody2D>();
        body->bodyType = RigidbodyType2D::Kinematic;
        body->mass = 0.2f;
        body->angularDrag = 3;
        body->sharedMaterial = PhysicsMaterial2D{0.8f, 0.2f};
        apple->AddComponent<CircleCollider2D>()->radius = kAppleRadius;
        script->apples.emplace_back(apple);
    }
    return group;
}

void BuildAppleGroups(Pieces& p) {
    World& w = World::Current();
    PhysicsLayers::Define(kAppleLayer, "Apples");
    for (size_t i = 0; i < kGroupCounts.size(); ++i) {
        GameObject* tpl = BuildAppleGroup(w.CreateTemplate("AppleGroup" + std::to_string(i)), kGroupCounts[i]);
        p.manager->AppleTemplates.emplace_back(tpl);
    }
    // The bush beside the basket: its apples tumble onto the grass and are not counted.
    GameObject* bush = w.Instantiate(p.manager->AppleTemplates[2].get(), kBushPos);
    bush->name = "AppleBush";
    auto* rustle = bush->AddComponent<TapTrigger>();
    rustle->onTap.push_back(PlaySound(rustle, "Rustle", "apple_drop"));
}

// --- the basket

void BuildBasket(Pieces& p) {
    World& w = World::Current();
    p.basket = UI::WorldSprite("Basket", "apples/basket_back", kBasketPos, 1, "Props", 0);
    UI::WorldSprite("BasketFront", "apples/basket_front", {0, 0, 0}, 1, "Foreground", 0, p.basket);

    const float half = kBasketInnerWidth / 2;
    const float wallHeight = kBasketRim - kBasketFloorTop + 0.3f;
    // The floor dips a little, with its lowest point under no column, so the first apples
    // roll aside and the next ones land in a heap rather than balancing on top of them.
    GameObject* floor = w.Create("BasketFloor", p.basket);
    floor->SetPosition({kBasketPos.x, kBasketFloorTop, 0});
    floor->AddComponent<PolygonCollider2D>()->points = {{-half - 0.2f, kFloorLean}, {kFloorDipX, -kFloorLean},
                                                        {half + 0.2f, kFloorLean}, {half + 0.2f, -0.4f},
                                                        {-half - 0.2f, -0.4f}};
    for (float side : {-1.f, 1.f})
        StaticBox(side < 0 ? "BasketWallLeft" : "BasketWallRight",
                  {kBasketPos.x + side * (half + kWallThickness / 2), kBasketFloorTop + wallHeight / 2 - 0.3f},
                  {kWallThickness, wallHeight}, p.basket);

    // Everything that comes down between the walls is caught, up to a little above the rim.
    auto* mouth = p.basket->AddComponent<BoxCollider2D>();
    mouth->isTrigger = true;
    mouth->size = {kBasketInnerWidth - 0.1f, kBasketRim + 0.25f - kBasketFloorTop};
    mouth->offset = {0, (kBasketRim + 0.25f + kBasketFloorTop) / 2 - kBasketPos.y};
    auto* script = p.basket->AddComponent<BasketScript>();
    script->manager = p.manager;
    p.manager->basket = script;
    p.manager->CollectedApplesGroup = w.Create("CollectedApples");
}

// --- boards, verdicts and buttons

void BuildBoards(Pieces& p) {
    GameObject* sign = UI::Picture(p.canvas, "TargetSign", "apples/target_sign", UI::kBottomRight, {kColumnX, 540},
                                   {300, 200})->gameObject();
    sign->SetLocalRotation(-2);
    Loop(sign, "sway", TweenKind::LocalRotate, {0, 0, 2}, 1.8f);
    Text* target = UI::Label(sign, "TargetText", "0", UI::kCenter, {62, -4}, {120, 130}, 104);
    p.manager->CollectAppleCountText = target;

    Text* count = UI::Label(p.canvas, "CollectedCountText", "0", UI::kBottomLeft, kBasketLabel, {120, 70}, 64);
    p.manager->AppleCollectText = count;
}

GameObject* BuildVerdict(Pieces& p, const std::string& name, const char* base, const char* icon) {
    Image* badge = UI::Picture(p.canvas, name, base, UI::kBottomRight, {kColumnX, 330}, {180, 180});
    UI::Picture(badge->gameObject(), name + "Icon", icon, UI::kCenter, {0, 0}, {120, 120});
    GameObject* go = badge->gameObject();
    PopIn(go);
    go->SetActive(false);  // so the first show pops too
    return go;
}

void BuildVerdicts(Pieces& p) {
    CollectAppleGameManager* m = p.manager;
    m->correctSymbol = BuildVerdict(p, "CorrectSymbol", "ui/button_round_green", "ui/icon_tick");
    m->wrongSymbol = BuildVerdict(p, "WrongSymbol", "ui/button_round", "ui/icon_cross");
    // Stars fountain out of the basket as the tick lands.
    GameObject* burstAt = World::Current().Create("BasketBurst");
    burstAt->SetLocalPosition({kBasketPos.x, kBasketRim, 0});
    ParticleEmitter2D* stars = ParticleLooks::StarBurst(burstAt);
    SceneTween::Find(m->correctSymbol.get(), "scalein")->onComplete =
        Action::Call(stars, "Play(1)", [](Component* c) { static_cast<ParticleEmitter2D*>(c)->Play(1); });

    Button* next = UI::IconButton(p.canvas, "NextButton", "ui/button_round_green", "ui/icon_next", UI::kBottomRight,
                                  {kColumnX, 130}, {170, 170},
                                  Action::Bind(m, "ShowNextValue", &CollectAppleGameManager::ShowNextValue));
    Loop(next->gameObject(), "pulse", TweenKind::Scale, {1.08f, 1.08f, 1}, 0.5f);
    m->NextButton = next->gameObject();

    UI::IconButton(p.canvas, "BackButton", "ui/button_round", "ui/icon_back", UI::kTopRight, {-75, -70}, {110, 110},
                   Action::Bind(m, "GotoPreviousMenu", &CollectAppleGameManager::GotoPreviousMenu));
}

void BuildGameOver(Pieces& p) {
    GameObject* panel = GameOverPanel::Build(p.canvas);
    CollectAppleGameManager* m = p.manager;
    Action restart = Action::Bind(m, "RestartGame", &CollectAppleGameManager::RestartGame);
    GameOverPanel::BindButtons(panel, restart, Action::Bind(m, "GotoPreviousMenu", &CollectAppleGameManager::GotoPreviousMenu),
                               restart);
    m->gameOverScreen = GameOverPanel::ScriptOf(panel);
}

void SetSounds(CollectAppleGameManager* m) {
    m->GameMusic = AudioSystem::Clip("music_apples");
    m->CorrectSFX = AudioSystem::Clip("correct");
    m->ErrorSFX = AudioSystem::Clip("wrong");
    m->ClickSFX = AudioSystem::Clip("click");
    m->GameCompleteSFX = AudioSystem::Clip("game_complete");
}

}  // namespace

void ApplesScene::Build() {
    Pieces p;
    BuildBackdrop();
    p.manager = World::Current().Create("CollectAppleGameManager")->AddComponent<CollectAppleGameManager>();
    p.manager->maxNumRounds = 5;
    SetSounds(p.manager);
    BuildTree(p);
    BuildAppleGroups(p);
    BuildBasket(p);
    p.canvas = UI::Canvas();
    BuildBoards(p);
    BuildVerdicts(p);
    BuildGameOver(p);
}

}  // namespace tt
