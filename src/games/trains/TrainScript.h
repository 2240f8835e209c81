#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class Animator;
class GameObject;
class TrainCountManager;
class WagonScript;

// One train: a fixed row of wagon slots behind its engine, of which a front run is shown.
// A tapped wagon hands the train's last wagon to the manager's drag; an arrow marks where a
// dragged wagon would couple on; "movein" and "moveout" scene tweens bring it in and out.
class TrainScript : public Component {
    TT_COMPONENT(TrainScript)
public:
    std::vector<Ref<WagonScript>> wagons;  // slot 0 is next to the engine
    Ref<TrainCountManager> manager;
    Ref<GameObject> arrowHighlight;
    int takenWagonID = -1;
    Ref<Animator> mecAnimSystem;
    int trainID = 0;
    int blankWagonId = -1;

    void Awake() override;
    void OnTriggerEnter2D(GameObject* other) override;
    void OnTriggerExit2D(GameObject* other) override;
    void Describe(JsonWriter& out) const override;

    void SetNumberOfWagons(int numWagons);
    void StartTheTrain();
    void LeaveTheStation();
    void OnTrainArriveCompleted();
    void OnTrainLeaveCompleted();
    int GetNumberOfWagons() const;
    void TakeWagonFromThisTrain();
    void RestoreWagon();
    void AddNewWagon(int spriteID);
    void EnableWagonDragging();
    void DisableBoxColliders();
    void EnableBoxColliders();

    bool IsFull() const;
    bool IsLeaving() const { return isLeaving_; }

private:
    static bool Shown(const Ref<WagonScript>& slot);
    void ShowArrowAt(int slot);
    void SayWagonCount() const;
    void SetWagonsMoving(bool moving);

    bool isLeaving_ = false;
};

}  // namespace tt
