/*
 * Builds the main menu: a moving backdrop, the title and play button, corner buttons, and two
 * panels that start hidden. Build creates the MenuManager before the buttons, since they bind
 * their actions to it and the panels leave their objects and sprite names in its fields. Motion is
 * handed to AmbientMotion as the objects are made, so the builders do no work per frame.
 */
#include "scenes/MenuScene.h"

#include "app/AdBannerController.h"
#include "app/GrownUpsGate.h"
#include "app/GrownUpsGatePanel.h"
#include "app/MenuManager.h"
#include "app/UiFactory.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "platform/core/World.h"
#include "scenes/PlayCornerScene.h"
#include "widgets/AmbientMotion.h"

namespace tt {
namespace {
using UI = UiFactory;

// A block bobs up and down, `seconds` each way, then stands still twice as long: each its own beat.
void Character(const char* name, const char* sprite, Vec3 at, float hop, float seconds) {
    GameObject* go = UI::WorldSprite(name, sprite, at, 1, "Characters");
    // Two moves and a rest of four make six parts: with 0.7 the block moves for 1.4 seconds,
    // stands for 2.8, and repeats after 4.2.
    AmbientMotion::Beat(go, "YOYO", TweenKind::LocalMove, {at.x, at.y + hop, at.z}, 6 * seconds);
}
}  // namespace

void MenuScene::Build() {
    Engine::Current().SetCalmScene(true);  // only clouds and bobbing blocks move by themselves
    BuildBackdrop();
    AdBannerController::CreateIfMissing();

    GameObject* canvas = UI::Canvas();
    auto* menu = World::Current().Create("MenuManager")->AddComponent<MenuManager>();
    menu->MenuMusic = AudioSystem::Clip("music_menu");
    menu->ButtonClickSFX = AudioSystem::Clip("button_press");

    BuildTitleAndPlay(canvas, menu);
    BuildCornerButtons(canvas, menu);
    PlayCornerScene::AddMenuButton(canvas, menu);
    BuildSettingsPanel(canvas, menu);
    BuildInfoPanel(canvas, menu);
    menu->gate = GrownUpsGatePanel::Build(canvas);
}

void MenuScene::BuildBackdrop() {
    UI::Camera(Color::Rgb(0x8fd3ff));
    UI::WorldSprite("Background", "menu/background", {0, 0, 0});
    GameObject* sun = UI::WorldSprite("Sun", "menu/sun", {-6.9f, 3.5f, 0}, 0.75f, "Far");
    // Tween targets are end values, not offsets: the sun goes from 0.75 to 0.8. Changing a start
    // value means changing its target with it.
    AmbientMotion::Sway(sun, "YOYO", TweenKind::Scale, {0.8f, 0.8f, 1}, 2.2f);
    GameObject* cloudA = UI::WorldSprite("CloudLeft", "widgets/cloud_1", {-5.3f, 1.5f, 0}, 0.6f, "Far", 1);
    AmbientMotion::Sway(cloudA, "drift", TweenKind::LocalMove, {-4.3f, 1.5f, 0}, 7);
    GameObject* cloudB = UI::WorldSprite("CloudRight", "widgets/cloud_2", {7.0f, 2.0f, 0}, 0.55f, "Far", 1);
    AmbientMotion::Sway(cloudB, "drift", TweenKind::LocalMove, {6.1f, 2.0f, 0}, 9);
    // Cycles of 4.2, 5.4 and 6.6 seconds, with smaller hops for the slower blocks, keep the three
    // from bobbing together.
    Character("NumberBlockOne", "menu/number_block_1", {-5.2f, -1.9f, 0}, 0.25f, 0.7f);
    Character("NumberBlockTwo", "menu/number_block_2", {4.3f, -1.4f, 0}, 0.2f, 0.9f);
    Character("NumberBlockThree", "menu/number_block_3", {6.0f, -0.9f, 0}, 0.15f, 1.1f);
}

void MenuScene::BuildTitleAndPlay(GameObject* canvas, MenuManager* menu) {
    UI::Picture(canvas, "TitleBanner", "menu/title_banner", UI::kTop, {0, -128}, {820, 213});
    Text* title = UI::Label(canvas, "TitleText", "Tally Town", UI::kTop, {0, -112}, {640, 140}, 104);
    UI::Outline(title, 6);

    Button* play = UI::IconButton(canvas, "PlayButton", "menu/play_button", "", UI::kCenter, {0, -30}, {270, 270},
                                  Action::Bind(menu, "GotoActivitySelectScreen", &MenuManager::GotoActivitySelectScreen));
    // At its largest the button is 7 percent bigger, and its touch area grows with it, since
    // RectTransform's layout includes the object's scale.
    AmbientMotion::Beat(play->gameObject(), "YOYO", TweenKind::Scale, {1.07f, 1.07f, 1}, 2.4f);
}

void MenuScene::BuildCornerButtons(GameObject* canvas, MenuManager* menu) {
    UI::IconButton(canvas, "RateButton", "ui/button_round_red", "ui/icon_rate", UI::kBottomLeft, {100, 95}, {130, 130},
                   Action::Bind(menu, "RateTheGame", &MenuManager::RateTheGame));
    UI::IconButton(canvas, "InfoButton", "ui/button_round_blue", "ui/icon_info", UI::kBottomLeft, {255, 95},
                   {130, 130}, Action::Bind(menu, "ShowInfoPanel", &MenuManager::ShowInfoPanel));
    UI::IconButton(canvas, "SettingsButton", "ui/button_round_green", "ui/icon_settings", UI::kBottomRight,
                   {-100, 95}, {130, 130}, Action::Bind(menu, "ToggleSettings", &MenuManager::ToggleSettings));
}

void MenuScene::BuildSettingsPanel(GameObject* canvas, MenuManager* menu) {
    // The panel's lower edge is at 335 - 150 = 185 and the settings button's top at 95 + 65 = 160,
    // so the open panel leaves that button uncovered.
    GameObject* panel = UI::Box(canvas, "SettingsPanel", UI::kBottomRight, {-245, 335}, {460, 300});
    panel->AddComponent<Image>()->sprite = "ui/panel_small";
    menu->settingsPanel = panel;

    Button* music = UI::IconButton(panel, "MusicButton", "ui/button_round", "ui/icon_music_on", UI::kCenter,
                                   {-140, 55}, {112, 112}, Action::Bind(menu, "ToggleMusic", &MenuManager::ToggleMusic));
    Button* sound = UI::IconButton(panel, "SoundButton", "ui/button_round", "ui/icon_sound_on", UI::kCenter,
                                   {0, 55}, {112, 112}, Action::Bind(menu, "ToggleSFX", &MenuManager::ToggleSFX));
    Button* voice = UI::IconButton(panel, "VoiceButton", "ui/button_round", "ui/icon_voice_on", UI::kCenter,
                                   {140, 55}, {112, 112}, Action::Bind(menu, "ToggleVoice", &MenuManager::ToggleVoice));
    // The menu gets the icon images, not the buttons, so that it can swap a sprite without
    // touching the round plate behind.
    menu->musicImg = UI::IconOf(music);
    menu->sfxImg = UI::IconOf(sound);
    menu->voiceImg = UI::IconOf(voice);
    menu->musicOff = "ui/icon_music_off";
    menu->sfxOff = "ui/icon_sound_off";
    menu->voiceOff = "ui/icon_voice_off";

    for (int classId = 1; classId <= 3; ++classId) {
        std::string n = std::to_string(classId);
        // Subtracting 2 centres the row: the three buttons stand at -110, 0 and 110, and each
        // passes its own number to SelectClass.
        Button* b = UI::IconButton(panel, "ClassButton" + n, "ui/button_round_purple", "", UI::kCenter,
                                   {(classId - 2) * 110.0f, -78}, {96, 96},
                                   Action::Bind(menu, "SelectClass(" + n + ")", &MenuManager::SelectClass, classId));
        UI::Outline(UI::Label(b->gameObject(), "ClassButton" + n + "Text", n, UI::kCenter, {0, 4}, {90, 90}, 52));
    }
    // Collect skips an inactive object's subtree, so until the panel is activated its contents are
    // in neither the drawing order nor HitTest.
    panel->SetActive(false);
}

void MenuScene::BuildInfoPanel(GameObject* canvas, MenuManager* menu) {
    // While shown, this full-screen image takes touches because raycastTarget is true by default.
    // With no button among its parents, a touch that lands on it presses nothing.
    GameObject* dark = UI::Stretched(canvas, "DarkBG");
    dark->AddComponent<Image>()->sprite = "ui/dark_backdrop";
    menu->darkBG = dark;

    GameObject* info = UI::Box(canvas, "InfoPanel", UI::kCenter, {0, 0}, {800, 560});
    info->AddComponent<Image>()->sprite = "ui/panel_window";
    menu->infoPanel = info;
    UI::Outline(UI::Label(info, "InfoTitle", "Hello, grown-ups!", UI::kCenter, {0, 205}, {520, 100}, 50));
    Text* body = UI::Label(info, "InfoText",
                           "Tally Town is a counting game\nfor children aged 3 to 7.\n"
                           "It shows no ads and collects nothing:\nstars stay on this device.",
                           UI::kCenter, {0, 25}, {700, 240}, 36);
    // Set after UI::Label so the long text is plain and dark whatever style a label starts with.
    body->bold = false;
    body->color = Color::Rgb(0x3b2a4a);
    Button* privacy = UI::IconButton(info, "PrivacyButton", "ui/button_wide_blue", "", UI::kCenter, {0, -175},
                                     {380, 110},
                                     Action::Bind(menu, "AskForPrivacyPage", &MenuManager::AskForPrivacyPage));
    UI::Outline(UI::Label(privacy->gameObject(), "PrivacyButtonText", "Privacy page", UI::kCenter, {0, 4}, {340, 90}, 44));
    // The centre is 30 inside the corner and half the button is 55, so 25 units stick out. They
    // still take touches, because HitTest checks each element's own rectangle and not its
    // parent's.
    UI::IconButton(info, "InfoCloseButton", "ui/button_round_red", "ui/icon_close", UI::kTopRight, {-30, -30},
                   {110, 110}, Action::Bind(menu, "HideInfoPanel", &MenuManager::HideInfoPanel));
    // The backdrop is a sibling of the panel, not its parent, so each has to be switched
    // separately.
    dark->SetActive(false);
    info->SetActive(false);
}

}  // namespace tt
