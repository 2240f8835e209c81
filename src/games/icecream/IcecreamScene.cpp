/*
 * Builds both screens of the ice-cream game in code, with sprites, tweens, tap areas and UI, and
 * wires them to one IcecreamBuyManager. Build makes the manager first, because the builders after
 * it store their objects in its fields or give their components a pointer to it; the canvas comes
 * before the dialog, buttons and hint that hang on it. The manager's lists are filled in index
 * order, so entries at the same place belong together. Money-screen positions are written from
 * that screen's centre and shifted to world units when used.
 */
#include "games/icecream/IcecreamScene.h"

#include <array>
#include <string>

#include "app/UiFactory.h"
#include "games/icecream/IcecreamBuyManager.h"
#include "games/icecream/IcecreamHintHand.h"
#include "games/icecream/IcecreamScript.h"
#include "platform/anim/SceneTween.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/AmbientMotion.h"
#include "widgets/BurstOnShow.h"
#include "widgets/CurrencyScript.h"
#include "widgets/DelayDeactivate.h"
#include "widgets/DigitSprites.h"
#include "widgets/ParticleEmitter2D.h"
#include "widgets/ParticleLooks.h"
#include "widgets/RemoveCurrencyClickArea.h"
#include "widgets/TweenOnShow.h"
#include "widgets/TwoDigitNumber.h"

