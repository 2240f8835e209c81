/*
 * Carries one run of the game from level to level. Collected apples raise a count; reaching the
 * target shows the door, going through it shows the next-level button, and that button calls
 * LoadNextLevel, which swaps levels and draws a new target. After the last level the stars are
 * recorded and shown. Progress sits in currentLevel, the two apple counts and the stars, but
 * whether the target has been reached is read from the door's own active state.
 */
#include "games/applejump/AppleJumpGameManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/GameManager.h"
#include "app/GameOverScreenScript.h"
#include "app/ProgressRecords.h"
#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "games/applejump/AppleLevelManager.h"
#include "games/applejump/PlatformerPlayerScript.h"
#include "platform/anim/SceneTween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routines.h"
#include "platform/render/Camera.h"
#include "platform/system/Random.h"
#include "platform/ui/Text.h"
#include "widgets/ParticleEmitter2D.h"

namespace tt {
namespace {
constexpr float kMusicVolume = 0.45f;
constexpr float kAppleBurstSeconds = 0.15f;
constexpr float kLevelWinBurstSeconds = 1.2f;
// Long enough for the last apple's number to be heard before the door is mentioned.
constexpr float kDoorLineDelay = 1.0f;

struct TargetDraw {
    int from, to, cap;  // uniform in [from, to), then capped
};
// The third entry draws 20 to 25, and the cap turns 24 and 25 into 23, so 23 comes up in three
// draws of six. In the first two the cap equals the largest draw.
constexpr std::array<TargetDraw, 3> kTargets{{{8, 12, 11}, {13, 17, 16}, {20, 26, 23}}};
}  // namespace

int AppleJumpGameManager::DrawTarget(int level, int previous) {
    if (level < 0 || level >= static_cast<int>(kTargets.size())) return previous;
    const TargetDraw& d = kTargets[static_cast<size_t>(level)];
    return std::min(Random::Range(d.from, d.to), d.cap);
}

void AppleJumpGameManager::Start() {
    SoundManager::StopBGM();
    SoundManager::SetBGMVolume(kMusicVolume);
    SoundManager::PlayBGM(MusicBGM);
    SetActive(showWayArrow, false);
    SetActive(nextLevelButton, false);
    SetNumApplesToCollect();
}

void AppleJumpGameManager::Update() { UpdateWayArrow(); }

void AppleJumpGameManager::SetNumApplesToCollect() {
    numApplesToCollect = DrawTarget(currentLevel, numApplesToCollect);
    if (currentLevel >= 0 && currentLevel < static_cast<int>(levelArray.size()))
        if (AppleLevelManager* level = levelArray[static_cast<size_t>(currentLevel)].get())
            level->SetActiveApples(numApplesToCollect);
    if (titleText) titleText->text = "Collect " + std::to_string(numApplesToCollect) + " Candies !";
    Speech::Say("applejump_target", {numApplesToCollect});
}

void AppleJumpGameManager::OnAppleCollected(Vec3 applePos) {
    SoundManager::PlaySFXRandomized(CollectSFX);
    if (particleSourcePos) particleSourcePos->SetPosition(applePos);
    if (particleFX) particleFX->Play(kAppleBurstSeconds);
    numApplesCollected += 1;
    if (appleCollectAnim) appleCollectAnim->Restart();
    if (scoreText) scoreText->text = std::string(":").append(std::to_string(numApplesCollected));
    Speech::SayNumber(numApplesCollected);
    // The count can go on past the target; the door check keeps later apples from running ShowDoor
    // again.
    if (numApplesCollected >= numApplesToCollect && !IsDoorShown()) ShowDoor();
}

void AppleJumpGameManager::ShowDoor() {
    SoundManager::PlaySFX(LevelCompleteSFX, false);
    if (LevelWinParticleFX) LevelWinParticleFX->Play(kLevelWinBurstSeconds);
    SetActive(doorToNextLevel, true);
    Routines::After(this, kDoorLineDelay, [] { Speech::Say("applejump_door"); }, "SayFindTheDoor");
}

bool AppleJumpGameManager::IsDoorShown() const { return doorToNextLevel && doorToNextLevel->activeSelf(); }

void AppleJumpGameManager::OnEnterDoorToNextLevel() {
    SetActive(showWayArrow, false);
    if (player) player->gameObject()->SetActive(false);
    // Shown after the last level too, where isGameOver makes LoadNextLevel return at once.
    SetActive(nextLevelButton, true);
    // One star whatever the excess: with a target of 11, both 12 and 15 apples cost one.
    if (numApplesCollected > numApplesToCollect) numStarCollected -= 1;
    // With three levels, 0 and 1 stop here and wait for the button; 2 goes on to FinishGame.
    if (currentLevel < static_cast<int>(levelArray.size()) - 1) {
        SoundManager::PlaySFX(EnterDoorSFX, false);
        return;
    }
    FinishGame();
}

void AppleJumpGameManager::FinishGame() {
    SoundManager::PlaySFX(GameCompleteSFX, false);
    const int stars = numStarCollected;
    ProgressRecords::UpdateStarRecord(kRecordKey, stars);
    if (gameoverscreenScript) gameoverscreenScript->ShowGameoverscreen(stars, stars);
    Speech::Say("gameover_stars", {stars});
    isGameOver = true;
}

void AppleJumpGameManager::LoadNextLevel() {
    if (isGameOver) return;
    // Hiding the door also clears the target-reached state; otherwise OnAppleCollected would not
    // call ShowDoor on the next level.
    SetActive(doorToNextLevel, false);
    SetActive(nextLevelButton, false);
    const int count = static_cast<int>(levelArray.size());
    if (currentLevel >= 0 && currentLevel < count)
        if (AppleLevelManager* level = levelArray[static_cast<size_t>(currentLevel)].get())
            level->gameObject()->SetActive(false);
    currentLevel += 1;
    AppleLevelManager* next = currentLevel < count ? levelArray[static_cast<size_t>(currentLevel)].get() : nullptr;
    if (!next) {
        currentLevel = 0;
        return;
    }
    next->gameObject()->SetActive(true);
    next->ResetApples();
    numApplesCollected = 0;
    if (scoreText) scoreText->text = ":0";
    // Reads currentLevel, so it has to follow the step to the next level.
    SetNumApplesToCollect();
    ResetCharacter();
}

void AppleJumpGameManager::ResetCharacter() {
    if (!player) return;
    player->Reset();
    player->gameObject()->SetActive(true);
}

void AppleJumpGameManager::RestartGame() { GameManager::Instance().ReloadCurrentScene(); }

void AppleJumpGameManager::GotoPreviousMenu() { GameManager::Instance().GotoPreviousScene(); }

void AppleJumpGameManager::UpdateWayArrow() {
    // Once the button is up the arrow stays as OnEnterDoorToNextLevel left it, hidden; without
    // this check the next Update could show it again.
    if (!IsDoorShown() || (nextLevelButton && nextLevelButton->activeSelf())) return;
    // The door stands near the left end of the level, so the arrow is wanted when the view has
    // moved right.
    SetActive(showWayArrow, Camera::main()->Center().x > kWayArrowCameraX);
}

void AppleJumpGameManager::SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace tt
