/*
 * Drives the game from shuffled round data to the final rating. A round sets wagons and numbers,
 * waits for the arrivals, then opens dragging and the go buttons, and the next one starts once
 * numTrains trains have left. Trains report through the two callbacks, while Update polls for the
 * end of a drag. Trains, posts and go buttons are matched by index, so entry 1 of each list
 * belongs to the same row.
 */
#include "games/trains/TrainCountManager.h"

#include <algorithm>
#include <string>

#include "app/AdBannerController.h"
#include "app/GameManager.h"
#include "app/GameOverScreenScript.h"
#include "app/ProgressRecords.h"
#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "games/trains/CollectStarManagerScript.h"
#include "games/trains/TrafficPost.h"
#include "games/trains/TrainHintScript.h"
#include "games/trains/TrainScript.h"
#include "games/trains/WagonScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/system/Random.h"
#include "platform/ui/Text.h"
#include "widgets/DragWithMouse.h"

namespace tt {
namespace {
constexpr float kMusicVolume = 0.65f;

int Count(float component) { return static_cast<int>(component); }  // truncates toward zero
}  // namespace

void TrainCountManager::Start() {
    // An active dragWagon means a drag is running, so it has to start inactive or the first Update
    // would drop it.
    if (dragWagon) dragWagon->SetActive(false);
    SoundManager::StopBGM();
    SoundManager::SetBGMVolume(kMusicVolume);
    SoundManager::PlayBGM(GameMusic);
    // Shuffling comes before the first round is read, or round 0 would always be the first entry
    // of the data.
    ShuffleCountData();
    if (scoreText) scoreText->text = std::string(1, '0');  // not from a literal: GCC 12 warns falsely
    SetNumberOfWagonsAndNumbers();
}

void TrainCountManager::Update() {
    if (!isGameOver && Input::GetKeyDown(Key::Back)) GotoPreviousMenu();
    DropDraggedWagon();
}

// --- rounds

void TrainCountManager::ShuffleCountData() {
    // Only paired entries are rounds; a longer list's tail stays where it is.
    const int n = static_cast<int>(std::min(wagonCountData.size(), targetCountData.size()));
    // Both lists swap the same two indexes, which keeps each wagon triple with the target triple
    // it can be sorted into.
    for (int i = 0; i < n; ++i) {
        const int r = Random::Range(i, n);
        std::swap(wagonCountData[i], wagonCountData[r]);
        std::swap(targetCountData[i], targetCountData[r]);
    }
}

void TrainCountManager::SetNumberOfWagonsAndNumbers() {
    const auto round = static_cast<size_t>(currentRound);
    // Running out of data in either list starts no trains, so no arrival callback follows and the
    // round stays closed.
    if (round >= wagonCountData.size() || round >= targetCountData.size()) {
        Log::Warning("train rounds: no round data for round " + std::to_string(currentRound));
        return;
    }
    const Vec3 wagons = wagonCountData[round], targets = targetCountData[round];
    const int counts[] = {Count(wagons.x), Count(wagons.y), Count(wagons.z)};
    const int numbers[] = {Count(targets.x), Count(targets.y), Count(targets.z)};
    for (int i = 0; i < std::min(numTrains, 3); ++i) {
        // Wagons are set before the train starts, so it rolls in with the right number showing.
        if (TrainScript* train = Train(i)) train->SetNumberOfWagons(counts[i]);
        if (i < static_cast<int>(trafficPosts.size()) && trafficPosts[i]) trafficPosts[i]->SetNumber(numbers[i]);
        if (TrainScript* train = Train(i)) train->StartTheTrain();
        // Hidden until all trains are in: a press on a train still arriving could send it off
        // early.
        SetGoButton(i, false);
    }
    SoundManager::PlaySFX(TrainWhistleSFX, false);
    SoundManager::PlaySFX(TrainEngineSFX, false);
}

void TrainCountManager::TrainArrivedCallback() {
    numTrainsArrived += 1;
    // Nothing opens until the third arrival. The count then returns to 0 for the next round, as
    // numTrainsLeft does in TrainLeftCallback.
    if (numTrainsArrived < kArrivalsPerRound) return;
    numTrainsArrived = 0;
    ForEachTrain(&TrainScript::EnableWagonDragging);
    for (int j = 0; j < static_cast<int>(trafficPosts.size()); ++j) {
        if (trafficPosts[j]) trafficPosts[j]->ShowNumber();
        SetGoButton(j, true);
    }
    // The sentence takes three numbers, so it is spoken only when all three posts exist.
    if (trafficPosts.size() >= 3 && trafficPosts[0] && trafficPosts[1] && trafficPosts[2])
        Speech::Say("trains_targets", {trafficPosts[0]->Value(), trafficPosts[1]->Value(), trafficPosts[2]->Value()});
    if (hint) hint->OnTrainsArrived();
}

void TrainCountManager::TrainLeftCallback() {
    numTrainsLeft += 1;
    // With numTrains at 3, the first two departures only count; the third advances the round.
    if (numTrainsLeft < numTrains) return;
    numTrainsLeft = 0;
    currentRound += 1;
    if (currentRound >= maxNumOfRounds) {
        ShowEndDialog();
        return;
    }
    // Posts go back to yellow with no digit before the new numbers are set, so the coming round's
    // answer is not shown early.
    for (int i = 0; i < numTrains && i < static_cast<int>(trafficPosts.size()); ++i) {
        if (!trafficPosts[i]) continue;
        trafficPosts[i]->HideNumber();
        trafficPosts[i]->HideCorrectAnim();
    }
    SetNumberOfWagonsAndNumbers();
}

// --- dragging

void TrainCountManager::StartDraggingWagon(int trainID, int /*wagonID*/, int wagonSpriteID) {
    if (!dragWagon) return;
    // From here until the drop, the active object is what tells DropDraggedWagon that a wagon is
    // in the air.
    dragWagon->SetActive(true);
    dragWagonDragComp = dragWagon->GetComponent<DragWithMouse>();
    if (dragWagonDragComp) dragWagonDragComp->StartAutoDragging();
    dragTrainID = trainID;
    if (auto* look = dragWagon->GetComponent<WagonScript>()) look->SetWagonSprite(wagonSpriteID);
    // Only the wagons' colliders go off. The trains' own drop areas stay on, since they report
    // where the dragged wagon is.
    ForEachTrain(&TrainScript::DisableBoxColliders);
    SoundManager::PlaySFX(WagonPickSFX, false);
    if (hint) hint->OnDragStarted();
}

// Trains call this as the dragged wagon enters and leaves them; -1 stands for no train.
void TrainCountManager::CollidingWithTrainID(int trainId) { collidedTrainId = trainId; }

// Runs every frame and acts once, in the first frame the pointer is up, because it deactivates
// dragWagon itself.
void TrainCountManager::DropDraggedWagon() {
    if (!dragWagon || !dragWagon->activeSelf()) return;
    if (dragWagonDragComp && dragWagonDragComp->IsMouseDown()) return;
    Log::Line("Drop the Wagon - dragTrainID:" + std::to_string(dragTrainID));
    Log::Line("Collided Train ID:" + std::to_string(collidedTrainId));
    dragWagon->SetActive(false);
    // Over its own train or over none (-1, for which Train gives null) there is no target, and the
    // wagon returns to the slot it came from.
    TrainScript* target = collidedTrainId == dragTrainID ? nullptr : Train(collidedTrainId);
    // A target that filled up meanwhile would swallow the wagon: it goes home instead.
    if (target && target->IsFull()) target = nullptr;
    if (target) {
        const auto* look = dragWagon->GetComponent<WagonScript>();
        // The sprite travels with the wagon: StartDraggingWagon put it on dragWagon, and here it
        // passes to the new slot.
        target->AddNewWagon(look ? look->wagonSpriteID : 0);
    } else if (TrainScript* home = Train(dragTrainID)) {
        home->RestoreWagon();
    }
    ForEachTrain(&TrainScript::EnableBoxColliders);
    SoundManager::PlaySFXRandomized(WagonClinkSFX);
    if (hint) hint->OnWagonDropped();
}

// --- judging and score

void TrainCountManager::OnGoButtonPressed(int buttonPos) {
    // Train also turns down negative ids, which makes the index into trafficPosts below valid at
    // its lower end.
    TrainScript* train = Train(buttonPos);
    if (!train || buttonPos >= static_cast<int>(trafficPosts.size()) || !trafficPosts[buttonPos]) return;
    TrafficPost* post = trafficPosts[buttonPos].get();
    const int n = train->GetNumberOfWagons();
    const int t = post->Value();
    Log::Line("Train Wagon Count " + std::to_string(n));
    Log::Line("Target Count " + std::to_string(t));
    // Told before judging, so a wrong press also counts as having learned the button.
    if (hint) hint->OnGoPressed();
    if (n == t) {
        post->ShowCorrectAnim();
        train->LeaveTheStation();
        // Hiding the button stops a second press from earning another star for the same train.
        SetGoButton(buttonPos, false);
        // The score does not change here; it goes up in OnStarGetsCollected when the star lands.
        if (collectStarsManager) collectStarsManager->CollectStarFromTrainID(buttonPos);
        SoundManager::PlaySFX(TrainWhistleSFX, false);
        SoundManager::PlaySFX(CorrectSFX, false);
        Speech::Say("trains_right", {n});
        return;
    }
    // The score stops at 0, so early wrong presses cost nothing.
    if (numStarCollected > 0) numStarCollected -= 1;
    SetScoreText();
    SoundManager::PlaySFX(WrongSFX, false);
    post->ShowWrongAnim();
    Speech::Say("trains_wrong", {n, t});
}

void TrainCountManager::OnStarGetsCollected() {
    SoundManager::PlaySFXRandomized(CollectStarSFX);
    numStarCollected += 1;
    SetScoreText();
}

// Three rounds of three trains give at most 9, so one lost star still rates 5. The steps are
// uneven: 3 gives 2, 4 and 5 give 3, 6 and 7 give 4.
int TrainCountManager::StarsForCollected(int s) {
    if (s >= 8) return 5;
    if (s >= 6) return 4;
    if (s >= 4) return 3;
    if (s == 3) return 2;
    if (s >= 1) return 1;
    return 0;
}

// --- game end and navigation

void TrainCountManager::ShowEndDialog() {
    // The panel gets both numbers, the rating and the raw count, but only the rating goes into the
    // record.
    const int stars = StarsForCollected(numStarCollected);
    SoundManager::PlaySFX(GameCompleteSFX, false);
    isGameOver = true;
    ProgressRecords::UpdateStarRecord(kRecordKey, stars);
    if (gameoverPanel)
        if (auto* panel = gameoverPanel->GetComponent<GameOverScreenScript>())
            panel->ShowGameoverscreen(stars, numStarCollected);
    Speech::Say("gameover_stars", {stars});
}

void TrainCountManager::RestartScene() {
    if (AdBannerController* ads = AdBannerController::Find()) ads->HideBannerAd();
    GameManager::Instance().ReloadCurrentScene();
}

void TrainCountManager::GotoPreviousMenu() { GameManager::Instance().GotoPreviousScene(); }

// --- helpers

TrainScript* TrainCountManager::Train(int id) const {
    if (id < 0 || id >= static_cast<int>(trainArray.size())) return nullptr;
    return trainArray[id].get();
}

void TrainCountManager::SetScoreText() {
    if (scoreText) scoreText->text = std::to_string(numStarCollected);
}

// Calls one no-argument TrainScript method on each train, skipping empty entries.
void TrainCountManager::ForEachTrain(void (TrainScript::*op)()) {
    for (const Ref<TrainScript>& train : trainArray)
        if (TrainScript* t = train.get()) (t->*op)();
}

// Checks only the upper bound; callers pass loop indexes or an id that Train has already accepted.
void TrainCountManager::SetGoButton(int id, bool shown) {
    if (id < static_cast<int>(goButtons.size()) && goButtons[id]) goButtons[id]->SetActive(shown);
}

}  // namespace tt
