/*
 * Polls input for the back key and for taps on the star, and handles the two buttons of the
 * sandbox scene.
 */
#include "scenes/dev/SandboxController.h"

#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/anim/SceneTween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace tt {

void SandboxController::Update() {
    if (Input::GetKeyDown(Key::Back)) SceneManager::Quit();
    // Without a star, taps are ignored, but the back key above still works.
    if (!Input::GetMouseButtonDown() || !star) return;
    Vec3 p = Camera::main()->ScreenToWorldPoint(Input::mousePosition());
    auto* sr = star->GetComponent<SpriteRenderer>();
    // The star is a world sprite, not a canvas element, so the tap is tested in world space.
    if (sr && sr->ContainsWorldPoint(p.xy())) {
        ++starTaps;
        Log::Line("Star tapped");
        // The tween is found by name, which must match the one SandboxScene adds to the star.
        SceneTween::Restart(star.get(), "bump");
    }
}

void SandboxController::OnCountPressed() {
    ++taps;
    if (counterText) counterText->text = "Taps : " + std::to_string(taps);
    Log::Line("Count pressed");
}

void SandboxController::OnReloadPressed() { SceneManager::LoadScene(SceneManager::activeSceneName()); }

}  // namespace tt
