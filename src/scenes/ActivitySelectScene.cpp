/*
 * Builds the activity carousel: camera and background, the carousel script, one card per row of
 * kActivities, then the bars and buttons around them. Build creates the script first, because the
 * later steps bind their actions to it and store the objects it works with in its fields. The
 * places are made before the cards, which each receive pointers to all five. Sliding, locking and
 * starting an activity are left to the scripts.
 */
#include "scenes/ActivitySelectScene.h"

#include "app/ActivitySelectScript.h"
#include "app/GrownUpsGate.h"
#include "app/GrownUpsGatePanel.h"
#include "app/MenuSectionPanelScript.h"
#include "app/UiFactory.h"
#include "platform/core/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/anim/SceneTween.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/core/World.h"

namespace tt {
namespace {
using UI = UiFactory;

struct Activity {
    const char* scene;
    const char* title;
    const char* thumb;
    int starsToUnlock;
};
// In activity order: the index is the record suffix and the panel index.
const Activity kActivities[] = {
    {"archery", "Balloon Pop", "carousel/thumb_archery", 0},
    {"trains", "Train Count", "carousel/thumb_trains", 0},
    {"apples", "Apple Picking", "carousel/thumb_apples", 3},
    {"foodvan", "Food Van", "carousel/thumb_foodvan", 6},
    {"applejump", "Apple Jump", "carousel/thumb_applejump", 10},
};

constexpr float kPanelY = -15;
// A card 520 wide centred 820 to the right begins at 560, and the screen ends at 640, so 80 units
// of it show. The far places at 1640 lie wholly outside.
constexpr float kSideOffset = 820;  // cards waiting at the sides peek in at the screen edges
constexpr Vec2 kFrameSize{520, 402};
// 24 units smaller than the frame on each side, so the frame shows around the picture.
constexpr Vec2 kThumbSize{472, 354};
constexpr float kSwipeDesignUnits = 100;

// An empty box with the same anchor, height and size as a card, marking a slot rather than showing
// anything.
RectTransform* Place(GameObject* canvas, const char* name, float x) {
    return UI::Box(canvas, name, UI::kCenter, {x, kPanelY}, kFrameSize)->GetComponent<RectTransform>();
}
}  // namespace

void ActivitySelectScene::Build() {
    Engine::Current().SetCalmScene(true);
    UI::Camera(Color::Rgb(0x8fd3ff));
    UI::WorldSprite("Background", "carousel/background", {0, 0, 0});
    GameObject* canvas = UI::Canvas();

    auto* carousel = World::Current().Create("ActivitySelect")->AddComponent<ActivitySelectScript>();
    // Converted to pixels with the window size at build time: at 640 x 360 the scale is 0.5 and
    // 100 units become 50 pixels.
    carousel->minSwipeDist = kSwipeDesignUnits * Screen::PixelsPerDesignUnit();
    carousel->maxSwipeTime = 0.5f;
    carousel->MenuMusic = AudioSystem::Clip("music_menu");
    carousel->ButtonClickSFX = AudioSystem::Clip("swoosh");
    carousel->WrongClickSFX = AudioSystem::Clip("lock_shake");  // the lock's own rattle, not a verdict

    Places places = BuildPlaces(canvas);
    int index = 0;
    for (const Activity& a : kActivities) {
        // Each pass adds one entry to every list, so the same index means the same activity in all
        // four.
        carousel->sceneNames.emplace_back(a.scene);
        carousel->levelTitleNames.emplace_back(a.title);
        carousel->numStarsToUnlock.push_back(a.starsToUnlock);
        carousel->gameThumbPanels.emplace_back(BuildPanel(canvas, index++, a.thumb, places));
    }
    BuildTopBar(canvas, carousel);
    BuildControls(canvas, carousel);
    carousel->gate = GrownUpsGatePanel::Build(canvas);
}

ActivitySelectScene::Places ActivitySelectScene::BuildPlaces(GameObject* canvas) {
    // The values fill the fields of Places by position and share one type, so a swapped pair would
    // compile and send cards to the wrong side.
    return {Place(canvas, "LeftPlace", -kSideOffset), Place(canvas, "CenterPlace", 0),
            Place(canvas, "RightPlace", kSideOffset), Place(canvas, "FarLeftPlace", -2 * kSideOffset),
            Place(canvas, "FarRightPlace", 2 * kSideOffset)};
}

MenuSectionPanelScript* ActivitySelectScene::BuildPanel(GameObject* canvas, int index, const std::string& thumb,
                                                        const Places& places) {
    std::string name = "Panel" + std::to_string(index);
    // Card 0 starts in the middle, matching the title BuildTopBar shows first; the others all wait
    // together on the right place.
    float x = index == 0 ? 0 : kSideOffset;
    GameObject* panel = UI::Box(canvas, name, UI::kCenter, {x, kPanelY}, kFrameSize);
    UI::Picture(panel, name + "Thumb", thumb, UI::kCenter, {0, 0}, kThumbSize);
    UI::Picture(panel, name + "Frame", "carousel/panel_frame", UI::kCenter, {0, 0}, kFrameSize);

    auto* script = panel->AddComponent<MenuSectionPanelScript>();
    script->leftPanelScreenPos = places.left;
    script->centerPanelScreenPos = places.center;
    script->rightPanelScreenPos = places.right;
    script->farLeftPanelScreenPos = places.farLeft;
    script->farRightPanelScreenPos = places.farRight;
    BuildLock(panel, script, name);
    return script;
}

void ActivitySelectScene::BuildLock(GameObject* panel, MenuSectionPanelScript* script, const std::string& prefix) {
    // Icon, text and star are children of the overlay, so switching lockedPanel off hides the
    // whole lock at once.
    Image* overlay = UI::Picture(panel, prefix + "Lock", "ui/lock_overlay", UI::kCenter, {0, 0}, kThumbSize);
    GameObject* lock = overlay->gameObject();
    script->lockedPanel = lock;

    Image* icon = UI::Picture(lock, prefix + "LockIcon", "ui/lock", UI::kCenter, {0, 45}, {128, 160});
    SceneTween* shake = SceneTween::Add(icon->gameObject(), MenuSectionPanelScript::kShakeTweenId,
                                        TweenKind::LocalRotate, {0, 0, 22}, 0.6f);
    shake->ease = Ease::Punch;
    shake->useFrom = true;
    script->lockIcon = icon->gameObject();

    // The text box spans -184 to 116 and the star 112 to 188, so together they read as one row
    // around the middle.
    Text* need = UI::Label(lock, prefix + "UnlockText", "Collect 0", UI::kCenter, {-34, -100}, {300, 72}, 50);
    UI::Outline(need);
    script->unlockStarText = need;
    UI::Picture(lock, prefix + "UnlockStar", "ui/star_full", UI::kCenter, {150, -100}, {76, 76});
}

void ActivitySelectScene::BuildTopBar(GameObject* canvas, ActivitySelectScript* carousel) {
    // Offsets run from the anchored corner with y up, so a negative y moves down into the screen.
    UI::IconButton(canvas, "BackButton", "ui/button_round_red", "ui/icon_back", UI::kTopLeft, {90, -85}, {124, 124},
                   Action::Bind(carousel, "GotoPreviousMenu", &ActivitySelectScript::GotoPreviousMenu));

    UI::Picture(canvas, "TitlePlate", "carousel/title_plate", UI::kTop, {0, -82}, {560, 130});
    Text* title = UI::Label(canvas, "LevelTitleText", kActivities[0].title, UI::kTop, {0, -80}, {500, 100}, 58);
    UI::Outline(title);
    carousel->levelTitleText = title;

    Image* badge = UI::Picture(canvas, "StarCounter", "ui/star_counter_badge", UI::kTopRight, {-150, -82}, {250, 92});
    Text* stars = UI::Label(badge->gameObject(), "StarScoreText", "0/25", UI::kCenter, {42, 2}, {150, 80}, 46);
    carousel->StarScoreText = stars;

    Button* more = UI::IconButton(canvas, "MoreButton", "ui/button_round_purple", "ui/icon_more", UI::kTopRight,
                                  {-150, -205}, {110, 110},
                                  Action::Bind(carousel, "OnMoreButtonClicked", &ActivitySelectScript::OnMoreButtonClicked));
    carousel->moreButton = more->gameObject();
}

void ActivitySelectScene::BuildControls(GameObject* canvas, ActivitySelectScript* carousel) {
    // At 540 the arrows lie between the middle card, which ends at 260, and the screen edge,
    // partly over the cards peeking in from 560.
    carousel->prevActivityBtn = UI::IconButton(canvas, "PrevButton", "ui/arrow_left", "", UI::kCenter, {-540, kPanelY},
                                               {140, 140},
                                               Action::Bind(carousel, "ShowPrevThumb", &ActivitySelectScript::ShowPrevThumb));
    carousel->nextActivityBtn = UI::IconButton(canvas, "NextButton", "ui/arrow_right", "", UI::kCenter, {540, kPanelY},
                                               {140, 140},
                                               Action::Bind(carousel, "ShowNextThumb", &ActivitySelectScript::ShowNextThumb));
    // The argument 0 is fixed for every press, so it does not say which card is in front.
    Button* play = UI::IconButton(canvas, "PlayButton", "ui/button_wide", "", UI::kBottom, {0, 70}, {300, 105},
                                  Action::Bind(carousel, "StartGame(0)", &ActivitySelectScript::StartGame, 0));
    // Icon and label are children of the button's object, so a touch that lands on one still
    // reaches the button through the parent search in UISystem::ProcessPointer.
    UI::Picture(play->gameObject(), "PlayButtonIcon", "ui/icon_play", UI::kCenter, {-72, 0}, {78, 78});
    UI::Outline(UI::Label(play->gameObject(), "PlayButtonText", "Play", UI::kCenter, {32, 4}, {150, 90}, 54));
    carousel->PlayLevelBtn = play;
}

}  // namespace tt
