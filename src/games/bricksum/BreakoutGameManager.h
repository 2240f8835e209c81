#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class AudioClip;
class BreakoutBallScript;
class BuddyScript;
class GameObject;
class ParticleEmitter2D;
class Text;
class TwoDigitNumber;

// Runs the brick-sum levels: a brick group whose numbers add up to the target, the ball
// launched on a pointer release, the running sum, and the verdict when the ball comes home.
// Keeps no score and no record.
class BreakoutGameManager : public Component {
    TT_COMPONENT(BreakoutGameManager)
public:
    int addedCount = 0;
    float arrowAngle = 0;
    bool overrideArrowAngle = false;
    Ref<GameObject> arrowOnBall;
    Ref<GameObject> correctAnim;
    Ref<GameObject> wrongAnim;
    Ref<TwoDigitNumber> sumDisplay;
    Ref<Text> targetText;
    int targetCount = 0;
    Ref<GameObject> NextButton;
    Ref<GameObject> activeBricksGroup;
    std::vector<Ref<GameObject>> bricksGroups;
    std::vector<int> targetCounts;
    int numLevels = 0;
    int currentLevel = 0;
    Ref<BreakoutBallScript> ballScript;

    // Liveliness: music, effects, the buddy, the first-time hands and the celebration.
    const AudioClip* GameMusic = nullptr;
    const AudioClip* LaunchSFX = nullptr;
    const AudioClip* BrickHitSFX = nullptr;
    const AudioClip* correctAnswerSFX = nullptr;
    const AudioClip* wrongAnswerSFX = nullptr;
    const AudioClip* ButtonClickSFX = nullptr;
    Ref<BuddyScript> buddy;
    Ref<ParticleEmitter2D> particleEmitter2D;
    Ref<GameObject> launchHand;  // over the ball until the first launch
    Ref<GameObject> nextHand;    // on the next button until it is first used

    void Start() override;
    void Update() override;

    void OnBallLaunched();
    void AddBrickCount(int brickValue);
    void BallHitBounds();
    void SetTargetCountAndBricks();
    void ResetScene();
    void GotoPreviousMenu();

    // The bricks' numbers, in child order, for a group of `bricks` bricks and a target;
    // empty where there is no table.
    static std::vector<int> BrickValuesFor(int bricks, int target);

private:
    void PickLevel();
    void SetBricks(GameObject* group);
    void PrepareSpeech() const;
    static void PrepareSums(const std::vector<int>& values);
    void ShowTarget();
    void ShowVerdict(bool correct);
    static void SetActive(const Ref<GameObject>& go, bool on);

    bool pressStartedOnUI = false;
};

}  // namespace tt
