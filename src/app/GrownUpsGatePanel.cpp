/*
 * Builds the gate's object tree under a canvas and hands the live parts to the GrownUpsGate
 * component through its fields. Build makes the backdrop, gate and window first, because both step
 * builders need the window as parent and the gate to fill in. The two steps occupy the same box in
 * the window, so they are meant to be shown one at a time.
 */
#include "app/GrownUpsGatePanel.h"

#include <string>

#include "app/GrownUpsGate.h"
#include "app/UiFactory.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tt {
namespace {
using UI = UiFactory;
constexpr Color kInk = Color::Rgb(0x3b2a4a);
constexpr Vec2 kTrackSize{360, 30};
constexpr int kChoices = 4;
constexpr float kChoiceGap = 175;
}  // namespace

GrownUpsGate* GrownUpsGatePanel::Build(GameObject* canvas) {
    GameObject* panel = UI::Stretched(canvas, kName);
    // The backdrop takes every touch: nothing behind the gate reacts while it is open.
    panel->AddComponent<Image>()->sprite = "ui/dark_backdrop";
    auto* gate = panel->AddComponent<GrownUpsGate>();
    gate->ClickSFX = AudioSystem::Clip("button_press");

    GameObject* window = UI::Box(panel, "GateWindow", UI::kCenter, {0, 0}, {800, 560});
    window->AddComponent<Image>()->sprite = "ui/panel_window";
    UI::Outline(UI::Label(window, "GateTitle", "For grown-ups", UI::kCenter, {0, 200}, {560, 100}, 54));
    Text* prompt = UI::Label(window, "GatePrompt", "", UI::kCenter, {0, 92}, {700, 90}, 42);
    prompt->color = kInk;
    gate->promptText = prompt;
    UI::IconButton(window, kCloseName, "ui/button_round_red", "ui/icon_close", UI::kTopRight, {-30, -30}, {110, 110},
                   Action::Bind(gate, "Close", &GrownUpsGate::Close));
    BuildHoldStep(window, gate);
    BuildQuestionStep(window, gate);
    return gate;
}

void GrownUpsGatePanel::BuildHoldStep(GameObject* window, GrownUpsGate* gate) {
    GameObject* step = UI::Box(window, "GateHoldStep", UI::kCenter, {0, -60}, {700, 260});
    gate->holdStep = step;
    // The empty action leaves the button without a click handler, so a tap runs nothing; the gate
    // gets the button itself through holdButton.
    Button* hold = UI::IconButton(step, kHoldName, "ui/button_wide", "", UI::kCenter, {0, 30}, {340, 130}, {});
    UI::Outline(UI::Label(hold->gameObject(), "GateHoldText", "Hold", UI::kCenter, {0, 4}, {300, 100}, 62));
    gate->holdButton = hold;

    GameObject* track = UI::Box(step, "GateHoldTrack", UI::kCenter, {0, -85}, kTrackSize);
    auto* back = track->AddComponent<Image>();
    back->color = Color::Rgb(0x3b2a4a, 0.25f);
    back->cornerRadius = kTrackSize.y / 2;
    back->raycastTarget = false;
    // Anchor and pivot both sit at the middle of the left edge, so widening the bar from 0 grows
    // it to the right only. A centred pivot would spread it both ways.
    GameObject* fill = UI::Box(track, "GateHoldFill", {0, 0.5f}, {0, 0}, {0, kTrackSize.y});
    fill->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    auto* bar = fill->AddComponent<Image>();
    bar->color = Color::Rgb(0x7ed957);
    bar->cornerRadius = kTrackSize.y / 2;
    bar->raycastTarget = false;
    gate->holdFill = fill->GetComponent<RectTransform>();
    gate->holdFillWidth = kTrackSize.x;
}

void GrownUpsGatePanel::BuildQuestionStep(GameObject* window, GrownUpsGate* gate) {
    GameObject* step = UI::Box(window, "GateQuestionStep", UI::kCenter, {0, -60}, {700, 260});
    gate->questionStep = step;
    for (int i = 0; i < kChoices; ++i) {
        const std::string n = std::to_string(i);
        // Centres the row: the offsets are -1.5, -0.5, 0.5 and 1.5 gaps, so x is -262.5, -87.5,
        // 87.5 and 262.5. Buttons 155 wide leave 20 units between them and end at 340, inside the
        // box's half width of 350.
        const float x = (i - (kChoices - 1) / 2.0f) * kChoiceGap;
        Button* b = UI::IconButton(step, "GateChoice" + n, "ui/button_wide_blue", "", UI::kCenter, {x, 0}, {155, 130},
                                   Action::Bind(gate, "Choose(" + n + ")", &GrownUpsGate::Choose, i));
        Text* label = UI::Label(b->gameObject(), "GateChoiceText" + n, "", UI::kCenter, {0, 4}, {140, 110}, 64);
        UI::Outline(label);
        // Both lists grow in step: choices[i] and choiceLabels[i] are the same button, and its
        // action passes that i to Choose.
        gate->choices.emplace_back(b);
        gate->choiceLabels.emplace_back(label);
    }
    step->SetActive(false);
}

}  // namespace tt
