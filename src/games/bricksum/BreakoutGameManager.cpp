/*
 * Drives the play loop: Start prepares sound, speech and the first level, and Update turns a
 * pointer release into a launch. The ball then reports its launch, each brick it breaks and its
 * return, and these reports change the sum and choose the verdict. addedCount carries over from
 * flight to flight until ResetScene clears it, closes the level and sets up the next one.
 */
#include "games/bricksum/BreakoutGameManager.h"

#include <string>

#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "games/bricksum/BreakoutBallScript.h"
#include "games/bricksum/BrickScript.h"
#include "games/bricksum/BuddyScript.h"
#include "platform/anim/SceneTween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/system/Random.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "widgets/ParticleEmitter2D.h"
#include "widgets/TwoDigitNumber.h"

namespace tt {
namespace {
constexpr float kMusicVolume = 0.45f;
constexpr float kBurstSeconds = 1.25f;
}  // namespace

// Each row adds up to its target, as in 9 + 1 + 6 + 8 = 24, so breaking the whole group gives the
// right sum. A row must hold exactly `bricks` numbers, because SetBricks indexes it by child
// position.
std::vector<int> BreakoutGameManager::BrickValuesFor(int bricks, int target) {
    if (bricks == 4 && target == 24) return {9, 1, 6, 8};
    if (bricks == 4 && target == 28) return {4, 8, 7, 9};
    if (bricks == 3 && target == 24) return {10, 6, 8};
    if (bricks == 3 && target == 28) return {12, 7, 9};
    return {};
}

void BreakoutGameManager::Start() {
    SoundManager::StopBGM();
    SoundManager::SetBGMVolume(kMusicVolume);
    SoundManager::PlayBGM(GameMusic);
    numLevels = static_cast<int>(bricksGroups.size());
    if (sumDisplay) sumDisplay->SetNumber(addedCount);
    if (overrideArrowAngle) {
        // Added to the arrow's present rotation, while the ball takes the same angle as an
        // absolute value; the two agree when the arrow starts at rotation 0.
        if (arrowOnBall) arrowOnBall->SetLocalRotation(arrowOnBall->localRotation() + arrowAngle);
        if (ballScript) ballScript->SetAngle(arrowAngle);
    }
    SetActive(correctAnim, false);
    SetActive(wrongAnim, false);
    SetActive(NextButton, false);
    PrepareSpeech();
    SetTargetCountAndBricks();
}

// The voice says only lines it has ready, so what the game may say is prepared ahead.
void BreakoutGameManager::PrepareSpeech() const {
    for (int target : targetCounts) {
        Speech::Prepare("bricksum_target", {target});
        Speech::Prepare("bricksum_correct", {target});
    }
    Speech::Prepare("bricksum_wrong", {0, 0});
}

// Every running sum the level's bricks can make, hit in any order.
void BreakoutGameManager::PrepareSums(const std::vector<int>& values) {
    // Each bit of the mask stands for one brick. For {9, 1, 6, 8} the masks run from 1 to 15, and
    // mask 5 picks 9 + 6 = 15. An empty list, or one of eight or more values, prepares nothing.
    const unsigned subsets = values.size() < 8 ? 1u << values.size() : 0u;
    for (unsigned mask = 1; mask < subsets; ++mask) {
        int sum = 0;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (mask & (1u << i)) sum += values[i];
        Speech::PrepareNumber(sum);
    }
}

void BreakoutGameManager::Update() {
    if (Input::GetKeyDown(Key::Back)) {
        GotoPreviousMenu();
        return;
    }
    // A tap on a button (next, back) is not a launch, even once the button has gone.
    if (Input::GetMouseButtonDown(0)) pressStartedOnUI = UISystem::PointerOverUI();
    // The launch waits for the release, and a release during a flight is ignored because
    // isForceApplied is still set.
    if (ballScript && !ballScript->isForceApplied && Input::GetMouseButtonUp(0) && !pressStartedOnUI)
        ballScript->LaunchBall();
}

// --- levels

void BreakoutGameManager::SetTargetCountAndBricks() {
    // Without groups or targets there is no level to set up.
    if (bricksGroups.empty() || targetCounts.empty()) return;
    numLevels = static_cast<int>(bricksGroups.size());
    PickLevel();
    targetCount = targetCounts[Random::Range(0, static_cast<int>(targetCounts.size()))];
    activeBricksGroup = bricksGroups[currentLevel];
    GameObject* group = activeBricksGroup.get();
    if (group && group->childCount() > 0) SetBricks(group);
    if (group) group->SetActive(true);
    ShowTarget();
}

void BreakoutGameManager::PickLevel() {
    int r = Random::Range(0, numLevels);
    // Avoids playing the same group twice in a row by stepping to the next one: drawing 2 while on
    // 2 gives 3, and with six groups drawing 5 while on 5 wraps to 0. A single group has to
    // repeat. As currentLevel starts at 0, the first level is not group 0 when there are several.
    if (r == currentLevel) r = currentLevel + 1 < numLevels ? currentLevel + 1 : 0;
    currentLevel = r;
}

void BreakoutGameManager::SetBricks(GameObject* group) {
    const std::vector<int> values = BrickValuesFor(group->childCount(), targetCount);
    int ownSum = 0;
    for (int i = 0; i < group->childCount(); ++i) {
        Log::Line("restore brick");
        auto* brick = group->GetChild(i)->GetComponent<BrickScript>();
        if (!brick) continue;
        // The index is the child's position, so a child without a BrickScript still uses up its
        // number.
        if (!values.empty()) brick->SetValue(values[i]);
        ownSum += brick->BrickValue();
        brick->Restore();
    }
    // No table for this group: its own numbers make the target, so the level stays winnable.
    if (values.empty()) targetCount = ownSum;
    PrepareSums(values);
}

void BreakoutGameManager::ShowTarget() {
    if (targetText) targetText->text = std::to_string(targetCount);
    Speech::Say("bricksum_target", {targetCount});
}

void BreakoutGameManager::ResetScene() {
    SoundManager::PlaySFX(ButtonClickSFX);
    addedCount = 0;
    if (sumDisplay) sumDisplay->SetNumber(0);
    SetActive(correctAnim, false);
    SetActive(wrongAnim, false);
    SetActive(NextButton, false);
    SetActive(nextHand, false);
    SetActive(arrowOnBall, true);
    if (buddy) buddy->Idle();
    // A ball still flying from a relaunch must not count the new level's bricks.
    if (ballScript && ballScript->isForceApplied) ballScript->ResetBall();
    // The old group is restored and hidden before the new level is picked, because
    // SetTargetCountAndBricks overwrites activeBricksGroup. Restoring also clears the broken marks
    // and stops running shrinks.
    if (GameObject* group = activeBricksGroup.get()) {
        for (GameObject* child : group->Children()) {
            Log::Line("restore brick");
            if (auto* brick = child->GetComponent<BrickScript>()) brick->Restore();
        }
        group->SetActive(false);
    }
    SetTargetCountAndBricks();
}

// --- the ball's reports

void BreakoutGameManager::OnBallLaunched() {
    SetActive(arrowOnBall, false);
    SetActive(launchHand, false);
    SoundManager::PlaySFX(LaunchSFX);
}

void BreakoutGameManager::AddBrickCount(int brickValue) {
    addedCount += brickValue;
    Log::Line("Brick value = " + std::to_string(addedCount));
    if (sumDisplay) {
        sumDisplay->SetNumber(addedCount);
        SceneTween::Restart(sumDisplay->gameObject(), "bump");
    }
    SoundManager::PlaySFXRandomized(BrickHitSFX);
    Speech::Say("bricksum_sum", {addedCount});
    // The wrong verdict names the current sum, so its line is prepared again after each hit. When
    // the sum equals the target that line is not needed.
    if (addedCount != targetCount) Speech::Prepare("bricksum_wrong", {addedCount, targetCount});
}

void BreakoutGameManager::BallHitBounds() {
    // The next button appears after a wrong verdict too, but the player may also relaunch at the
    // bricks that are left. With target 24, a flight that breaks 9 and 6 is wrong at 15; a second
    // one that breaks 1 and 8 makes it right.
    SetActive(NextButton, true);
    ShowVerdict(targetCount == addedCount);
}

void BreakoutGameManager::ShowVerdict(bool correct) {
    if (correct) Log::Line("Good Job");
    // Only one verdict at a time, also when a relaunch is judged again.
    SetActive(correct ? wrongAnim : correctAnim, false);
    SetActive(correct ? correctAnim : wrongAnim, true);
    SoundManager::PlaySFX(correct ? correctAnswerSFX : wrongAnswerSFX);
    if (correct) {
        if (particleEmitter2D) particleEmitter2D->Play(kBurstSeconds);
        if (buddy) buddy->Cheer();
        Speech::Say("bricksum_correct", {addedCount});
    } else {
        if (buddy) buddy->Think();
        Speech::Say("bricksum_wrong", {addedCount, targetCount});
    }
}

void BreakoutGameManager::GotoPreviousMenu() {
    SoundManager::PlaySFX(ButtonClickSFX);
    GameManager::Instance().GotoPreviousScene();
}

void BreakoutGameManager::SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace tt
