/*
 * Builds the food van scene in code: objects, sprites, colliders and tweens, and the references
 * through which the managers reach one another. FoodVanScene::Build creates the three managers
 * first and then runs the helpers in a fixed order; they share one Pieces, from which they read
 * pointers and to which they add their own. The order matters, because later steps use earlier
 * pieces without testing for null. Dishes, dialogs, boy and wallet hang from one Counter object,
 * while the cook is attached to the van and rides in with it. After Build, the tweens and the
 * attached scripts carry the scene.
 */
#include "games/foodvan/FoodVanScene.h"

#include <array>
#include <string>

#include "app/GameOverPanel.h"
#include "app/GameOverScreenScript.h"
#include "app/UiFactory.h"
#include "games/foodvan/BoyScript.h"
#include "games/foodvan/ConfirmPriceBtnScript.h"
#include "games/foodvan/FoodCameraManager.h"
#include "games/foodvan/FoodGameManager.h"
#include "games/foodvan/FoodHintHand.h"
#include "games/foodvan/FoodItemManager.h"
#include "games/foodvan/FoodItemScript.h"
#include "games/foodvan/FoodVanScript.h"
#include "games/foodvan/NextBtnScript.h"
#include "games/foodvan/SelectItemBtnScript.h"
#include "platform/anim/SceneTween.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/BurstOnShow.h"
#include "widgets/DelayDeactivate.h"
#include "widgets/DigitSprites.h"
#include "widgets/ParticleEmitter2D.h"
#include "widgets/ParticleLooks.h"
#include "widgets/ThreeDigitNumber.h"
#include "widgets/TweenOnShow.h"
#include "widgets/CurrencyScript.h"
#include "widgets/RemoveCurrencyClickArea.h"
#include "widgets/WalletManager.h"

