/*
 * Handles the sandbox's input: taps on the star, a counting button, a button that reloads the
 * running scene, and the Back key, which quits.
 */
#include "scenes/SandboxController.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneTween.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

namespace tt {

void SandboxController::Update() {
    // Checked before the early return below, so Back works even when there is no star.
    if (Input::GetKeyDown(Key::Back)) SceneManager::Quit();
    if (!Input::GetMouseButtonDown() || !star) return;
    Vec3 p = Camera::main()->ScreenToWorldPoint(Input::mousePosition());
    auto* sr = star->GetComponent<SpriteRenderer>();
    if (sr && sr->ContainsWorldPoint(p.xy())) {
        ++starTaps;
        Log::Line("Star tapped");
        SceneTween::Restart(star.get(), "bump");
    }
}

void SandboxController::OnCountPressed() {
    ++taps;
    // The tap is counted even without a text to show it.
    if (counterText) counterText->text = "Taps : " + std::to_string(taps);
    Log::Line("Count pressed");
}

void SandboxController::OnReloadPressed() { SceneManager::LoadScene(SceneManager::activeSceneName()); }

}  // namespace tt
