#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace tt {

class AudioClip;
class CollectStarManagerScript;
class DragWithMouse;
class GameObject;
class Text;
class TrafficPost;
class TrainHintScript;
class TrainScript;

// Runs the train game: three rounds of three trains. Each round the trains pull in with
// their wagons, the child drags wagons between them until each matches its post's number
// and sends the right ones off; every right train flies a star to the score, a wrong press
// costs one. The stars that have landed become the rating at the end.
class TrainCountManager : public Component {
    TT_COMPONENT(TrainCountManager)
public:
    static constexpr const char* kRecordKey = "numstars1";

    std::vector<Vec3> wagonCountData;
    std::vector<Vec3> targetCountData;
    int currentRound = 0;
    int maxNumOfRounds = 3;
    std::vector<Ref<TrafficPost>> trafficPosts;
    Ref<GameObject> dragWagon;
    std::vector<Ref<GameObject>> goButtons;
    Ref<DragWithMouse> dragWagonDragComp;
    int dragTrainID = -1;
    int numTrainsArrived = 0;
    int numTrainsLeft = 0;
    int collidedTrainId = -1;
    std::vector<Ref<TrainScript>> trainArray;
    int numTrains = 3;
    Ref<Text> scoreText;
    int numStarCollected = 0;
    Ref<CollectStarManagerScript> collectStarsManager;
    Ref<GameObject> gameoverPanel;
    const AudioClip* GameMusic = nullptr;
    const AudioClip* TrainWhistleSFX = nullptr;
    const AudioClip* TrainEngineSFX = nullptr;
    const AudioClip* WrongSFX = nullptr;
    const AudioClip* CollectStarSFX = nullptr;
    const AudioClip* GameCompleteSFX = nullptr;
    bool isGameOver = false;
    // Optional: a pick-up click, a clink as a wagon couples on, a chime for a right train,
    // and the pointing hand that shows a first-time player what to touch.
    const AudioClip* WagonPickSFX = nullptr;
    const AudioClip* WagonClinkSFX = nullptr;
    const AudioClip* CorrectSFX = nullptr;
    Ref<TrainHintScript> hint;

    void Start() override;
    void Update() override;

    void ShuffleCountData();
    void SetNumberOfWagonsAndNumbers();
    void StartDraggingWagon(int trainID, int wagonID, int wagonSpriteID);
    void CollidingWithTrainID(int trainId);
    void OnGoButtonPressed(int buttonPos);
    void TrainArrivedCallback();
    void TrainLeftCallback();
    void OnStarGetsCollected();
    void ShowEndDialog();
    void RestartScene();
    void GotoPreviousMenu();

    // The rating of a game from the stars collected: 8 or more give 5 ... 0 gives 0.
    static int StarsForCollected(int collected);
    // The train of an id, or null for an id the scene has no train for.
    TrainScript* Train(int id) const;

private:
    static constexpr int kArrivalsPerRound = 3;

    void DropDraggedWagon();
    void SetScoreText();
    void ForEachTrain(void (TrainScript::*op)());
    void SetGoButton(int id, bool shown);
};

}  // namespace tt
