/*
 * Assembles the panel's object tree in code and hands the parts to its GameOverScreenScript, which
 * animates them later. Build makes the backdrop and script first, then the window and texts, then
 * the stars and buttons, because the later steps hang their objects on the window and record them
 * in the script. BindButtons finds the buttons through that script, so it has to come after Build.
 */
#include "app/GameOverPanel.h"

#include "app/GameOverScreenScript.h"
#include "app/UiFactory.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tt {
namespace {
// The script lights star i while i is below the result, so five is the highest result the row can
// show in full.
constexpr int kStarCount = 5;
constexpr float kStarSize = 112, kStarGap = 128, kStarRowY = 62;
constexpr float kButtonRowY = -178;
}  // namespace

GameObject* GameOverPanel::Build(GameObject* canvas) {
    GameObject* panel = UiFactory::Stretched(canvas, kName);
    // The backdrop takes every touch, so nothing of the game reacts behind the panel.
    panel->AddComponent<Image>()->sprite = "ui/dark_backdrop";
    auto* script = panel->AddComponent<GameOverScreenScript>();
    script->StarSFX = AudioSystem::Clip("star_collect");

    GameObject* window = UiFactory::Box(panel, "GameOverWindow", UiFactory::kCenter, {0, 0}, {780, 585});
    window->AddComponent<Image>()->sprite = "ui/panel_window";
    script->windowPanel = window;

    Text* title = UiFactory::Label(window, "GameOverTitle", "Well done!", UiFactory::kCenter, {0, 222}, {500, 110}, 62);
    UiFactory::Outline(title);
    script->titleText = title;
    Text* score = UiFactory::Label(window, kScoreName, "Score : 0", UiFactory::kCenter, {0, -52}, {520, 80}, 54);
    script->scoreText = score;

    BuildStars(window, script);
    BuildButtons(window, script);
    return panel;
}

void GameOverPanel::BuildStars(GameObject* window, GameOverScreenScript* script) {
    for (int i = 0; i < kStarCount; ++i) {
        // Centres the row on the window: five stars with a gap of 128 land at -256, -128, 0, 128
        // and 256. Dividing by 2.0f keeps the half step an even count would need.
        float x = (i - (kStarCount - 1) / 2.0f) * kStarGap;
        std::string n = std::to_string(i);
        Image* slot = UiFactory::Picture(window, "GameOverStarSlot" + n, "ui/star_empty", UiFactory::kCenter, {x, kStarRowY},
                                         {kStarSize, kStarSize});
        // The full star is a child of its empty slot, so hiding or scaling it leaves the slot
        // visible underneath.
        Image* star = UiFactory::Picture(slot->gameObject(), "GameOverStar" + n, "ui/star_full", UiFactory::kCenter,
                                         {0, 0}, {kStarSize, kStarSize});
        // The order of this list matters, since the script uses the index both to decide which
        // stars to show and to time their pops.
        script->stars.emplace_back(star->gameObject());
    }
}

void GameOverPanel::BuildButtons(GameObject* window, GameOverScreenScript* script) {
    // The click actions are attached later by BindButtons.
    script->backToMenuButton = UiFactory::IconButton(window, kBackName, "ui/button_round_red", "ui/icon_back",
                                                     UiFactory::kCenter, {-210, kButtonRowY}, {130, 130}, {});
    script->restartButton = UiFactory::IconButton(window, kRestartName, "ui/button_round_blue", "ui/icon_restart",
                                                  UiFactory::kCenter, {0, kButtonRowY}, {130, 130}, {});
    script->nextLevelButton = UiFactory::IconButton(window, kNextName, "ui/button_round_green", "ui/icon_next",
                                                    UiFactory::kCenter, {210, kButtonRowY}, {150, 150}, {});
    // A bright copy of each button grows inside the dimmed one while it waits. Beside the
    // buttons, not inside them, so it is not dimmed with them.
    for (const Ref<Button>& b : {script->backToMenuButton, script->restartButton, script->nextLevelButton}) {
        GameObject* button = b->gameObject();
        // Position and size are read from the finished button, so this loop has to follow the
        // three assignments above; moving a button there moves its fill as well.
        auto* rt = button->GetComponent<RectTransform>();
        GameObject* fill = UiFactory::Box(window, button->name + "Wake", UiFactory::kCenter, rt->anchoredPosition,
                                          rt->sizeDelta);
        auto* look = fill->AddComponent<Image>();
        look->sprite = button->GetComponent<Image>()->sprite;
        // The fill lies over the button and must not take the touch meant for it.
        look->raycastTarget = false;
        // The icon copy is 0.7 of the button's size: 91 for the buttons of 130 and 105 for the one
        // of 150.
        if (Image* icon = UiFactory::IconOf(b.get()))
            UiFactory::Picture(fill, fill->name + "Icon", icon->sprite, UiFactory::kCenter, {0, 0}, rt->sizeDelta * 0.7f);
        // Stays hidden until the script's StartWaking switches it on.
        fill->SetActive(false);
        script->wakeFills.emplace_back(fill);
    }
}

void GameOverPanel::BindButtons(GameObject* panel, Action restart, Action back, Action next) {
    GameOverScreenScript* script = ScriptOf(panel);
    // A null panel, or one without the script, binds nothing.
    if (!script) return;
    auto bind = [](const Ref<Button>& button, Action a) {
        // The action is added to the list and replaces nothing, so binding the same panel twice
        // would run both actions on one tap. An unset action is skipped.
        if (Button* b = button.get(); b && a.IsSet()) b->onClick.push_back(std::move(a));
    };
    bind(script->restartButton, std::move(restart));
    bind(script->backToMenuButton, std::move(back));
    bind(script->nextLevelButton, std::move(next));
}

GameOverScreenScript* GameOverPanel::ScriptOf(GameObject* panel) {
    return panel ? panel->GetComponent<GameOverScreenScript>() : nullptr;
}

}  // namespace tt
