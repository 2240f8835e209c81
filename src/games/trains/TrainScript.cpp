/*
 * Keeps one train's wagon slots, its trips in and out, and its part in a drag. Shown wagons form
 * an unbroken run from slot 0: wagons are taken from the end and added at the first gap, so the
 * last shown index gives the count. blankWagonId follows the first free slot and places the arrow.
 * Taking a wagon passes control to the manager, which later calls RestoreWagon here or AddNewWagon
 * on another train.
 */
#include "games/trains/TrainScript.h"

#include <string>

#include "audio/Speech.h"
#include "games/trains/TrainCountManager.h"
#include "games/trains/WagonScript.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SceneTween.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Log.h"

namespace tt {
namespace {
// Both strings must match the scene: the tag on the dragged wagon and the bool in the engine's
// animator controller.
constexpr const char* kDragTag = "dragobj";
constexpr const char* kMovingParameter = "IsTrainMoving";
}  // namespace

void TrainScript::Awake() {
    for (const Ref<WagonScript>& slot : wagons)
        if (WagonScript* w = slot.get()) w->AttachTrain(this);
}

// Looks at the wagon's own active flag; an empty slot counts as not shown.
bool TrainScript::Shown(const Ref<WagonScript>& slot) { return slot && slot->gameObject()->activeSelf(); }

// --- slots

void TrainScript::SetNumberOfWagons(int numWagons) {
    for (int i = 0; i < static_cast<int>(wagons.size()); ++i) {
        const bool shown = i <= numWagons - 1;
        // Only the first hidden slot is recorded, and only from -1, which LeaveTheStation
        // restores. For 3 wagons in 5 slots, slots 0 to 2 show and blankWagonId becomes 3; a full
        // train leaves it at -1.
        if (!shown && blankWagonId == -1) blankWagonId = i;
        if (wagons[i]) wagons[i]->gameObject()->SetActive(shown);
    }
}

int TrainScript::GetNumberOfWagons() const {
    for (int i = static_cast<int>(wagons.size()) - 1; i >= 0; --i)
        if (Shown(wagons[i])) return i + 1;
    return 0;
}

// Checking the last slot is enough because the run has no gaps. A train without slots counts as
// full, so nothing can be dropped on it.
bool TrainScript::IsFull() const { return wagons.empty() || Shown(wagons.back()); }

// Takes the last shown wagon whichever one was tapped, which keeps the run unbroken. With 4
// wagons, slot 3 is hidden, remembered in takenWagonID and becomes the blank slot.
void TrainScript::TakeWagonFromThisTrain() {
    int i = static_cast<int>(wagons.size()) - 1;
    while (i >= 0 && !Shown(wagons[i])) --i;
    if (i < 0) return;
    WagonScript* taken = wagons[i].get();
    takenWagonID = i;
    taken->gameObject()->SetActive(false);
    blankWagonId = i;
    Log::Line("blankWagonId On Taking:" + std::to_string(blankWagonId));
    ShowArrowAt(blankWagonId);
    if (manager) manager->StartDraggingWagon(trainID, taken->wagonID, taken->wagonSpriteID);
}

void TrainScript::RestoreWagon() {
    if (takenWagonID < 0 || takenWagonID >= static_cast<int>(wagons.size()) || !wagons[takenWagonID]) return;
    wagons[takenWagonID]->gameObject()->SetActive(true);
    // The refilled slot is no longer free, so the blank moves one along, from 3 to 4 in a train of
    // four.
    blankWagonId += 1;
    SayWagonCount();
}

void TrainScript::AddNewWagon(int spriteID) {
    Log::Line("Add new Wagon on Train " + std::to_string(trainID));
    int k = 0;
    while (k < static_cast<int>(wagons.size()) && Shown(wagons[k])) ++k;
    // With no free slot, the wagon is not added and no count is spoken.
    if (k == static_cast<int>(wagons.size()) || !wagons[k]) return;
    Log::Line("Wagon " + std::to_string(k) + " Activated");
    wagons[k]->gameObject()->SetActive(true);
    wagons[k]->SetWagonSprite(spriteID);
    blankWagonId += 1;
    SayWagonCount();
}

void TrainScript::SayWagonCount() const { Speech::Say("trains_wagons", {GetNumberOfWagons()}); }

// --- wagons' input

void TrainScript::EnableWagonDragging() { SetWagonsMoving(false); }

// isMoving is on while a train travels and goes off when all trains have arrived, which opens
// dragging.
void TrainScript::SetWagonsMoving(bool moving) {
    for (const Ref<WagonScript>& slot : wagons)
        if (WagonScript* w = slot.get()) w->isMoving = moving;
}

void TrainScript::DisableBoxColliders() {
    for (const Ref<WagonScript>& slot : wagons)
        if (WagonScript* w = slot.get()) w->SetEnableCollider(false);
}

void TrainScript::EnableBoxColliders() {
    for (const Ref<WagonScript>& slot : wagons)
        if (WagonScript* w = slot.get()) w->SetEnableCollider(true);
}

// --- arrival and departure

void TrainScript::StartTheTrain() {
    // The engine's moving flag needs no change: it starts true and LeaveTheStation sets it again
    // before each later trip.
    isLeaving_ = false;
    SceneTween::Restart(gameObject(), "movein");
}

void TrainScript::LeaveTheStation() {
    if (mecAnimSystem) mecAnimSystem->SetBool(kMovingParameter, true);
    // Without this reset, the next SetNumberOfWagons would keep the old blank slot.
    blankWagonId = -1;
    // A leaving train takes no part in the round any more: a wagon taken off it or put on it
    // would leave with it, and the trains still standing could never come right.
    isLeaving_ = true;
    SetWagonsMoving(true);
    SceneTween::Restart(gameObject(), "moveout");
}

void TrainScript::OnTrainArriveCompleted() {
    // The engine idles at once, even while other trains are still coming in.
    if (mecAnimSystem) mecAnimSystem->SetBool(kMovingParameter, false);
    if (manager) manager->TrainArrivedCallback();
}

void TrainScript::OnTrainLeaveCompleted() {
    if (manager) manager->TrainLeftCallback();
}

// --- drop target

void TrainScript::OnTriggerEnter2D(GameObject* other) {
    if (!other || !other->CompareTag(kDragTag)) return;
    Log::Line("Train Trigger Enter ID:" + std::to_string(trainID));
    // A leaving or full train does not register, so a wagon dropped there is not added to it.
    if (isLeaving_ || IsFull()) return;
    Log::Line("Blank Wagon ID = " + std::to_string(blankWagonId));
    ShowArrowAt(blankWagonId);
    if (manager) manager->CollidingWithTrainID(trainID);
}

void TrainScript::OnTriggerExit2D(GameObject* other) {
    if (!other || !other->CompareTag(kDragTag)) return;
    Log::Line("Train Trigger Exit");
    if (arrowHighlight) arrowHighlight->SetActive(false);
    // Moving straight from train 0 to train 1 may report the new entry first; clearing only its
    // own id keeps train 0 from wiping out the 1.
    if (manager && manager->collidedTrainId == trainID) manager->CollidingWithTrainID(-1);
}

void TrainScript::ShowArrowAt(int slot) {
    if (!arrowHighlight) return;
    // A slot out of range, such as 5 on a train of five, leaves the arrow where it was.
    if (slot >= 0 && slot < static_cast<int>(wagons.size()) && wagons[slot])
        arrowHighlight->SetPosition(wagons[slot]->gameObject()->position());
    arrowHighlight->SetActive(true);
}

void TrainScript::Describe(JsonWriter& out) const {
    out.Field("wagons", GetNumberOfWagons());
    out.Field("blankWagonId", blankWagonId);
}

}  // namespace tt