namespace tt {
namespace {
using UI = UiFactory;

// --- layout, world units. Each screen is the camera's view (17.8 x 10); the money screen
// stands right of the shop, so the backdrops meet edge to edge during the glide.

constexpr float kMoneyX = 17.8f;
// The hand's delay and slide in BuildHand add up to the same 1.6, so change them together.
constexpr float kGlideSeconds = 1.6f;

// The shop: the ice creams stand in the holders on the counter, the tags hang below.
constexpr std::array<float, 4> kIcecreamX{-5.7f, -1.9f, 1.9f, 5.7f};
// Shared by the shop and the place on the seller's counter, so the ice cream stands at one height
// on both screens.
constexpr float kIcecreamY = 0.42f;  // the tip stands in its holder on the ledge (y -1.4)
constexpr Vec2 kIcecreamSize{2.5f, 3.4f};
// Measured from the ice cream's centre, as the tag is its child: 0.42 - 2.85 puts the tag's centre
// at y -2.43.
constexpr float kTagBelow = -2.85f;  // hanging from the hook under the holder
constexpr Vec2 kTagSize{2.0f, 1.18f};
constexpr Vec2 kDigitSize{0.6f, 0.84f};
// Distance of each digit from the middle, so the two centres are 0.64 apart and digits 0.6 wide
// keep a gap of 0.04.
constexpr float kDigitGap = 0.32f;
const std::array<const char*, 4> kIcecreams{"icecream/icecream_strawberry", "icecream/icecream_double",
                                            "icecream/icecream_lolly", "icecream/icecream_sundae"};

// The money screen, from its centre.
constexpr Vec3 kSeller{-5.7f, -0.2f, 0};  // his paws on the ledge
constexpr Vec3 kIcecreamOnCounter{-2.9f, kIcecreamY, 0};
constexpr Vec3 kCounter{-5.1f, -3.26f, 0};  // its ledge level with the shop's
constexpr Vec3 kHandIn{0.3f, -3.35f, 0};
// Fully below the view: the hand is 3.06 high, so its top is at about -5.97, while the view ends
// at -5.
constexpr Vec3 kHandOut{0.3f, -7.5f, 0};
constexpr Vec2 kHandSize{4.0f, 3.06f};
constexpr Vec3 kPalm{0.3f, -3.05f, 0};  // where the money lands
constexpr Vec2 kPalmArea{3.4f, 2.6f};
constexpr Vec3 kTray{4.9f, -0.05f, 0};
constexpr Vec3 kVerdict{-0.9f, 0.45f, 0};

struct Money {
    int value;
    const char* name;
    const char* sprite;
    Vec2 at;  // on the tray, from its centre
};
// With these pieces every price of every round can be paid exactly (tested).
constexpr std::array<Money, 4> kMoney{{{1, "Coin1", "foodvan/coin_1", {-1.1f, 0.95f}},
                                       {2, "Coin2", "foodvan/coin_2", {1.1f, 0.95f}},
                                       {5, "Coin5", "foodvan/coin_5", {-1.1f, -0.95f}},
                                       {10, "Note10", "foodvan/note_10", {1.1f, -0.95f}}}};
// The diameter of a coin. Neighbours on the tray are 2.2 apart across and 1.9 apart down, so the
// round tap areas do not overlap.
constexpr float kCoinSize = 1.45f;
constexpr Vec2 kNoteSize{2.0f, 1.13f};

// UI, design units.
constexpr Vec2 kBuyPos{-190, 72};  // below the last price tag
constexpr Vec2 kBuySize{330, 112};

// Objects that the builder wires together.
struct Pieces {
    // The builders use these without a null check, so each must be set before the first builder
    // that needs it.
    IcecreamBuyManager* manager = nullptr;
    GameObject* canvas = nullptr;
};

// The position is relative to the parent when there is one. The size is set on the renderer in
// world units and the scale stays 1, so children are not stretched by it.
GameObject* Sprite(const std::string& name, const std::string& sprite, Vec3 at, Vec2 size, const std::string& layer,
                   int order, GameObject* parent = nullptr) {
    GameObject* go = UI::WorldSprite(name, sprite, at, 1, layer, order, parent);
    go->GetComponent<SpriteRenderer>()->size = size;
    return go;
}

// Grows from nothing each time it is shown, so it is noticed every time.
void PopInOnShow(GameObject* go, float seconds = 0.35f) {
    // The end value is the object's scale at the time of this call, so a scale of its own must be
    // set before.
    SceneTween* pop = SceneTween::Add(go, "scalein", TweenKind::Scale, go->localScale(), seconds);
    pop->from = {0, 0, 0};
    // Without a fixed start, a second showing would begin at the full scale the first one left
    // behind, and nothing would be seen to grow.
    pop->useFrom = true;
    pop->ease = Ease::OutBack;
    go->AddComponent<TweenOnShow>();
}

Vec3 OnMoneyScreen(Vec3 v) { return {kMoneyX + v.x, v.y, v.z}; }

// --- the camera and the two backdrops

void BuildCameraAndBackdrops(Pieces& p) {
    GameObject* cam = UI::Camera(Color::Rgb(0xffe3ec));
    const Vec3 shop = cam->position();
    const Vec3 money{shop.x + kMoneyX, shop.y, shop.z};
    IcecreamBuyManager* m = p.manager;
    // Both glides live on the camera under their own ids, each with a fixed start, so a glide runs
    // from screen to screen wherever the camera was left. They share one completion method that
    // takes no argument, so the manager has to tell the direction from its own state.
    auto glide = [&](const char* id, Vec3 from, Vec3 to) {
        SceneTween* t = SceneTween::Add(cam, id, TweenKind::Move, to, kGlideSeconds);
        t->from = from;
        t->useFrom = true;
        t->ease = Ease::InOutSine;
        t->onComplete = Action::Bind(m, "OnCameraMovingCompleted", &IcecreamBuyManager::OnCameraMovingCompleted);
    };
    glide(IcecreamBuyManager::kMoveToNextId, shop, money);
    glide(IcecreamBuyManager::kMoveToPreviousId, money, shop);

    UI::WorldSprite("ShopBackground", "icecream/shop_background", {0, 0, 0});
    UI::WorldSprite("MoneyBackground", "icecream/money_background", OnMoneyScreen({0, 0, 0}));
    GameObject* cloud = UI::WorldSprite("ShopCloud", "widgets/cloud_1", {-0.6f, 2.55f, 0}, 0.42f, "Far", 0);
    // The target is a place, not a distance: y is repeated so that the cloud drifts only sideways,
    // 1.2 units between -0.6 and 0.6.
    AmbientMotion::Sway(cloud, "drift", TweenKind::LocalMove, {0.6f, 2.55f, 0}, 8);
}

// --- the shop

TwoDigitNumber* PriceDigits(GameObject* tag, const std::string& name) {
    GameObject* holder = World::Current().Create(name, tag);
    holder->SetLocalPosition({0, -0.04f, 0});
    auto* number = holder->AddComponent<TwoDigitNumber>();
    number->numberSprites = DigitSprites::Standard();
    number->centerSingleDigit = true;
    // Order 3 puts the digits in front of the tag, which has order 2 in the same layer.
    number->leftDigit = Sprite(name + "Tens", "ui/digit_0", {-kDigitGap, 0, 0}, kDigitSize, "Foreground", 3, holder)
                            ->GetComponent<SpriteRenderer>();
    number->rightDigit = Sprite(name + "Ones", "ui/digit_0", {kDigitGap, 0, 0}, kDigitSize, "Foreground", 3, holder)
                             ->GetComponent<SpriteRenderer>();
    return number;
}

void BuildIcecream(Pieces& p, int i) {
    const std::string n = std::to_string(i);
    GameObject* go = Sprite("Icecream" + n, kIcecreams[i], {kIcecreamX[i], kIcecreamY, 0}, kIcecreamSize,
                            "Characters", i);
    // This layer and the script's m_DragLayers must stay the same: the script looks for a collider
    // only in its mask, so a mismatch would leave the ice cream deaf to taps.
    go->layer = IcecreamScene::kTapLayer;
    // The script looks up this collider in its Start and ignores presses when it finds none.
    go->AddComponent<BoxCollider2D>()->size = kIcecreamSize;
    auto* script = go->AddComponent<IcecreamScript>();
    script->icecreamID = i;
    script->manager = p.manager;
    script->m_DragLayers = LayerMask::Layer(IcecreamScene::kTapLayer);
    // The chosen one bounces on the spot; a scale leaves its trip to the money screen free.
    SceneTween* yoyo =
        SceneTween::Add(go, IcecreamBuyManager::kYoyoId, TweenKind::Scale, {1.08f, 1.12f, 1}, 0.32f);
    // Runs to and fro until it is rewound. The four ice creams share the tween's id, which lets
    // IcecreamScript stop them all with one call.
    yoyo->loop = LoopMode::PingPong;
    yoyo->ease = Ease::InOutSine;

    // In front of both counters, so the price travels with the ice cream and stays in sight.
    GameObject* tag = Sprite("PriceTag" + n, "icecream/price_tag", {0, kTagBelow, 0}, kTagSize, "Foreground", 2, go);
    // Both lists grow in step with i, so place i in each belongs to the ice cream whose icecreamID
    // is i.
    p.manager->icecreams.emplace_back(go);
    p.manager->icecreamPriceTags.emplace_back(PriceDigits(tag, "PriceTag" + n + "Number"));
}

void BuildShop(Pieces& p) {
    // The position and sprite arrays hold four entries each; a higher kIcecreamCount would read
    // past their ends unless they grow too.
    for (int i = 0; i < IcecreamBuyManager::kIcecreamCount; ++i) BuildIcecream(p, i);
}

// --- the money screen

void BuildSeller() {
    GameObject* seller = Sprite("Seller", "icecream/seller", OnMoneyScreen(kSeller), {3.2f, 4.2f}, "Characters", 0);
    AmbientMotion::Sway(seller, "sway", TweenKind::LocalRotate, {0, 0, 2.5f}, 1.3f);
    // In front of the seller; its ledge is where the bought ice cream stands.
    Sprite("SellerCounter", "icecream/seller_counter", OnMoneyScreen(kCounter), {7.6f, 3.8f}, "Foreground", 0);
}

// A verdict: the seller's face for it over the seller, and a badge between seller and hand.
GameObject* BuildVerdict(const std::string& name, const char* face, const char* base, const char* icon) {
    GameObject* verdict = World::Current().Create(name);
    // The holder stands at the money screen's centre, so its children take kSeller and kVerdict
    // unshifted.
    verdict->SetLocalPosition(OnMoneyScreen({0, 0, 0}));
    // Same place and size as the seller but order 1 against his 0, so the face covers him while
    // the verdict is shown and he need not be hidden.
    Sprite(name + "Seller", face, kSeller, {3.2f, 4.2f}, "Characters", 1, verdict);
    GameObject* badge = Sprite(name + "Badge", base, kVerdict, {1.6f, 1.6f}, "Effects", 0, verdict);
    Sprite(name + "Icon", icon, {0, 0, 0}, {1.15f, 1.15f}, "Effects", 1, badge);
    // Only the badge pops in, with the icon as its child; the face is there at once.
    PopInOnShow(badge);
    return verdict;
}

void BuildVerdicts(Pieces& p) {
    GameObject* right = BuildVerdict("CorrectAnim", "icecream/seller_happy", "ui/button_round_green", "ui/icon_tick");
    // An object of its own, not a child of the right verdict, placed where the badge appears.
    GameObject* burstAt = World::Current().Create("CelebrationBurst");
    burstAt->SetLocalPosition(OnMoneyScreen(kVerdict));
    p.manager->particleEmitter2D = ParticleLooks::StarBurst(burstAt);
    GameObject* wrong = BuildVerdict("WrongAnim", "icecream/seller_think", "ui/button_round_red", "ui/icon_cross");
    // Only the wrong verdict gets a timer, so the child can try again; the right one is given none
    // here.
    wrong->AddComponent<DelayDeactivate>()->timeToDeactivate = 2;
    p.manager->correctAnim = right;
    p.manager->wrongAnim = wrong;
}

void BuildHand(Pieces& p) {
    World& w = World::Current();
    GameObject* hand = Sprite("Hand", "icecream/hand", OnMoneyScreen(kHandIn), kHandSize, "Characters", 2);
    SceneTween* in = SceneTween::Add(hand, IcecreamBuyManager::kHandTweenId, TweenKind::LocalMove,
                                     OnMoneyScreen(kHandIn), 0.7f);
    in->from = OnMoneyScreen(kHandOut);
    in->useFrom = true;
    // 0.9 of waiting and 0.7 of sliding make 1.6, the length of a glide: started together, the
    // hand arrives as the camera comes to rest.
    in->delay = 0.9f;
    in->ease = Ease::OutBack;
    // The sprite was made at its final place; it has to wait below the view, or it would be seen
    // there before the tween first plays.
    hand->SetLocalPosition(OnMoneyScreen(kHandOut));
    p.manager->hand = hand;

    // A tap on the money in the hand gives the newest piece back.
    GameObject* area = w.Create("HandTakeBack", hand);
    // A child of the hand, so it needs the difference, (0, 0.3, 0), and it slides in and out with
    // the hand.
    area->SetLocalPosition(kPalm - kHandIn);
    area->layer = IcecreamScene::kTapLayer;
    area->AddComponent<BoxCollider2D>()->size = kPalmArea;
    auto* takeBack = area->AddComponent<RemoveCurrencyClickArea>();
    takeBack->m_DragLayers = LayerMask::Layer(IcecreamScene::kTapLayer);
    takeBack->isEnabled = true;
    takeBack->manager = p.manager;

    // Not a child of the hand: it stays at the palm's place while the hand slides.
    GameObject* pile = w.Create("MoneyInHand");
    pile->SetLocalPosition(OnMoneyScreen(kPalm));
    p.manager->addedCurrencies = pile;
    p.manager->moneyInHandPos = OnMoneyScreen(kPalm);
    // Offsets from moneyInHandPos: the first spot is (18.1, -3.0) in the world. They reach at most
    // 0.9 sideways and 0.3 up or down, within the 1.7 and 1.3 of half the palm area, so the middle
    // of each piece lies where a tap gives money back.
    p.manager->handSpread = {{0, 0.05f, 0},   {-0.6f, -0.05f, 0}, {0.6f, -0.05f, 0}, {-0.3f, 0.3f, 0},
                             {0.3f, 0.3f, 0}, {0, -0.3f, 0},      {-0.9f, 0.25f, 0}, {0.9f, 0.25f, 0}};
}

void BuildTray(Pieces& p) {
    GameObject* tray = Sprite("MoneyTray", "icecream/money_tray", OnMoneyScreen(kTray), {4.7f, 4.0f}, "Props", 0);
    for (const Money& money : kMoney) {
        // Decides both the size and the shape of the tap area: 1, 2 and 5 become round coins, 10
        // an oblong note.
        const bool note = money.value >= 10;
        const Vec2 size = note ? kNoteSize : Vec2{kCoinSize, kCoinSize};
        // A child of the tray, so money.at is used as it is: the 5 stands at (21.6, -1.0) in the
        // world.
        GameObject* piece = Sprite(money.name, money.sprite, Vec3(money.at), size, "Foreground", 0, tray);
        piece->layer = IcecreamScene::kTapLayer;
        if (note)
            piece->AddComponent<BoxCollider2D>()->size = size;
        else
            piece->AddComponent<CircleCollider2D>()->radius = kCoinSize / 2;
        auto* script = piece->AddComponent<CurrencyScript>();
        script->value = money.value;
        script->m_DragLayers = LayerMask::Layer(IcecreamScene::kTapLayer);
        script->manager = p.manager;
        // Piece and value are added together, as the manager reads the two lists by the same
        // index. The order of kMoney is thus the order of the slots, and its length has to agree
        // with kSlotCount, the length of availableCurrencies.
        p.manager->currencyPieces.emplace_back(piece);
        p.manager->currencyValues.push_back(money.value);
    }
}

void BuildMoneyScreen(Pieces& p) {
    BuildSeller();
    // In world units this is (14.9, 0.42, 0), on the ledge beside the seller.
    p.manager->icecreamTargetPos = OnMoneyScreen(kIcecreamOnCounter);
    BuildTray(p);
    BuildHand(p);
    BuildVerdicts(p);
}

// --- screen controls

void BuildDialog(Pieces& p) {
    GameObject* bubble = UI::Box(p.canvas, "DialogText", UI::kTop, {-60, -128}, {620, 220});
    bubble->AddComponent<Image>()->sprite = "icecream/bubble";
    Text* text = bubble->AddComponent<Text>();
    text->fontSize = 60;
    text->bold = true;
    text->color = Color::Rgb(0x3b2a4a);
    // Picture and text sit on the one object, so they grow together.
    PopInOnShow(bubble, 0.4f);
    p.manager->dialogText = text;
}

void BuildButtons(Pieces& p) {
    IcecreamBuyManager* m = p.manager;
    Button* buy = UI::IconButton(p.canvas, "BuyButton", "ui/button_wide", "", UI::kBottomRight, kBuyPos, kBuySize,
                                 Action::Bind(m, "OnBuyButtonClicked", &IcecreamBuyManager::OnBuyButtonClicked));
    // The icon spans -160 to -76 from the button's middle and the caption's box -80 to 160, both
    // inside the button's 165 to either side. A wider caption box would run under the icon.
    UI::Picture(buy->gameObject(), "BuyButtonIcon", "icecream/icon_buy", UI::kCenter, {-118, 4}, {84, 84});
    Text* caption = UI::Label(buy->gameObject(), "BuyButtonText", "Buy", UI::kCenter, {40, 4}, {240, 96}, 42);
    UI::Outline(caption, 5);
    PopInOnShow(buy->gameObject());
    m->buyButton = buy->gameObject();
    m->buyButtonText = caption;

    UI::IconButton(p.canvas, "BackButton", "ui/button_round", "ui/icon_back", UI::kTopRight, {-75, -70}, {110, 110},
                   Action::Bind(m, "GotoPreviousMenu", &IcecreamBuyManager::GotoPreviousMenu));
}

void BuildHint(Pieces& p) {
    // Anchored at the bottom left because the hint writes a design point straight into its
    // anchoredPosition; another anchor would shift the hand away from its target. The box has no
    // size, as only its origin counts.
    GameObject* hint = UI::Box(p.canvas, "HintHand", UI::kBottomLeft, {0, 0}, {0, 0});
    auto* h = hint->AddComponent<IcecreamHintHand>();
    // The picture's fingertip, at its bottom left, rests on the hand object's origin.
    Image* picture = UI::Picture(hint, "HintHandPicture", "icecream/hint_hand", UI::kCenter, {48, 50}, {110, 110});
    // The bob, 10 units down and left towards the target, is on the child picture, because the
    // hint sets the parent's position anew in each frame that has a target.
    AmbientMotion::Sway(picture->gameObject(), "point", TweenKind::AnchoredPosition, {38, 40, 0}, 0.45f);
    h->picture = picture->gameObject();
    h->manager = p.manager;
    h->offset = {40, 25};  // beside the target's middle, so its number stays in sight
}

void SetSounds(IcecreamBuyManager* m) {
    m->GameMusic = AudioSystem::Clip("music_icecream");
    m->SelectSFX = AudioSystem::Clip("pop");
    m->CurrencySFX = AudioSystem::Clip("coin_clink");
    m->ButtonClickSFX = AudioSystem::Clip("button_press");
    m->CameraMoveSFX = AudioSystem::Clip("swoosh");
    m->CorrectSFX = AudioSystem::Clip("correct");
    m->WrongSFX = AudioSystem::Clip("wrong");
}

}  // namespace

void IcecreamScene::Build() {
    // Names the layer before the first object is put on it.
    PhysicsLayers::Define(kTapLayer, "Taps");
    // Needed only while building; what must last is kept in the manager's own fields.
    Pieces p;
    p.manager = World::Current().Create("IcecreamBuyManager")->AddComponent<IcecreamBuyManager>();
    SetSounds(p.manager);
    BuildCameraAndBackdrops(p);
    BuildShop(p);
    BuildMoneyScreen(p);
    p.canvas = UI::Canvas();
    BuildDialog(p);
    BuildButtons(p);
    BuildHint(p);
}

}  // namespace tt
