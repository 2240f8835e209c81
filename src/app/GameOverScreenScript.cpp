/*
 * Plays the end-of-game sequence on a panel that hides itself in Awake and waits.
 * ShowGameoverscreen drives it: it switches the panel on, pops the earned stars in one after
 * another, fills the texts, locks the buttons for a pause, asks for the banner and schedules the
 * spoken result. The star pops, their chimes and the speech are timed from the same constants, so
 * a change to one of those moves all three together.
 */
#include "app/GameOverScreenScript.h"

#include <algorithm>

#include "app/AdBannerController.h"
#include "app/ProgressRecords.h"
#include "platform/automation/Invariants.h"
#include "platform/core/World.h"
#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routines.h"
#include "platform/ui/Text.h"
#include "platform/anim/Tweens.h"

namespace tt {
namespace {
// Star i starts at 0.35 + 0.3 * i seconds and takes 0.45 to land. The fifth starts at 1.55 and
// lands at 2.0, well before the buttons wake at 3.5.
constexpr float kFirstStarDelay = 0.35f;
constexpr float kStarStagger = 0.3f;
constexpr float kStarPopTime = 0.45f;
constexpr float kWakePop = 1.12f;
constexpr float kWakePopTime = 0.35f;

// The count is stored exactly as given, not clamped, so this rule can see a result that is out of
// range.
const Invariants::Rule kStarsInRange{"", "a game-over panel shows 0 to 5 stars", [] {
    if (!World::HasCurrent()) return std::string();
    for (GameOverScreenScript* panel : World::Current().FindObjectsOfType<GameOverScreenScript>(false))
        if (panel->shownStars < 0 || panel->shownStars > ProgressRecords::kMaxStarsPerActivity)
            return "it was given " + std::to_string(panel->shownStars);
    return std::string();
}};
}  // namespace

const char* GameOverScreenScript::TitleFor(int numstars) {
    if (numstars <= 1) return "Good try!";
    if (numstars <= 4) return "Well done!";
    return "Super!";
}

void GameOverScreenScript::Awake() { gameObject()->SetActive(false); }

void GameOverScreenScript::ShowGameoverscreen(int numstars, int score) {
    shownStars = numstars;
    gameObject()->SetActive(true);
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (GameObject* star = stars[i].get()) {
            // Stars beyond the result are switched off as well, so a panel shown again with fewer
            // stars keeps none from the last time.
            star->SetActive(i < numstars);
            if (i < numstars) PopIn(star, i);
        }
    if (Text* t = scoreText.get()) t->text = "Score : " + std::to_string(score);
    if (Text* t = titleText.get()) t->text = TitleFor(numstars);
    // Locked first, then EnableButtons unlocks them when the wait is over.
    SetButtonsInteractable(false);
    EnableButtons(kButtonDelay);
    if (AdBannerController* ads = AdBannerController::Find()) ads->ShowBannerAd();
    SayStars(numstars);
}

// Once the last star has landed, after whatever the game is still saying.
void GameOverScreenScript::SayStars(int numstars) {
    // Prepared now so the voice has the line ready by the time the last star lands.
    Speech::Prepare("gameover_stars", {numstars});
    // Three stars give 0.35 + 0.6 + 0.45 = 1.4 seconds. The max makes a result of 0 wait as long
    // as a result of 1, 0.8 seconds, instead of less.
    const float landed = kFirstStarDelay + kStarStagger * static_cast<float>(std::max(numstars - 1, 0)) + kStarPopTime;
    Routines::After(this, landed, [numstars] { Speech::Queue("gameover_stars", {numstars}); }, "SayStars");
}

void GameOverScreenScript::PopIn(GameObject* star, int order) {
    // Stars take their size from their rectangles, so their resting scale is 1.
    float delay = kFirstStarDelay + kStarStagger * order;
    Tweens::CancelAll(star);
    // Set by hand because the tween starts after a delay; otherwise the star could stand at full
    // size until its turn.
    star->SetLocalScale({0, 0, 1});
    Tweens::Scale(star, {1, 1, 1}, kStarPopTime).SetFrom({0, 0, 1}).SetDelay(delay).SetEase(Ease::OutBack);
    if (StarSFX) SoundManager::PlayDelayedSFX(StarSFX, delay);
}

void GameOverScreenScript::EnableButtons(float delay) {
    // The fills grow over the same delay the routine waits, so they reach the buttons' size just
    // as the buttons start to work.
    StartWaking(delay);
    Routines::After(this, delay, [this] {
        SetButtonsInteractable(true);
        Wake();
    }, "EnableButtons");
}

// Each fill grows from nothing to the button's size over the wait, so the buttons look about
// to wake rather than broken.
void GameOverScreenScript::StartWaking(float delay) {
    for (const Ref<GameObject>& f : wakeFills)
        if (GameObject* fill = f.get()) {
            fill->SetActive(true);
            Tweens::CancelAll(fill);
            Tweens::Scale(fill, {1, 1, 1}, delay).SetFrom({0, 0, 1}).SetEase(Ease::Linear);
        }
}

void GameOverScreenScript::Wake() {
    for (const Ref<GameObject>& f : wakeFills)
        if (GameObject* fill = f.get()) fill->SetActive(false);
    // With the fills gone, each button starts at 1.12 times its size and settles back to 1 as a
    // sign that it can be tapped.
    for (const Ref<Button>& b : {restartButton, backToMenuButton, nextLevelButton})
        if (Button* button = b.get())
            Tweens::Scale(button->gameObject(), {1, 1, 1}, kWakePopTime)
                .SetFrom({kWakePop, kWakePop, 1})
                .SetEase(Ease::OutBack);
}

void GameOverScreenScript::SetButtonsInteractable(bool on) {
    for (const Ref<Button>& b : {restartButton, backToMenuButton, nextLevelButton})
        if (Button* button = b.get()) button->interactable = on;
}

}  // namespace tt
