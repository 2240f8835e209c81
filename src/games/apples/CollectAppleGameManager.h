#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routines.h"

namespace tt {

class AudioClip;
class BasketScript;
class GameObject;
class GameOverScreenScript;
class Text;

// Runs the apple picking game: six labelled clusters on the tree and a target each round,
// the verdict from the basket (or from the count once the tree is empty), the next button,
// five rounds, one star per right round.
class CollectAppleGameManager : public Component {
    TT_COMPONENT(CollectAppleGameManager)
public:
    static constexpr const char* kRecordKey = "numstars2";
    static constexpr int kClustersPerRound = 6;

    int targetValue = 0;
    Ref<Text> CollectAppleCountText;
    Ref<GameObject> AppleOnTreeTemplate;
    std::vector<Ref<GameObject>> AppleTemplates;
    std::vector<Ref<GameObject>> ApplePositions;
    std::vector<int> applePositionIndex;
    std::vector<int> appleGroupIndex;
    Ref<GameObject> correctSymbol;
    Ref<GameObject> wrongSymbol;
    Ref<GameObject> CollectedApplesGroup;
    Ref<GameObject> ApplesGroupsInTree;
    Ref<GameObject> NextButton;
    Ref<Text> AppleCollectText;
    Ref<GameObject> TutorialObj;
    Ref<GameOverScreenScript> gameOverScreen;
    int numAnswersCorrect = 0;
    bool isGameOver = false;
    int numGameRound = 0;
    int maxNumRounds = 5;
    int numApplesOnTreeUsed = 0;
    bool isAnswerStatusShowing = false;
    const AudioClip* GameMusic = nullptr;
    const AudioClip* CorrectSFX = nullptr;
    const AudioClip* ErrorSFX = nullptr;
    const AudioClip* ClickSFX = nullptr;
    const AudioClip* GameCompleteSFX = nullptr;
    // The one basket of the scene, whose count starts again at each round.
    Ref<BasketScript> basket;

    void Start() override;
    void Update() override;

    int TargetValue() const { return targetValue; }
    void TargetValue(int value);
    void SetTargetNumber();
    void SetGroupOfApplesOnTree();
    void GenerateApplesOnPositions();
    void ChooseRandomTargetValue();
    static void ShuffleArray(std::vector<int>& array);
    void SetAppleCollectedText(int numOfApplesCollected);
    void CollectApple(GameObject* apple);
    void ShowCorrectAnimation();
    void ShowWrongAnimation();
    void OnAppleOnTreeDestroyed();
    void ShowNextValue();
    static void ClearChildren(GameObject* parent);
    void RestartGame();
    void GotoPreviousMenu();
    void CheckForAppleEmpty(float delay);

    // Cluster sizes of the two sets a round is laid out from.
    static const std::vector<int>& SizesOfSet(bool setA);

private:
    void JudgeEmptyTree();
    void EndGame();
    static void SetActive(const Ref<GameObject>& go, bool on);

    // The empty-tree check of this round, so a new round can call it off.
    RoutineId emptyCheck_ = 0;
};

}  // namespace tt
