/*
 * Drives a round from layout to verdict and on to the next round or the final score. Start and
 * ShowNextValue both lay out clusters and then draw a target. Catches come in through
 * SetAppleCollectedText and CollectApple, and the verdict comes either from the basket or from a
 * delayed check after the clusters report themselves empty. Both paths meet in
 * ShowCorrectAnimation and ShowWrongAnimation, where isAnswerStatusShowing lets one verdict
 * through until ShowNextValue clears it.
 */
#include "games/apples/CollectAppleGameManager.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string>

#include "app/AdBannerController.h"
#include "app/GameManager.h"
#include "app/GameOverScreenScript.h"
#include "app/ProgressRecords.h"
#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "games/apples/AppleGroupScript.h"
#include "games/apples/AppleOnTreeScript.h"
#include "games/apples/BasketScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/system/Random.h"
#include "platform/ui/Text.h"

namespace tt {
namespace {
constexpr float kMusicVolume = 0.45f;
constexpr float kGrowInStagger = 0.2f;
// Longer than the basket's one-second wait after a catch, so the last apples can land and be
// judged there first.
constexpr float kEmptyTreeDelay = 4;
// Draws 0..4: below this the round uses set A (3 in 5), otherwise set B.
constexpr int kSetDraws = 5, kSetADraws = 3;
constexpr int kFewestSummed = 3, kMostSummed = 5;

// The label only ever holds numbers this game wrote; anything else reads as no count.
int ParseCount(const std::string& text) {
    // The whole text must be one number: "12" gives 12, while "12a", an empty text or an
    // overflowing number gives -1, which no sum of group counts equals.
    int n = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    return error == std::errc() && end == text.data() + text.size() ? n : -1;
}
}  // namespace

// Sizes must stay distinct within a set, because clusters are named by size. Both sets must also
// be able to make each target: 10 is 2 + 8 in set A and 3 + 7 in set B.
const std::vector<int>& CollectAppleGameManager::SizesOfSet(bool setA) {
    static const std::vector<int> kSetA{1, 2, 3, 4, 8, 5};
    static const std::vector<int> kSetB{1, 2, 3, 5, 6, 7};
    return setA ? kSetA : kSetB;
}

// The scene's references, positions and templates must be filled in before this runs, since the
// first round is laid out here.
void CollectAppleGameManager::Start() {
    SoundManager::StopBGM();
    SoundManager::SetBGMVolume(kMusicVolume);
    SoundManager::PlayBGM(GameMusic);
    SetActive(correctSymbol, false);
    SetActive(wrongSymbol, false);
    SetActive(NextButton, false);
    SetTargetNumber();
    SetGroupOfApplesOnTree();
    ChooseRandomTargetValue();
    if (AppleCollectText) AppleCollectText->text = std::to_string(0);
}

void CollectAppleGameManager::Update() {
    if (!isGameOver && Input::GetKeyDown(Key::Back)) GotoPreviousMenu();
}

// --- target and layout

void CollectAppleGameManager::TargetValue(int value) {
    targetValue = value;
    SetTargetNumber();
}

void CollectAppleGameManager::SetTargetNumber() {
    if (CollectAppleCountText) CollectAppleCountText->text = std::to_string(targetValue);
}

void CollectAppleGameManager::SetGroupOfApplesOnTree() {
    // Later code reads only the length of this list, as the number of empty clusters that starts
    // the final check.
    appleGroupIndex.resize(kClustersPerRound);
    std::iota(appleGroupIndex.begin(), appleGroupIndex.end(), 0);
    ShuffleArray(appleGroupIndex);
    applePositionIndex.resize(ApplePositions.size());
    std::iota(applePositionIndex.begin(), applePositionIndex.end(), 0);
    ShuffleArray(applePositionIndex);
    GenerateApplesOnPositions();
}

void CollectAppleGameManager::GenerateApplesOnPositions() {
    // A copy, so shuffling leaves the shared static set untouched for later rounds.
    std::vector<int> sizes = SizesOfSet(Random::Range(0, kSetDraws) < kSetADraws);
    ShuffleArray(sizes);
    // A scene with fewer positions than clusters gets as many clusters as it has room for.
    const int clusters = std::min<int>(kClustersPerRound, static_cast<int>(applePositionIndex.size()));
    // One index walks two separately shuffled lists, so size and place are paired at random. A
    // missing spot is skipped along with its size.
    for (int i = 0; i < clusters; ++i) {
        GameObject* spot = ApplePositions[applePositionIndex[i]].get();
        if (!spot || !AppleOnTreeTemplate) continue;
        GameObject* go = World::Current().Instantiate(AppleOnTreeTemplate.get(), spot->position(), 0,
                                                      ApplesGroupsInTree.get());
        // Named by its size, which is unique within a round, so scripts can pick clusters.
        go->name = "AppleCluster" + std::to_string(sizes[i]);
        auto* cluster = go->GetComponent<AppleOnTreeScript>();
        if (!cluster) continue;
        cluster->SetCount(sizes[i]);
        cluster->manager = this;
        // With six clusters the delays run from 0 to 1.0 seconds, so they grow in one after
        // another.
        cluster->ScaleUp(i * kGrowInStagger);
    }
}

void CollectAppleGameManager::ChooseRandomTargetValue() {
    // The upper bound of Range is exclusive, hence the + 1. Drawing k = 4 with group counts 1, 2,
    // 3, 2, 2 gives a target of 1 + 2 + 3 + 2 = 8.
    const int k = Random::Range(kFewestSummed, kMostSummed + 1);
    int sum = 0;
    for (int i = 0; i < k && i < static_cast<int>(AppleTemplates.size()); ++i)
        if (GameObject* tpl = AppleTemplates[i].get())
            if (auto* group = tpl->GetComponent<AppleGroupScript>()) sum += group->NumOfApples();
    targetValue = sum;
    SetTargetNumber();
    Speech::Say("apples_target", {targetValue});
}

void CollectAppleGameManager::ShuffleArray(std::vector<int>& array) { Random::Shuffle(array); }

// --- the basket's reports

void CollectAppleGameManager::SetAppleCollectedText(int numOfApplesCollected) {
    // The first catch puts the tap hint away; the reset to 0 between rounds also passes through
    // here, but is not spoken.
    SetActive(TutorialObj, false);
    if (AppleCollectText) AppleCollectText->text = std::to_string(numOfApplesCollected);
    if (numOfApplesCollected > 0) Speech::Say("count", {numOfApplesCollected});
}

void CollectAppleGameManager::CollectApple(GameObject* apple) {
    // The basket recognises a caught apple by its being under this group, so the move keeps it
    // from counting twice. It also lets ShowNextValue clear it away.
    if (apple && CollectedApplesGroup) apple->SetParent(CollectedApplesGroup.get(), true);
}

// Apples still in the air when the last round ended can land after the game is over; the
// panel is up by then, and the tree and verdict stay as they were behind it.
void CollectAppleGameManager::ShowCorrectAnimation() {
    if (isAnswerStatusShowing || isGameOver) return;
    SoundManager::PlaySFX(CorrectSFX, false);
    isAnswerStatusShowing = true;
    numAnswersCorrect += 1;
    SetActive(correctSymbol, true);
    SetActive(NextButton, true);
    Speech::Say("apples_right", {targetValue});
}

void CollectAppleGameManager::ShowWrongAnimation() {
    if (isAnswerStatusShowing || isGameOver) return;
    SoundManager::PlaySFX(ErrorSFX, false);
    isAnswerStatusShowing = true;
    SetActive(wrongSymbol, true);
    SetActive(NextButton, true);
    // Read from the label because the basket zeroes its own tally just before it calls this. An
    // unreadable label is spoken as 0.
    const int shown = AppleCollectText ? ParseCount(AppleCollectText->text) : -1;
    Speech::Say("apples_wrong", {std::max(shown, 0), targetValue});
}

// --- an empty tree

void CollectAppleGameManager::OnAppleOnTreeDestroyed() {
    numApplesOnTreeUsed += 1;
    if (numApplesOnTreeUsed == static_cast<int>(appleGroupIndex.size())) CheckForAppleEmpty(kEmptyTreeDelay);
}

void CollectAppleGameManager::CheckForAppleEmpty(float delay) {
    Routines::Stop(emptyCheck_);
    // Stopping the earlier routine first keeps at most one check waiting; an id of 0 means none
    // is.
    emptyCheck_ = Routines::After(this, delay, [this] { JudgeEmptyTree(); }, "CheckForAppleEmpty");
}

// Gives the verdict when too few apples were caught, a case on which the basket stays silent. With
// a target of 8 and a label of 6, the round is wrong.
void CollectAppleGameManager::JudgeEmptyTree() {
    emptyCheck_ = 0;
    if (isAnswerStatusShowing) return;
    const int n = AppleCollectText ? ParseCount(AppleCollectText->text) : -1;
    Log::Line("collectedApplesCount=" + std::to_string(n));
    if (n == targetValue)
        ShowCorrectAnimation();
    else
        ShowWrongAnimation();
}

// --- rounds and the end

void CollectAppleGameManager::ShowNextValue() {
    SoundManager::PlaySFX(ClickSFX, false);
    numApplesOnTreeUsed = 0;
    isAnswerStatusShowing = false;
    // A check still waiting from the round just ended must not judge the new one.
    Routines::Stop(emptyCheck_);
    emptyCheck_ = 0;
    SetAppleCollectedText(0);
    // The basket keeps its own tally apart from the label, and apples left from a round without a
    // basket verdict would otherwise count towards the next.
    if (basket) basket->numOfApplesCollected = 0;
    SetActive(NextButton, false);
    numGameRound += 1;
    // Rounds count from 0, so with five rounds the first four presses lay out a new one and the
    // fifth ends the game.
    if (numGameRound < maxNumRounds) {
        SetActive(correctSymbol, false);
        SetActive(wrongSymbol, false);
        // Clearing must come before the new layout, whose clusters go under the same parent.
        ClearChildren(ApplesGroupsInTree.get());
        ClearChildren(CollectedApplesGroup.get());
        SetGroupOfApplesOnTree();
        ChooseRandomTargetValue();
        return;
    }
    EndGame();
}

void CollectAppleGameManager::EndGame() {
    SoundManager::PlaySFX(GameCompleteSFX, false);
    // From here on late verdicts are refused and Update ignores the back key.
    isGameOver = true;
    // A record holds at most five stars, whatever the scene's round count.
    const int stars = std::min(numAnswersCorrect, ProgressRecords::kMaxStarsPerActivity);
    ProgressRecords::UpdateStarRecord(kRecordKey, stars);
    if (gameOverScreen) gameOverScreen->ShowGameoverscreen(stars, stars);
    Speech::Say("gameover_stars", {stars});
}

void CollectAppleGameManager::ClearChildren(GameObject* parent) {
    if (!parent) return;
    for (GameObject* child : parent->Children()) World::Current().Destroy(child);
}

void CollectAppleGameManager::RestartGame() {
    if (AdBannerController* ads = AdBannerController::Find()) ads->HideBannerAd();
    GameManager::Instance().ReloadCurrentScene();
}

void CollectAppleGameManager::GotoPreviousMenu() { GameManager::Instance().GotoPreviousScene(); }

// Unset references are skipped, so callers need not test for optional scene pieces.
void CollectAppleGameManager::SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace tt
