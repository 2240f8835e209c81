#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class ArrowHolderScript;
class ArrowPlayerScript;
class ArrowScript;
class AudioClip;
class BalloonGeneratorScript;
class Button;
class GameObject;
class ParticleEmitter2D;
class TargetCountBoardScript;
class Text;

// Runs the archery rounds: shows and says a target, lets the archer draw by himself, offers the
// shot, counts the bursts aloud, judges them, reloads, and ends the game with one star per
// correct round. A pointing hand (on ReadyToShootText) shows the next thing to touch.
class ArrowGameManager : public Component {
    TT_COMPONENT(ArrowGameManager)
public:
    static constexpr const char* kRecordKey = "numstars0";

    Ref<Text> infotext;
    int score = 0;
    int numBalloonsHit = 0;
    int targetBalloonCount = 0;
    int numRounds = 0;
    int maxNumOfRounds = 0;
    int numArrowsRemaining = 4;
    Ref<TargetCountBoardScript> targetBoardScript;
    Ref<ArrowScript> activeArrow;
    Ref<ArrowPlayerScript> ArrowPlayer;
    Ref<GameObject> Bow;
    Ref<GameObject> ShootLine;
    float maxArrowDelayTime = 4;
    float arrowReleaseCountDown = 4;
    bool arrowReadyToRelease = false;
    Ref<GameObject> ReadyToShootText;
    Ref<ArrowHolderScript> arrowHolder;
    Ref<BalloonGeneratorScript> balloonGenerator;
    Ref<GameObject> gameoverScript;
    Ref<ParticleEmitter2D> particleEmitter2D;
    Ref<GameObject> kidJump;
    Ref<GameObject> ArrowShootButton;
    bool isKidJumpShown = false;
    bool isGameRestart = false;
    bool isTargetCountShowing = false;
    const AudioClip* GameMusic = nullptr;
    const AudioClip* ArrowPullSFX = nullptr;
    const AudioClip* ArrowReleaseSFX = nullptr;
    const AudioClip* BalloonPopSFX = nullptr;
    const AudioClip* wrongAnswerSFX = nullptr;
    const AudioClip* correctAnswerSFX = nullptr;
    const AudioClip* GameCompleteSFX = nullptr;
    bool isGameOver = false;
    Ref<Button> PlayerUpBtn;
    Ref<Button> PlayerDownBtn;
    bool isArrowPullingActive = false;
    // A child's first game (no record yet): the hand also shows the up and down buttons
    // until the archer has moved once.
    bool isFirstGame = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    int NumBalloonsHit() const { return numBalloonsHit; }
    void SetTargetCount(bool levelUp);
    void OnBalloonHit();
    void OnArrowOutOfArea();
    void OnArrowReloadComplete(GameObject* arrow);
    void OnTargetCountZoomedOut();
    void ReleaseTheArrow();
    void ReloadGame();
    void OnLoadNextLevelClicked();
    void GotoPreviousMenu();
    void UpdateArrowShootInput();
    void AutoReloadArrowAfterDelay(float delay);
    void ShowGameOverAfterDelay(float delay);

private:
    void StartDrawing();
    void OfferShot();
    void JudgeCorrect();
    void JudgeWrong();
    void SayTargetWhenZoomed();
    void SayVerdict(const char* key, int count);
    void FinishRound();
    void ShowGameOver();
    void SetMoveButtonsInteractable(bool on);
    void SetBowDragEnabled(bool on);
    static void SetActive(const Ref<GameObject>& go, bool on);
    void ShowInfo(bool on, const char* caption = nullptr);
    void ShowHint();
    bool Aiming() const;

    float archerStartY_ = 0;
    bool archerHasMoved_ = false;
};

}  // namespace tt
