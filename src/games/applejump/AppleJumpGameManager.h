#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace tt {

class AppleLevelManager;
class AudioClip;
class GameOverScreenScript;
class ParticleEmitter2D;
class PlatformerPlayerScript;
class SceneTween;
class Text;

// Runs the apple jump levels: each asks for a number of apples, opens the door when the
// count is reached and ends when the hero goes through it. The game starts at five stars;
// a level left with more apples than asked costs one.
class AppleJumpGameManager : public Component {
    TT_COMPONENT(AppleJumpGameManager)
public:
    static constexpr const char* kRecordKey = "numstars4";
    static constexpr float kWayArrowCameraX = 3.87f;

    Ref<Text> scoreText;
    Ref<Text> titleText;
    Ref<GameObject> nextLevelButton;
    Ref<SceneTween> appleCollectAnim;
    int numApplesCollected = 0;
    int numApplesToCollect = 11;
    Ref<GameObject> doorToNextLevel;
    std::vector<Ref<AppleLevelManager>> levelArray;
    int currentLevel = 0;
    Ref<PlatformerPlayerScript> player;
    Ref<ParticleEmitter2D> particleFX;
    Ref<ParticleEmitter2D> LevelWinParticleFX;
    Ref<GameObject> particleSourcePos;
    Ref<GameObject> showWayArrow;
    Ref<GameOverScreenScript> gameoverscreenScript;
    const AudioClip* CollectSFX = nullptr;
    const AudioClip* GameCompleteSFX = nullptr;
    const AudioClip* LevelCompleteSFX = nullptr;
    const AudioClip* EnterDoorSFX = nullptr;
    const AudioClip* MusicBGM = nullptr;
    bool isGameOver = false;
    int numStarCollected = 5;

    void Start() override;
    void Update() override;

    void SetNumApplesToCollect();
    void OnAppleCollected(Vec3 applePos);
    void OnEnterDoorToNextLevel();
    void LoadNextLevel();
    void ResetCharacter();
    void RestartGame();
    void GotoPreviousMenu();

    // The target of a level: levels 0 to 2 draw theirs, any other keeps `previous`.
    static int DrawTarget(int level, int previous);

private:
    bool IsDoorShown() const;
    void ShowDoor();
    void UpdateWayArrow();
    void FinishGame();
    static void SetActive(const Ref<GameObject>& go, bool on);
};

}  // namespace tt
