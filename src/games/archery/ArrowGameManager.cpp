/*
 * Drives the archery game as a loop of timed and event-driven steps. SetTargetCount picks a target
 * and blocks drawing until OnTargetCountZoomedOut; Update then draws the bow, runs a countdown and
 * offers the shot. ReleaseTheArrow launches the arrow, balloons report to OnBalloonHit, and
 * OnArrowOutOfArea compares hits with the target. FinishRound either schedules a reload, whose
 * OnArrowReloadComplete opens the next round, or schedules the game-over panel. Flags such as
 * isGameRestart, isTargetCountShowing and isArrowPullingActive carry state between these steps, so
 * the order in which they are set matters.
 */
#include "games/archery/ArrowGameManager.h"

#include <algorithm>
#include <cmath>

#include "app/AdBannerController.h"
#include "app/GameManager.h"
#include "app/GameOverScreenScript.h"
#include "app/ProgressRecords.h"
#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "games/archery/ArrowHolderScript.h"
#include "games/archery/ArrowPlayerScript.h"
#include "games/archery/ArrowScript.h"
#include "games/archery/BalloonGeneratorScript.h"
#include "games/archery/TargetCountBoardScript.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Routines.h"
#include "platform/system/Settings.h"
#include "platform/ui/Text.h"
#include "platform/core/World.h"
#include "widgets/DragWithMouse.h"
#include "widgets/ParticleEmitter2D.h"
#include "widgets/PointingHand.h"

