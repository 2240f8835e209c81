/*
 * Builds the sandbox scene in code: a camera, a star in world space, and a canvas with a counter
 * text and two buttons. A SandboxController ties them together. It is created after the text and
 * the star, because it refers to both, and before the buttons, because their actions are bound to
 * it.
 */
#include "scenes/dev/SandboxScene.h"

#include "app/UiFactory.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/anim/SceneTween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/core/World.h"
#include "scenes/dev/SandboxController.h"

namespace tt {
void SandboxScene::Build() {
    World& w = World::Current();
    GameObject* cam = w.Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();

    GameObject* star = w.Create("Star");
    star->SetLocalPosition({-3, 0, 0});
    star->SetLocalScale({2, 2, 1});
    auto* sr = star->AddComponent<SpriteRenderer>();
    sr->sprite = "ui/star_full";
    SceneTween* bump = SceneTween::Add(star, "bump", TweenKind::Scale, {2.6f, 2.6f, 1}, 0.3f);
    bump->useFrom = true;
    // This repeats the star's own scale of 2, so a restart in mid-bump begins at the resting size
    // and not at whatever the scale has reached. Change the two together.
    bump->from = {2, 2, 1};
    bump->ease = Ease::Punch;

    GameObject* canvas = w.Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();

    GameObject* counter = UiFactory::Box(canvas, "CounterText", {0.5f, 1}, {0, -80}, {600, 100});
    auto* text = counter->AddComponent<Text>();
    // Same wording as OnCountPressed writes, with the controller's starting count of 0.
    text->text = "Taps : 0";
    text->fontSize = 56;

    auto* controller = w.Create("Sandbox")->AddComponent<SandboxController>();
    controller->counterText = text;
    controller->star = star;

    GameObject* count = UiFactory::Box(canvas, "CountButton", {0.75f, 0.5f}, {0, 0}, {220, 220});
    count->AddComponent<Image>()->sprite = "ui/button_round";
    // A child of the button, so the label is placed relative to the button and moves with it.
    GameObject* plus = UiFactory::Box(count, "CountLabel", {0.5f, 0.5f}, {0, 0}, {200, 120});
    auto* plusText = plus->AddComponent<Text>();
    plusText->text = "+1";
    plusText->fontSize = 72;
    plusText->color = Color::White();
    plusText->outlineColor = Color::Rgb(0x3b2a4a);
    plusText->outlineWidth = 4;
    count->AddComponent<Button>()->onClick.push_back(
        Action::Bind(controller, "OnCountPressed", &SandboxController::OnCountPressed));

    // Anchored to the bottom-right corner; the offset goes inward, 100 to the left and 100 up.
    GameObject* reload = UiFactory::Box(canvas, "ReloadButton", {1, 0}, {-100, 100}, {140, 140});
    reload->AddComponent<Image>()->sprite = "ui/button_round_green";
    UiFactory::Box(reload, "ReloadIcon", {0.5f, 0.5f}, {0, 0}, {90, 90})->AddComponent<Image>()->sprite = "ui/icon_restart";
    reload->AddComponent<Button>()->onClick.push_back(
        Action::Bind(controller, "OnReloadPressed", &SandboxController::OnReloadPressed));
}

}  // namespace tt