namespace tt {
namespace {
using UI = UiFactory;

// --- layout, world units. The street view is the camera's default (size 5, 17.8 x 10
// around the origin); the zoomed view (size 3.6, 12.8 x 7.2, 100 design units per world
// unit) is centred on the counter, and everything at the counter is placed from there.

constexpr float kStreetOrtho = 5;
constexpr float kCounterOrtho = 3.6f;
constexpr Vec3 kVanPos{1.2f, 0.3f, 0};
constexpr Vec3 kVanStart{-15.5f, 0.3f, 0};  // beyond the left edge; it drives in cab first
constexpr float kVanEntrySeconds = 3;
// The serving window's centre and the counter ledge, from the van's art.
constexpr Vec3 kCounter{kVanPos.x - 1.4f, kVanPos.y - 1.1f, 0};

// Dishes stand 1.8 apart and are 1.5 wide, as are their tags, which leaves 0.3 between neighbours.
constexpr std::array<float, 4> kDishX{-2.7f, -0.9f, 0.9f, 2.7f};
constexpr float kDishY = 0.75f;
constexpr Vec2 kDishSize{1.5f, 1.1f};
constexpr float kTagBelowDish = -1.15f;
constexpr float kSelectAboveDish = 1.25f;
constexpr Vec3 kCounterSpot{-2.3f, kDishY, 0};  // where the chosen dish waits to be paid

// Subtracting kCounter turns a world place into a counter place: (-7.4, -2.1) becomes (-7.2,
// -1.3). The zoomed view reaches 6.4 to each side, so his centre starts outside it, yet inside the
// street view, whose left edge is at -8.9.
constexpr Vec3 kBoyStart{-7.4f - kCounter.x, -2.1f - kCounter.y, 0};  // on the pavement, left
constexpr Vec3 kBoyPlace1{-4.9f, -1.95f, 0};
constexpr Vec3 kBoyPlace2{-5.0f, -1.35f, 0};
constexpr float kBoyScale1 = 0.9f, kBoyScale2 = 1;
constexpr float kBoyTurn1 = 3, kBoyTurn2 = 0;
// In the boy's own units (his sprite is 3.6 x 3 around its centre, his cupped hands at the right).
constexpr Vec3 kBoyHead{-0.52f, 0.88f, 0};
constexpr Vec3 kCoinSpot{0.52f, 0.06f, 0};
constexpr Vec3 kNoteSpot{1.28f, 0.1f, 0};

constexpr Vec3 kMoneyDisplay{-2.3f, -1.35f, 0};
constexpr Vec3 kConfirm{-0.3f, -1.35f, 0};
constexpr Vec3 kVerdict{1.45f, 1.15f, 0};  // beside the cook, who judges
constexpr Vec3 kNextRound{4.6f, -1.35f, 0};
constexpr Vec3 kLeftDialog{-4.8f, 1.1f, 0};
constexpr Vec3 kRightDialog{5.0f, 1.1f, 0};

constexpr Vec3 kWalletIn{1.4f, -3.0f, 0};
// The wallet is 1.3 high, so here its top edge lies at -4.65, below the zoomed view's lower edge
// at -3.6. At kWalletIn it spans -3.65 to -2.35.
constexpr Vec3 kWalletOut{1.4f, -5.3f, 0};
constexpr Vec2 kWalletSize{9.8f, 1.3f};

// One kind of coin or note. The value picks the picture and goes to the scripts, while name only
// names the object. x has to keep the piece on the wallet: 4.1 plus half a note, 0.72, gives 4.82,
// inside the half width of 4.9.
struct Money {
    int value;
    const char* name;
    float x;  // across the wallet, from its centre
};
// Every price of every round can be paid exactly with that round's pieces of these values.
constexpr std::array<Money, 7> kMoney{{{1, "Coin1", -4.25f},
                                       {2, "Coin2", -3.15f},
                                       {5, "Coin5", -2.05f},
                                       {10, "Note10", -0.7f},
                                       {20, "Note20", 0.9f},
                                       {50, "Note50", 2.5f},
                                       {100, "Note100", 4.1f}}};
constexpr float kCoinSize = 0.9f;
constexpr Vec2 kNoteSize{1.44f, 0.86f};

// The position in this list is the itemID, and each dish also gets the whole list as its
// itemSprites, so reordering it changes what an id shows.
const std::array<const char*, 4> kDishes{"foodvan/dish_burger", "foodvan/dish_hotdog", "foodvan/dish_pizza",
                                         "foodvan/dish_fries"};

// Objects that the builder wires together.
struct Pieces {
    FoodGameManager* manager = nullptr;
    FoodItemManager* items = nullptr;
    FoodCameraManager* camera = nullptr;
    WalletManager* wallet = nullptr;
    BoyScript* boy = nullptr;
    FoodVanScript* van = nullptr;
    GameObject* counter = nullptr;
    GameObject* canvas = nullptr;
};

// Makes the sprite at scale 1 and sets its size on the renderer instead. Children therefore keep
// plain units: a tag 1.15 below a dish is that far away whatever the dish's size.
GameObject* Sprite(const std::string& name, const std::string& sprite, Vec3 at, Vec2 size, const std::string& layer,
                   int order, GameObject* parent) {
    GameObject* go = UI::WorldSprite(name, sprite, at, 1, layer, order, parent);
    go->GetComponent<SpriteRenderer>()->size = size;
    return go;
}

// Grows from nothing to its own size each time it is shown, so it is noticed every time.
void PopInOnShow(GameObject* go) {
    // The target is the scale the object has at this moment, so set any special scale before
    // calling this. OutBack goes a little past full size before it settles.
    SceneTween* pop = SceneTween::Add(go, "scalein", TweenKind::Scale, go->localScale(), 0.35f);
    pop->from = {0, 0, 0};
    pop->useFrom = true;
    pop->ease = Ease::OutBack;
    go->AddComponent<TweenOnShow>();
}

// Swings between the object's present value and the given one. The seconds are for one way, so a
// blink of 0.6 takes 1.2 for a full cycle.
SceneTween* Loop(GameObject* go, const std::string& id, TweenKind kind, Vec3 to, float seconds) {
    SceneTween* t = SceneTween::Add(go, id, kind, to, seconds);
    t->loop = LoopMode::PingPong;
    t->ease = Ease::InOutSine;
    t->playOnStart = true;
    return t;
}

// --- the street and the van

void BuildStreet() {
    GameObject* cam = UI::Camera(Color::Rgb(0x8fd3ff));
    cam->GetComponent<Camera>()->orthographicSize = kStreetOrtho;
    UI::WorldSprite("StreetBackground", "foodvan/street_background", {0, 0, 0});
    GameObject* cloudA = UI::WorldSprite("CloudLeft", "widgets/cloud_1", {-5.2f, 3.7f, 0}, 0.6f, "Far", 0);
    Loop(cloudA, "drift", TweenKind::LocalMove, {-4.0f, 3.7f, 0}, 9);
    GameObject* cloudB = UI::WorldSprite("CloudRight", "widgets/cloud_2", {4.6f, 4.2f, 0}, 0.5f, "Far", 0);
    Loop(cloudB, "drift", TweenKind::LocalMove, {5.6f, 4.2f, 0}, 11);
}

// Needs p.camera, because the van's script starts the zoom through it. The van is built beyond the
// left edge, and its entry tween both moves it in and reports the arrival; until that report the
// script ignores taps.
void BuildVan(Pieces& p) {
    GameObject* van = UI::WorldSprite("FoodVan", "foodvan/van_body", kVanStart, 1, "Default", 0);
    p.van = van->AddComponent<FoodVanScript>();
    p.van->camManager = p.camera;
    p.van->EngineSFX = AudioSystem::Clip("car_engine");
    p.van->engineSeconds = kVanEntrySeconds;
    SceneTween* drive = SceneTween::Add(van, "movein", TweenKind::Move, kVanPos, kVanEntrySeconds);
    drive->playOnStart = true;
    drive->onComplete = Action::Bind(p.van, "OnVanEnterScreenComplete", &FoodVanScript::OnVanEnterScreenComplete);

    int i = 0;
    for (float x : {-3.9f, 4.1f}) {
        GameObject* wheel =
            UI::WorldSprite("VanWheel" + std::to_string(i++), "foodvan/van_wheel", {x, -3.5f, 0}, 1, "Default", 1, van);
        // Four turns of 3 / 4 = 0.75 seconds fill the 3 second drive, so the wheels stop with the
        // van. They are its children and need only turn, not move.
        SceneTween* roll = SceneTween::Add(wheel, "roll", TweenKind::LocalRotate, {0, 0, -360}, kVanEntrySeconds / 4);
        roll->loop = LoopMode::Loop;
        roll->loopCount = 4;
        roll->ease = Ease::Linear;
        roll->playOnStart = true;
    }
    // Roof lights blink gently (under once a second) to say "tap me".
    std::array<GameObject*, 2> lights{};
    for (int l = 0; l < 2; ++l) {
        lights[l] = UI::WorldSprite("VanLight" + std::to_string(l + 1), "foodvan/van_light",
                                    {l == 0 ? -3.5f : 0.7f, 3.35f, 0}, 1, "Default", 2, van);
        Loop(lights[l], "blink", TweenKind::Scale, {1.18f, 1.18f, 1}, 0.6f);
    }
    p.van->vanLight1 = lights[0];
    p.van->vanLight2 = lights[1];
}

// --- the counter: cook, dishes, dialog boxes

// The cook rides in the van; his places are given from the counter.
void BuildCook(Pieces& p) {
    World& w = World::Current();
    GameObject* van = p.van->gameObject();
    // Seen from the van's centre the counter is at (-1.4, -1.1). The van still stands at kVanStart
    // while this runs, so the cook's places must be relative to it and not in world units.
    const Vec3 counter = kCounter - kVanPos;
    UI::WorldSprite("Cook", "foodvan/cook", counter + Vec3{0, 1.45f, 0}, 1, "Props", 0, van);
    GameObject* straight = UI::WorldSprite("CookHandStraight", "foodvan/cook_hand_straight",
                                           counter + Vec3{1.26f, 1.21f, 0}, 1, "Props", 1, van);
    GameObject* down =
        UI::WorldSprite("CookHandDown", "foodvan/cook_hand_down", counter + Vec3{-1.26f, 0.65f, 0}, 1, "Props", 1, van);
    down->GetComponent<SpriteRenderer>()->flipX = true;
    Loop(straight, "wave", TweenKind::LocalRotate, {0, 0, 8}, 0.7f);
    p.items->cookHandStraight = straight;
    p.items->cookHandDown = down;
    GameObject* spot = w.Create("CounterSpot", p.counter);
    spot->SetLocalPosition(kCounterSpot);
    p.items->MoveToPos = spot;
}

// Gives the holder a three digit number with one sprite per digit. x lists the centres as
// hundreds, tens, ones, and the loop index ties each centre to its name and renderer, so all of
// them have to keep that order.
ThreeDigitNumber* Digits(GameObject* holder, const std::string& prefix, std::array<float, 3> x, Vec2 size,
                         const std::string& layer, int order) {
    auto* number = holder->AddComponent<ThreeDigitNumber>();
    number->numberSprites = DigitSprites::Standard();
    const char* names[] = {"Hundreds", "Tens", "Ones"};
    std::array<SpriteRenderer*, 3> r{};
    for (int i = 0; i < 3; ++i)
        r[i] = Sprite(prefix + names[i], "ui/digit_0", {x[i], 0, 0}, size, layer, order, holder)
                   ->GetComponent<SpriteRenderer>();
    number->hundredsDigit = r[0];
    number->tensDigit = r[1];
    number->onesDigit = r[2];
    return number;
}

// Builds one dish with its glow, tag and select button as children, so they move with it when it
// slides. Within Props the drawing order is glow 3, dish 4, tag 5, digits 6 and button 7; the cook
// and his hands use 0 and 1 and stay behind.
FoodItemScript* BuildDish(Pieces& p, int i) {
    const std::string n = std::to_string(i);
    GameObject* dish = Sprite("Dish" + n, kDishes[i], {kDishX[i], kDishY, 0}, kDishSize, "Props", 4, p.counter);
    auto* script = dish->AddComponent<FoodItemScript>();
    script->itemID = i;
    script->itemSprites.assign(kDishes.begin(), kDishes.end());

    script->itemSelectIndicator =
        Sprite("DishGlow" + n, "foodvan/dish_glow", {0, 0.05f, 0}, {2.1f, 1.6f}, "Props", 3, dish);
    Loop(script->itemSelectIndicator.get(), "glow", TweenKind::Scale, {1.08f, 1.08f, 1}, 0.5f);

    GameObject* tag =
        Sprite("PriceTag" + n, "foodvan/price_tag", {0, kTagBelowDish, 0}, {1.5f, 0.72f}, "Props", 5, dish);
    // Two-digit prices sit in the middle of the tag; a hundreds digit grows to the left.
    script->priceTag = Digits(tag, "PriceTag" + n, {-0.44f, -0.08f, 0.28f}, {0.38f, 0.54f}, "Props", 6);
    script->priceObj = tag;

    GameObject* select =
        Sprite("SelectButton" + n, "foodvan/button_select", {0, kSelectAboveDish, 0}, {0.95f, 0.95f}, "Props", 7, dish);
    // The button carries no dish id. It only asks the item manager to confirm, so the manager has
    // to know which dish is selected.
    select->AddComponent<SelectItemBtnScript>()->foodItemManager = p.items;
    PopInOnShow(select);
    script->selectItemButton = select;
    return script;
}

// The picture is a child of the box, so one pop-in scales both. Its object is called the box's
// name plus "Picture", and BuildCounter relies on that to find it.
GameObject* BuildDialog(Pieces& p, const std::string& name, const char* sprite, Vec3 at, const char* picture) {
    GameObject* box = Sprite(name, sprite, at, {2.6f, 2.0f}, "Foreground", 0, p.counter);
    PopInOnShow(box);
    Sprite(name + "Picture", picture, {0, 0.17f, 0}, {1.85f, 1.25f}, "Foreground", 1, box);
    return box;
}

// Needs the managers and the van in p. The Counter object is made before anything else here, since
// the dishes, dialogs and counter spot take it as their parent.
void BuildCounter(Pieces& p) {
    World& w = World::Current();
    p.counter = w.Create("Counter");
    p.counter->SetLocalPosition(kCounter);
    GameObject* zoom = w.Create("ZoomPos", p.counter);
    p.camera->zoomPosRef = zoom;
    BuildCook(p);
    // Dish i lands at index i, so a dish's itemID is also its place in foodItems.
    for (int i = 0; i < 4; ++i) p.items->foodItems.emplace_back(BuildDish(p, i));

    GameObject* left = BuildDialog(p, "LeftDialog", "foodvan/dialog_left", kLeftDialog, "foodvan/pic_choose");
    GameObject* right = BuildDialog(p, "RightDialog", "foodvan/dialog_right", kRightDialog, "foodvan/pic_pay");
    p.manager->dialogBoxLeft = left;
    p.items->leftDialog = left;
    p.items->rightDialog = right;
    // The fields named text hold pictures here: this is the renderer of the dialog's picture, and
    // the two strings below are sprite names. The dialog is built with the same sprite as
    // payMoneyText.
    p.manager->dialogBoxTextRight = right->FindChild("RightDialogPicture")->GetComponent<SpriteRenderer>();
    p.manager->payMoneyText = "foodvan/pic_pay";
    p.manager->thankYouText = "foodvan/pic_thanks";
}

// --- the boy

GameObject* BuildTakeBack(Pieces& p, GameObject* body, const char* name, Vec3 at, Vec2 size, bool isCoin) {
    // An area with a collider but no sprite, laid over the boy's hands. As a child of his body it
    // follows his moves, scale and turn, so its place and size are in his own units.
    GameObject* area = World::Current().Create(name, body);
    area->SetLocalPosition(at);
    area->layer = FoodVanScene::kMoneyLayer;
    area->AddComponent<BoxCollider2D>()->size = size;
    auto* takeBack = area->AddComponent<RemoveCurrencyClickArea>();
    takeBack->m_DragLayers = LayerMask::Layer(FoodVanScene::kMoneyLayer);
    takeBack->isEnabled = true;
    takeBack->isCoin = isCoin;
    takeBack->manager = p.wallet;
    return area;
}

// Must run after BuildWallet, since it gives the wallet its two containers and hands the wallet to
// the take-back areas. The Boy object is left at the counter's origin; his body is a child that
// carries the picture, the head and the money in his hands.
void BuildBoy(Pieces& p) {
    World& w = World::Current();
    GameObject* boy = w.Create("Boy", p.counter);
    p.boy = boy->AddComponent<BoyScript>();
    GameObject* body = UI::WorldSprite("BoyBody", "foodvan/boy_body", kBoyStart, kBoyScale1, "Characters", 0, boy);
    body->SetLocalRotation(kBoyTurn1);
    GameObject* head = UI::WorldSprite("BoyHead", "foodvan/boy_head_smile", kBoyHead, 1, "Characters", 1, body);
    p.boy->boyBody = body;
    p.boy->boyHeadSpr = head->GetComponent<SpriteRenderer>();
    p.boy->boyheadSmile = "foodvan/boy_head_smile";
    p.boy->boyheadOmg = "foodvan/boy_head_omg";
    p.boy->boyheadPling = "foodvan/boy_head_pling";
    p.boy->boyheadConfusion = "foodvan/boy_head_confused";
    // Each marker keeps a place, a scale and a turn in its own transform. The body is built with
    // the scale and turn of the first, 0.9 and 3 degrees, so only its place differs from that one;
    // the second has him at full size and upright.
    auto marker = [&](const char* name, Vec3 at, float scale, float turn) {
        GameObject* m = w.Create(name, p.counter);
        m->SetLocalPosition(at);
        m->SetLocalScale({scale, scale, scale});
        m->SetLocalRotation(turn);
        return m;
    };
    p.boy->boyPos1Ref = marker("BoyPos1", kBoyPlace1, kBoyScale1, kBoyTurn1);
    p.boy->boyPos2Ref = marker("BoyPos2", kBoyPlace2, kBoyScale2, kBoyTurn2);
    p.manager->boy = p.boy;
    p.items->boy = p.boy;

    GameObject* coins = w.Create("AddedCoins", body);
    coins->SetLocalPosition(kCoinSpot);
    GameObject* notes = w.Create("AddedNotes", body);
    notes->SetLocalPosition(kNoteSpot);
    p.wallet->addedCoinsContainer = coins;
    p.wallet->addedCurrencyContainer = notes;
    BuildTakeBack(p, body, "CoinTakeBack", kCoinSpot, {0.86f, 0.9f}, true);
    // The shift of 0.06 keeps the two areas nearly apart: the coin area ends at 0.52 + 0.43 = 0.95
    // and this one begins at 1.34 - 0.42 = 0.92, an overlap of just 0.03.
    BuildTakeBack(p, body, "NoteTakeBack", kNoteSpot + Vec3{0.06f, 0, 0}, {0.84f, 1.0f}, false);
}

// --- money

GameObject* BuildPiece(Pieces& p, GameObject* walletObj, const Money& m) {
    // This test decides picture, size and collider shape; the piece's name has no say. A value of
    // 20 that is not a coin gives foodvan/note_20, kNoteSize and a box of that same size.
    const bool coin = WalletManager::IsCoin(m.value);
    const std::string sprite = std::string(coin ? "foodvan/coin_" : "foodvan/note_") + std::to_string(m.value);
    const Vec2 size = coin ? Vec2{kCoinSize, kCoinSize} : kNoteSize;
    GameObject* piece = Sprite(m.name, sprite, {m.x, 0, 0}, size, "Foreground", 2, walletObj);
    piece->layer = FoodVanScene::kMoneyLayer;
    if (coin)
        piece->AddComponent<CircleCollider2D>()->radius = kCoinSize / 2;
    else
        piece->AddComponent<BoxCollider2D>()->size = kNoteSize;
    auto* script = piece->AddComponent<CurrencyScript>();
    script->value = m.value;
    script->m_DragLayers = LayerMask::Layer(FoodVanScene::kMoneyLayer);
    script->manager = p.wallet;
    return piece;
}

// The pieces are children of the wallet, so they ride up with it. The wallet is stored in p
// because the boy, paying and hint steps write to it or pass it on.
void BuildWallet(Pieces& p) {
    GameObject* walletObj = Sprite("Wallet", "foodvan/wallet", kWalletIn, kWalletSize, "Foreground", 1, p.counter);
    p.wallet = walletObj->AddComponent<WalletManager>();
    p.wallet->currencyClickSFX = AudioSystem::Clip("coin_clink");
    p.wallet->addedCurrencySortLayerName = "Effects";
    for (const Money& m : kMoney) {
        // Both lists grow together, so index i means the same coin or note in each, in the order
        // of kMoney.
        p.wallet->walletCurrencies.emplace_back(BuildPiece(p, walletObj, m));
        p.wallet->CurrencyValues.push_back(m.value);
    }
    // Comes up from below the screen once the boy has reached the counter.
    SceneTween* in = SceneTween::Add(walletObj, FoodItemManager::kWalletTweenId, TweenKind::LocalMove, kWalletIn, 0.6f);
    // The tween has no playOnStart and waits to be started by its id. It then holds for 0.8
    // seconds and rises for 0.6, so the wallet is in place after 1.4. With useFrom it begins below
    // the screen wherever the wallet happens to be.
    in->useFrom = true;
    in->from = kWalletOut;
    in->delay = 0.8f;
    in->ease = Ease::OutBack;
    // Sprite placed the wallet at kWalletIn, so it is moved out of view here until the tween
    // brings it back.
    walletObj->SetLocalPosition(kWalletOut);
    p.items->wallet = walletObj;
    p.manager->walletManager = p.wallet;
}

void BuildPaying(Pieces& p) {
    GameObject* display =
        Sprite("MoneyDisplay", "foodvan/total_board", kMoneyDisplay, {1.8f, 0.68f}, "Foreground", 3, p.counter);
    p.wallet->priceDisplay = Digits(display, "MoneyDisplay", {-0.02f, 0.3f, 0.62f}, {0.34f, 0.49f}, "Foreground", 4);
    p.items->currencyPriceDisplay = display;

    GameObject* confirm =
        Sprite("ConfirmButton", "foodvan/button_confirm", kConfirm, {1.15f, 1.15f}, "Foreground", 3, p.counter);
    confirm->AddComponent<ConfirmPriceBtnScript>()->gameManager = p.manager;
    PopInOnShow(confirm);
    p.wallet->confirmButton = confirm;

    GameObject* right =
        Sprite("CorrectSymbol", "foodvan/symbol_correct", kVerdict, {1.5f, 1.5f}, "Effects", 20, p.counter);
    PopInOnShow(right);
    // The burst is a sibling of the symbol and not its child, so the symbol's pop-in, which starts
    // at scale zero, does not shrink it.
    GameObject* burstAt = World::Current().Create("CelebrationBurst", p.counter);
    burstAt->SetLocalPosition(kVerdict);
    auto* burst = right->AddComponent<BurstOnShow>();
    burst->emitter = ParticleLooks::StarBurst(burstAt);
    burst->seconds = 1.25f;
    GameObject* wrong = Sprite("WrongSymbol", "foodvan/symbol_wrong", kVerdict, {1.3f, 1.3f}, "Effects", 20, p.counter);
    PopInOnShow(wrong);
    wrong->AddComponent<DelayDeactivate>()->timeToDeactivate = 1.5f;
    p.manager->correctSymbol = right;
    p.manager->wrongSymbol = wrong;

    GameObject* next =
        Sprite("NextRoundButton", "foodvan/button_next", kNextRound, {1.3f, 1.3f}, "Foreground", 3, p.counter);
    next->AddComponent<NextBtnScript>()->gameManager = p.manager;
    PopInOnShow(next);
    p.manager->nextButton = next;
}

void BuildHint(Pieces& p) {
    GameObject* hint = World::Current().Create("HintHand");
    auto* h = hint->AddComponent<FoodHintHand>();
    // The picture's fingertip is at the hand object's origin.
    GameObject* picture =
        Sprite("HintHandPicture", "foodvan/hint_hand", {0.4f, -0.42f, 0}, {1.1f, 1.1f}, "Overlay", 0, hint);
    // The picture goes 0.15 right and 0.15 down and comes back, so the fingertip leaves its target
    // and returns to it every 0.9 seconds.
    Loop(picture, "point", TweenKind::LocalMove, {0.55f, -0.57f, 0}, 0.45f);
    h->picture = picture;
    h->manager = p.manager;
    h->van = p.van;
    h->camManager = p.camera;
    h->items = p.items;
    h->wallet = p.wallet;
    h->confirmButton = p.wallet->confirmButton;
    h->nextButton = p.manager->nextButton;
}

// --- screen controls

void BuildControls(Pieces& p) {
    FoodGameManager* m = p.manager;
    UI::IconButton(p.canvas, "BackButton", "ui/button_round", "ui/icon_back", UI::kTopRight, {-75, -70}, {110, 110},
                   Action::Bind(m, "GotoPreviousMenu", &FoodGameManager::GotoPreviousMenu));
    GameObject* panel = GameOverPanel::Build(p.canvas);
    // The first and third actions both restart the game; the middle one goes back to the menu.
    GameOverPanel::BindButtons(panel, Action::Bind(m, "RestartGame", &FoodGameManager::RestartGame),
                               Action::Bind(m, "GotoPreviousMenu", &FoodGameManager::GotoPreviousMenu),
                               Action::Bind(m, "RestartGame", &FoodGameManager::RestartGame));
    m->gameoverPanelObj = panel;
    m->gameoverPanel = GameOverPanel::ScriptOf(panel);
}

void SetSounds(Pieces& p) {
    p.manager->GameMusic = AudioSystem::Clip("music_foodvan");
    p.manager->CorrectSFX = AudioSystem::Clip("correct");
    p.manager->ErrorSFX = AudioSystem::Clip("wrong");
    p.manager->ClickSFX = AudioSystem::Clip("click");
    p.manager->GameCompleteSFX = AudioSystem::Clip("game_complete");
    p.items->ClickSFX = AudioSystem::Clip("pop");
}

}  // namespace

// The managers come before the helpers that write into them. The van precedes the counter because
// the cook is its child. The wallet precedes the boy and the paying step, which both fill in its
// fields, and the hint follows paying because it copies the confirm and next button references set
// there.
void FoodVanScene::Build() {
    PhysicsLayers::Define(kMoneyLayer, "Money");
    World& w = World::Current();
    Pieces p;
    BuildStreet();
    p.manager = w.Create("FoodGameManager")->AddComponent<FoodGameManager>();
    p.manager->currentRound = 0;  // four rounds of rising prices
    p.items = w.Create("FoodItemManager")->AddComponent<FoodItemManager>();
    p.camera = w.Create("FoodCameraManager")->AddComponent<FoodCameraManager>();
    p.camera->defaultOrthoSize = kStreetOrtho;
    p.camera->zoomOrthoSize = kCounterOrtho;
    p.manager->camManager = p.camera;
    p.manager->foodItemManager = p.items;
    SetSounds(p);
    BuildVan(p);
    BuildCounter(p);
    BuildWallet(p);
    BuildBoy(p);
    BuildPaying(p);
    BuildHint(p);
    p.canvas = UI::Canvas();
    BuildControls(p);
}

}  // namespace tt