namespace tt {
namespace {
constexpr float kMusicVolume = 0.45f;
constexpr float kBurstSeconds = 1.25f;
// Leaves room for the verdict, which is queued kVerdictPause into this wait, before the reload or
// the game-over panel.
constexpr float kAfterRoundSeconds = 3;
// Local scale under the bow; it replaces the scale the arrow had at the end of its flight in.
constexpr float kArrowOnBowScale = 1.78f;
constexpr int kScoreForKid = 3;
// A breath between the last count and the verdict.
constexpr float kVerdictPause = 0.5f;
// World units the archer must have travelled to count as moved.
constexpr float kMovedEnough = 0.05f;
}  // namespace

void ArrowGameManager::Awake() {
    // Takes the configured delay, so a maxArrowDelayTime other than 4 already applies to the first
    // arrow.
    arrowReleaseCountDown = maxArrowDelayTime;
    SetActive(ReadyToShootText, false);
}

void ArrowGameManager::Start() {
    SoundManager::StopBGM();
    SoundManager::SetBGMVolume(kMusicVolume);
    SoundManager::PlayBGM(GameMusic);
    SetActive(kidJump, false);
    // The panel is hidden by zero scale rather than deactivated; ShowGameOver sets the scale back
    // to 1.
    if (gameoverScript) gameoverScript->SetLocalScale({0, 0, 0});
    ShowInfo(false);
    // The link must exist before SetTargetCount below, which makes the board show its first
    // target.
    if (targetBoardScript) targetBoardScript->gameManager = this;
    SetActive(ShootLine, false);
    SetActive(ArrowShootButton, false);
    isArrowPullingActive = true;
    isFirstGame = !Settings::HasKey(kRecordKey);
    // Reference height for ShowHint, read before the player has had a chance to move the archer.
    if (ArrowPlayer) archerStartY_ = ArrowPlayer->gameObject()->position().y;
    // Needs the row counts that the generator fills in its Awake. No arrow is created here, so the
    // first round uses whatever activeArrow was assigned beforehand.
    SetTargetCount(false);
    for (int n = 1; n <= BalloonGeneratorScript::kSlotsPerRow; ++n) Speech::PrepareNumber(n);
}

void ArrowGameManager::Update() {
    if (!isGameOver && Input::GetKeyDown(Key::Back)) GotoPreviousMenu();
    UpdateArrowShootInput();
    ShowHint();
}

// --- rounds

void ArrowGameManager::SetTargetCount(bool levelUp) {
    ShowInfo(false);
    if (!balloonGenerator) return;
    // Set by JudgeWrong: the same level is built again with a new shuffle. The flag is cleared
    // here, so callers that need it must read it first.
    if (isGameRestart) {
        isGameRestart = false;
        balloonGenerator->ClearAllBalloons();
        balloonGenerator->GenerateBalloons(balloonGenerator->level);
    }
    if (levelUp && balloonGenerator->LoadNextLevel()) {
        Log::Line("Game Over");
        return;
    }
    targetBalloonCount = balloonGenerator->GetRandomCount();
    if (targetBoardScript) targetBoardScript->ShowTargetZoomed(targetBalloonCount);
    // Holds back UpdateArrowShootInput, countdown included, until OnTargetCountZoomedOut clears
    // it.
    isTargetCountShowing = true;
    SayTargetWhenZoomed();
}

// The board takes its zoom to reach the middle; by then the voice has the line ready.
// The last round's reload still zooms the board in behind the game-over panel: nothing to say then.
void ArrowGameManager::SayTargetWhenZoomed() {
    if (isGameOver) return;
    Speech::Prepare("archery_target", {targetBalloonCount});
    Speech::Prepare("archery_correct", {targetBalloonCount});
    // The delayed call gets its own copy of the count, and checks isGameOver again because the
    // game may end during the zoom.
    const int target = targetBalloonCount;
    Routines::After(this, TargetCountBoardScript::kZoomSeconds, [this, target] {
        if (!isGameOver) Speech::Queue("archery_target", {target});
    }, "SayTarget");
}

void ArrowGameManager::OnTargetCountZoomedOut() { isTargetCountShowing = false; }

// Called every frame. The countdown runs from the start of the draw, not from full draw: with a 4
// s delay and an arrow that needs 0.4 s to reach its limit, the shot is offered about 3.6 s after
// that.
void ArrowGameManager::UpdateArrowShootInput() {
    if (isTargetCountShowing || !activeArrow || activeArrow->IsLeftBow() || !isArrowPullingActive) return;
    // IsPulling turns false again at full draw, so StartDrawing is also called on the remaining
    // frames of the countdown; StartPulling ignores those calls.
    if (!activeArrow->IsPulling()) StartDrawing();
    arrowReleaseCountDown -= GameTime::deltaTime();
    if (arrowReleaseCountDown > 0) return;
    OfferShot();
}

void ArrowGameManager::StartDrawing() {
    activeArrow->StartPulling();
    if (ArrowPlayer) ArrowPlayer->PullBow();
    // Only the first frame of a draw finds the arrow short of full: the sound plays once.
    if (!activeArrow->isPulledMaximum) SoundManager::PlaySFXRandomized(ArrowPullSFX);
}

void ArrowGameManager::OfferShot() {
    arrowReadyToRelease = true;
    // Refilled now for the next arrow; clearing isArrowPullingActive below keeps it from running
    // down in the meantime.
    arrowReleaseCountDown = maxArrowDelayTime;
    SetActive(ShootLine, true);
    isArrowPullingActive = false;
    SetActive(ArrowShootButton, true);
    ShowHint();
}

void ArrowGameManager::ReleaseTheArrow() {
    SetActive(ArrowShootButton, false);
    if (!arrowReadyToRelease || !activeArrow) return;
    // The archer and his buttons stay locked while the arrow flies and is judged;
    // OnArrowReloadComplete unlocks them.
    if (ArrowPlayer) ArrowPlayer->isEnabled = false;
    SetMoveButtonsInteractable(false);
    activeArrow->StartMoving();
    ShowHint();
    if (ArrowPlayer) ArrowPlayer->ReleaseBow();
    SoundManager::PlaySFXRandomized(ArrowReleaseSFX);
    SetActive(ShootLine, false);
}

void ArrowGameManager::OnBalloonHit() {
    SoundManager::PlaySFXRandomized(BalloonPopSFX);
    // Must rise before this returns, because the balloon reads the new count for its pop-up digit.
    numBalloonsHit += 1;
    Speech::QueueNumber(numBalloonsHit);
}

void ArrowGameManager::OnArrowOutOfArea() {
    // Only the arrow in flight ends a round; a second report for it must not count twice.
    if (!activeArrow) return;
    ShowInfo(true);
    // Only an exact match wins: with a target of 4, both 3 and 5 hits are wrong.
    if (numBalloonsHit == targetBalloonCount)
        JudgeCorrect();
    else
        JudgeWrong();
    World::Current().Destroy(activeArrow->gameObject());
    // Cleared before FinishRound, so the guard above rejects further reports and no drawing starts
    // until the next arrow is set.
    activeArrow = nullptr;
    FinishRound();
}

void ArrowGameManager::JudgeCorrect() {
    score += 1;
    ShowInfo(true, "Correct");
    if (particleEmitter2D) particleEmitter2D->Play(kBurstSeconds);
    SoundManager::PlaySFXRandomized(correctAnswerSFX);
    SayVerdict("archery_correct", targetBalloonCount);
    // Appears at the third correct answer, which need not follow the other two directly, and only
    // once per game.
    if (score >= kScoreForKid && !isKidJumpShown) {
        isKidJumpShown = true;
        SetActive(kidJump, true);
    }
}

void ArrowGameManager::JudgeWrong() {
    SoundManager::PlaySFXRandomized(wrongAnswerSFX);
    ShowInfo(true, "Wrong");
    SayVerdict("archery_wrong", numBalloonsHit);
    // Makes the next SetTargetCount repeat this level instead of moving up.
    isGameRestart = true;
}

// Kinder than the banner: it names what the child counted and invites another go.
void ArrowGameManager::SayVerdict(const char* key, int count) {
    Speech::Prepare(key, {count});
    // The key is kept as a bare pointer until the pause is over, so it must outlive the call; the
    // callers pass string literals.
    Routines::After(this, kVerdictPause, [key, count] { Speech::Queue(key, {count}); }, "SayVerdict");
}

void ArrowGameManager::FinishRound() {
    // Right and wrong rounds both count. With maxNumOfRounds at 5, rounds one to four reload and
    // the fifth ends the game.
    numRounds += 1;
    if (numRounds < maxNumOfRounds) {
        arrowReadyToRelease = false;
        if (arrowHolder) arrowHolder->EnableInput();
        // The bow stays fixed until the new arrow has been attached to it.
        SetBowDragEnabled(false);
        AutoReloadArrowAfterDelay(kAfterRoundSeconds);
    } else {
        // No next arrow: a new round must not start behind the game-over panel.
        Log::Line("Show Game Over");
        ShowGameOverAfterDelay(kAfterRoundSeconds);
    }
}

void ArrowGameManager::AutoReloadArrowAfterDelay(float delay) {
    Routines::After(this, delay, [this] {
        if (arrowHolder) arrowHolder->ReloadArrow();
    }, "AutoReloadArrowAfterDelay");
}

void ArrowGameManager::OnArrowReloadComplete(GameObject* arrow) {
    if (ArrowPlayer) ArrowPlayer->isEnabled = true;
    SetMoveButtonsInteractable(true);
    // Saved first because SetTargetCount clears the flag; a wrong round must not also advance the
    // level.
    const bool wasRestart = isGameRestart;
    numBalloonsHit = 0;
    SetTargetCount(!wasRestart);
    if (!arrow) return;
    activeArrow = arrow->GetComponent<ArrowScript>();
    // The arrival x becomes the rest position from which the pull length is measured.
    if (activeArrow) activeArrow->SetInitPos();
    arrow->SetParent(Bow.get(), true);
    // Set after parenting, so the value is relative to the bow.
    arrow->SetLocalScale({kArrowOnBowScale, kArrowOnBowScale, kArrowOnBowScale});
    SetBowDragEnabled(true);
    // Drawing still waits while the target board is out.
    isArrowPullingActive = true;
}

// --- game end

void ArrowGameManager::ShowGameOverAfterDelay(float delay) {
    Routines::After(this, delay, [this] { ShowGameOver(); }, "ShowGameOverAfterDelay");
}

void ArrowGameManager::ShowGameOver() {
    SoundManager::PlaySFX(GameCompleteSFX, false);
    isGameOver = true;
    if (gameoverScript) gameoverScript->SetLocalScale({1, 1, 1});
    // A record holds at most five stars, whatever the scene's round count.
    const int stars = std::min(score, ProgressRecords::kMaxStarsPerActivity);
    // The panel gets both values: a score of 7 with a limit of five gives 5 stars but is still
    // passed on as 7.
    if (gameoverScript)
        if (auto* panel = gameoverScript->GetComponent<GameOverScreenScript>()) panel->ShowGameoverscreen(stars, score);
    // Start looks for this same key to decide whether the game is the child's first.
    ProgressRecords::UpdateStarRecord(kRecordKey, stars);
}

void ArrowGameManager::ReloadGame() {
    if (AdBannerController* ads = AdBannerController::Find()) ads->HideBannerAd();
    GameManager::Instance().ReloadCurrentScene();
}

// Restarts the current scene; no level number is carried over.
void ArrowGameManager::OnLoadNextLevelClicked() {
    Log::Line("Load Next Level");
    ReloadGame();
}

void ArrowGameManager::GotoPreviousMenu() { GameManager::Instance().GotoPreviousScene(); }

// --- helpers

void ArrowGameManager::SetMoveButtonsInteractable(bool on) {
    if (PlayerUpBtn) PlayerUpBtn->interactable = on;
    if (PlayerDownBtn) PlayerDownBtn->interactable = on;
}

void ArrowGameManager::SetBowDragEnabled(bool on) {
    if (!Bow) return;
    if (auto* drag = Bow->GetComponent<DragWithMouse>()) drag->IsDragEnabled(on);
}

// Empty references are skipped, so callers need no checks of their own.
void ArrowGameManager::SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The shot once it is offered; in a first game, before the archer has moved, the up and down
// buttons while he aims; nothing while the board is out, the arrow flies or the game is over.
void ArrowGameManager::ShowHint() {
    // The flag is never reset here, so returning to the start height does not bring the hint back.
    // From a start at 1.00, a height of 1.03 is too close to count and 1.06 counts.
    if (ArrowPlayer && std::fabs(ArrowPlayer->gameObject()->position().y - archerStartY_) > kMovedEnough)
        archerHasMoved_ = true;
    GameObject* shoot = ArrowShootButton.get();
    const bool shotOffered = !isGameOver && arrowReadyToRelease && shoot && shoot->activeInHierarchy();
    PointingHand* hand = ReadyToShootText ? ReadyToShootText->GetComponent<PointingHand>() : nullptr;
    // Without a pointing hand the object itself serves as the hint, and only for the shot.
    if (!hand) {
        SetActive(ReadyToShootText, shotOffered);
        return;
    }
    if (shotOffered)
        hand->PointAt(shoot);
    else if (Aiming() && PlayerUpBtn && PlayerDownBtn)
        hand->PointAt({PlayerUpBtn->gameObject(), PlayerDownBtn->gameObject()});
    else
        hand->Hide();
}

bool ArrowGameManager::Aiming() const {
    return isFirstGame && !archerHasMoved_ && !isGameOver && !isTargetCountShowing && activeArrow &&
           !activeArrow->IsLeftBow() && ArrowPlayer && ArrowPlayer->isEnabled;
}

void ArrowGameManager::ShowInfo(bool on, const char* caption) {
    if (!infotext) return;
    // Without a caption the previous text stays, so showing the banner alone does not blank it.
    if (caption) infotext->text = caption;
    infotext->gameObject()->SetActive(on);
}

}  // namespace tt
