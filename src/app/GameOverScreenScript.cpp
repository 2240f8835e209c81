#include "app/GameOverScreenScript.h"

#include <algorithm>

#include "app/AdBannerController.h"
#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routines.h"
#include "platform/ui/Text.h"
#include "platform/anim/Tweens.h"

namespace tt {
namespace {
constexpr float kFirstStarDelay = 0.35f;
constexpr float kStarStagger = 0.3f;
constexpr float kStarPopTime = 0.45f;
}  // namespace

void GameOverScreenScript::Awake() { gameObject()->SetActive(false); }

void GameOverScreenScript::ShowGameoverscreen(int numstars, int score) {
    gameObject()->SetActive(true);
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (GameObject* star = stars[i].get()) {
            star->SetActive(i < numstars);
            if (i < numstars) PopIn(star, i);
        }
    if (Text* t = scoreText.get()) t->text = "Score : " + std::to_string(score);
    SetButtonsInteractable(false);
    EnableButtons(kButtonDelay);
    if (AdBannerController* ads = AdBannerController::Find()) ads->ShowBannerAd();
    SayStars(numstars);
}

// Once the last star has landed, after whatever the game is still saying.
void GameOverScreenScript::SayStars(int numstars) {
    Speech::Prepare("gameover_stars", {numstars});
    const float landed = kFirstStarDelay + kStarStagger * static_cast<float>(std::max(numstars - 1, 0)) + kStarPopTime;
    Routines::After(this, landed, [numstars] { Speech::Queue("gameover_stars", {numstars}); }, "SayStars");
}

void GameOverScreenScript::PopIn(GameObject* star, int order) {
    // Stars take their size from their rectangles, so their resting scale is 1.
    float delay = kFirstStarDelay + kStarStagger * order;
    Tweens::CancelAll(star);
    star->SetLocalScale({0, 0, 1});
    Tweens::Scale(star, {1, 1, 1}, kStarPopTime).SetFrom({0, 0, 1}).SetDelay(delay).SetEase(Ease::OutBack);
    if (StarSFX) SoundManager::PlayDelayedSFX(StarSFX, delay);
}

void GameOverScreenScript::EnableButtons(float delay) {
    Routines::After(this, delay, [this] { SetButtonsInteractable(true); }, "EnableButtons");
}

void GameOverScreenScript::SetButtonsInteractable(bool on) {
    for (const Ref<Button>& b : {restartButton, backToMenuButton, nextLevelButton})
        if (Button* button = b.get()) button->interactable = on;
}

}  // namespace tt
