// Round rules of the apple picking scene: the layout and the target of a round, the two
// ways to a verdict, the next button, the game end with its record, and navigation.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "ApplesFixture.h"
#include "app/AdBannerController.h"
#include "app/GameOverPanel.h"
#include "games/apples/AppleGroupScript.h"
#include "content/speech/SpokenLines.h"
#include "platform/audio/Voice.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"
#include "services/ads/AdBannerView.h"
#include "widgets/ParticleEmitter2D.h"

namespace tt::test {
namespace {

// Checks the rules of a round and of a whole game, largely by calling the manager directly instead
// of tapping clusters. A verdict comes from ShowCorrectAnimation or ShowWrongAnimation, or from
// the delayed check once the sixth cluster is reported empty; ShowNextValue then starts another
// round or ends the game. Timing matters: clusters must grow in before they are tapped, and the
// empty-tree check comes four seconds late. Tests that load the scene again must take m from the
// new scene.
class AppleRoundsTest : public ApplesFixture {
protected:
    void SetUp() override {
        ApplesFixture::SetUp();
        m = LoadApples();
        ASSERT_NE(m, nullptr);
    }
    // Reads the counts from the loaded templates, so the target check follows the scene's own data
    // and not numbers copied into the test.
    std::vector<int> TemplateCounts() {
        std::vector<int> counts;
        for (const Ref<GameObject>& t : m->AppleTemplates) counts.push_back(t->GetComponent<AppleGroupScript>()->NumOfApples());
        return counts;
    }
    // Reports every cluster as gone without touching the clusters themselves. The manager goes by
    // the number of reports, so this is enough to make it treat the tree as empty.
    void EmptyTheTree() {
        for (int i = 0; i < CollectAppleGameManager::kClustersPerRound; ++i) m->OnAppleOnTreeDestroyed();
    }
    CollectAppleGameManager* m = nullptr;
};

TEST_F(AppleRoundsTest, RoundStartsWithSixClustersOnDifferentSpotsAndASpokenTarget) {
    for (const char* hidden : {"CorrectSymbol", "WrongSymbol", "NextButton"}) EXPECT_FALSE(Active(hidden)) << hidden;
    EXPECT_TRUE(Active("TapHint"));
    EXPECT_EQ(TextOf("CollectedCountText"), "0");
    EXPECT_EQ(TextOf("TargetText"), std::to_string(m->TargetValue()));
    EXPECT_EQ(Voice::Speaking(), "Put " + SpokenLines::NumberWords(m->TargetValue()) + " apples in the basket!");
    EXPECT_EQ(ClipName(Music()), "music_apples");
    EXPECT_FLOAT_EQ(SoundManager::GetBGMVolume(), 0.45f);

    // Clusters come in shuffled order, so both sides are sorted and compared as plain collections
    // of sizes.
    std::vector<int> sizes = Sizes();
    std::sort(sizes.begin(), sizes.end());
    std::vector<int> setA = CollectAppleGameManager::SizesOfSet(true), setB = CollectAppleGameManager::SizesOfSet(false);
    std::sort(setA.begin(), setA.end());
    std::sort(setB.begin(), setB.end());
    EXPECT_TRUE(sizes == setA || sizes == setB);
    // Two clusters on one spot would fall together in the set and leave fewer than six entries.
    std::set<std::pair<float, float>> spots;
    for (AppleOnTreeScript* c : Clusters()) {
        spots.insert({c->gameObject()->position().x, c->gameObject()->position().y});
        EXPECT_EQ(c->manager.get(), m);
        EXPECT_EQ(c->gameObject()->parent(), m->ApplesGroupsInTree.get());
    }
    EXPECT_EQ(spots.size(), 6u);
    EXPECT_EQ(m->appleGroupIndex.size(), 6u);
    EXPECT_EQ(m->applePositionIndex.size(), m->ApplePositions.size());
}

// Replays the round's draws (two shuffles, then the set) to see which set each draw picks.
TEST_F(AppleRoundsTest, DrawsZeroToTwoPickSetAAndThreeOrFourSetB) {
    std::set<bool> seen;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Random::Seed(seed);
        // The contents do not matter. Shuffling lists of the same lengths uses up the same random
        // draws as the layout does, so the next draw here matches the one that picks the set.
        std::vector<int> six(6), positions(m->ApplePositions.size());
        Random::Shuffle(six);
        Random::Shuffle(positions);
        // The upper bound is left out, so the draw is 0 to 4: 0, 1 and 2 give set A, 3 and 4 give
        // set B.
        const bool expectA = Random::Range(0, 5) < 3;
        seen.insert(expectA);

        CollectAppleGameManager::ClearChildren(m->ApplesGroupsInTree.get());
        Frames(1);
        // Seeded again right before the layout, because the replay above has used draws and the
        // frame may have used some too.
        Random::Seed(seed);
        m->SetGroupOfApplesOnTree();
        std::vector<int> sizes = Sizes(), want = CollectAppleGameManager::SizesOfSet(expectA);
        std::sort(sizes.begin(), sizes.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(sizes, want) << "seed " << seed;
    }
    // Both sets must have come up among the thirty seeds, or the loop would have proved only one
    // side of the rule.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(AppleRoundsTest, TargetIsTheSumOfTheFirstThreeFourOrFiveTemplateCounts) {
    // The sums run 1 + 2 + 3 = 6, then + 4 = 10, then + 5 = 15. These easy counts replace the
    // scene's own so that each target shows how many templates went into it.
    const std::vector<int> counts{1, 2, 3, 4, 5};
    for (size_t i = 0; i < counts.size(); ++i) m->AppleTemplates[i]->GetComponent<AppleGroupScript>()->NumOfApples(counts[i]);
    std::set<int> targets;
    // Forty draws give each of the three sums ample chance to turn up, and any other value would
    // also break the comparison of the sets.
    for (int i = 0; i < 40; ++i) {
        m->ChooseRandomTargetValue();
        targets.insert(m->TargetValue());
        EXPECT_EQ(TextOf("TargetText"), std::to_string(m->TargetValue()));
    }
    EXPECT_EQ(targets, (std::set<int>{6, 10, 15}));

    // Setting the value directly must rewrite the sign too, even with a number that none of the
    // draws above can give.
    m->TargetValue(21);
    EXPECT_EQ(TextOf("TargetText"), "21");
}

// The scene's templates fix three targets; each must be reachable from either set of clusters.
TEST_F(AppleRoundsTest, EveryTargetTheSceneCanAskForCanBeMadeFromEitherSet) {
    const std::vector<int> counts = TemplateCounts();
    // The sums below reach as far as counts.begin() + 5, which would run past the end of a shorter
    // list.
    ASSERT_GE(counts.size(), 5u);
    for (int k = 3; k <= 5; ++k) {
        const int target = std::accumulate(counts.begin(), counts.begin() + k, 0);
        for (bool setA : {true, false}) {
            SCOPED_TRACE("target " + std::to_string(target) + (setA ? " from set A" : " from set B"));
            // MakeTarget tries every combination of the clusters, so an empty result means that a
            // child could not solve this round at all.
            EXPECT_FALSE(MakeTarget(CollectAppleGameManager::SizesOfSet(setA), target).empty());
        }
    }
}

// The first verdict wins: a second right one must not raise the count or play the sound again, and
// a wrong one must not put a cross beside the tick.
TEST_F(AppleRoundsTest, ARoundGetsOneVerdictWhicheverWayItComes) {
    m->ShowCorrectAnimation();
    m->ShowCorrectAnimation();
    m->ShowWrongAnimation();
    EXPECT_EQ(m->numAnswersCorrect, 1);
    EXPECT_TRUE(Active("CorrectSymbol"));
    EXPECT_FALSE(Active("WrongSymbol"));
    EXPECT_TRUE(Active("NextButton"));
    EXPECT_EQ(Voice::Speaking(), SpokenLines::Text("apples_right", {m->TargetValue()}));
    int corrects = 0;
    for (AudioSource* s : Effects()) corrects += ClipName(s) == "correct";
    EXPECT_EQ(corrects, 1);
    // The tick pops in, and stars fountain out of the basket as it lands.
    EXPECT_LT(m->correctSymbol->localScale().x, 0.5f);
    Wait(0.6);
    EXPECT_FLOAT_EQ(m->correctSymbol->localScale().x, 1);
    EXPECT_GT(world().FindAny("StarBurst")->GetComponent<ParticleEmitter2D>()->AliveCount(), 0);

    // The empty-tree check finds the verdict already shown and leaves it.
    EmptyTheTree();
    // Just past the four-second delay, so the check has had its turn by now. The missing log line
    // below shows that it stopped before judging the count.
    Wait(4.1);
    EXPECT_FALSE(Active("WrongSymbol"));
    EXPECT_EQ(CountLines("collectedApplesCount=" + TextOf("CollectedCountText")), 0);
}

TEST_F(AppleRoundsTest, AnEmptyTreeIsJudgedFromTheCountFourSecondsLater) {
    struct Case {
        int shortBy;  // apples the basket is short of the target
        bool right;
    };
    for (Case c : {Case{0, true}, Case{1, false}, Case{m->TargetValue(), false}}) {
        m = LoadApples();
        const int shown = m->TargetValue() - c.shortBy;
        SCOPED_TRACE("basket shows " + std::to_string(shown) + " of " + std::to_string(m->TargetValue()));
        // No apple has fallen; the number is put straight into the basket's text, and the verdict
        // below follows it.
        m->SetAppleCollectedText(shown);
        // One report short of an empty tree. The five-second wait is longer than the delay, so a
        // check started too early would show itself.
        for (int i = 0; i < 5; ++i) m->OnAppleOnTreeDestroyed();
        Wait(5);
        EXPECT_FALSE(m->isAnswerStatusShowing) << "five emptied clusters are not an empty tree";
        m->OnAppleOnTreeDestroyed();
        // 3.9 seconds and then 0.2 more close in on the delay from both sides: no verdict before
        // four seconds, one just after.
        Wait(3.9);
        EXPECT_FALSE(m->isAnswerStatusShowing);
        Wait(0.2);
        EXPECT_TRUE(m->isAnswerStatusShowing);
        EXPECT_TRUE(Log::Contains("collectedApplesCount=" + std::to_string(shown)));
        EXPECT_EQ(Active("CorrectSymbol"), c.right);
        EXPECT_EQ(Active("WrongSymbol"), !c.right);
        EXPECT_EQ(m->numAnswersCorrect, c.right ? 1 : 0);
        if (!c.right) {
            EXPECT_EQ(Voice::Speaking(), SpokenLines::Text("apples_wrong", {shown, m->TargetValue()}));
            EXPECT_NE(Voice::Speaking().find(shown ? SpokenLines::NumberWords(shown) : "No apples"), std::string::npos)
                << Voice::Speaking();
        }
    }
}

// The tree emptied just after a quick verdict, and the child already on the next round: the
// old round's check must not judge the new one.
TEST_F(AppleRoundsTest, TheNextRoundCallsOffTheEmptyTreeCheckOfTheLastOne) {
    m->ShowCorrectAnimation();
    EmptyTheTree();
    Wait(1);
    m->ShowNextValue();
    // With the second before it this makes five seconds since the tree emptied. A check still
    // pending from the old round would have fired at four.
    Wait(4);
    EXPECT_FALSE(m->isAnswerStatusShowing);
    EXPECT_FALSE(Active("WrongSymbol"));
    EXPECT_EQ(CountLines("collectedApplesCount=0"), 0);
}

TEST_F(AppleRoundsTest, NextStartsAFreshRoundWithTheCountBackAtZero) {
    Wait(kGrownIn);
    const int first = Sizes().front();
    TapCluster(first);
    ASSERT_TRUE(WaitUntil([&] { return Basket()->numOfApplesCollected == first; }, 3));
    EXPECT_FALSE(Active("TapHint"));
    m->ShowCorrectAnimation();
    ASSERT_TRUE(Active("NextButton"));

    Run("tap NextButton");
    // The same manager carries on into the next round, so m stays valid here, unlike after a new
    // load of the scene.
    EXPECT_EQ(m->numGameRound, 1);
    EXPECT_EQ(TextOf("CollectedCountText"), "0");
    EXPECT_EQ(Basket()->numOfApplesCollected, 0);
    EXPECT_FALSE(m->isAnswerStatusShowing);
    EXPECT_EQ(m->numApplesOnTreeUsed, 0);
    for (const char* hidden : {"CorrectSymbol", "WrongSymbol", "NextButton"}) EXPECT_FALSE(Active(hidden)) << hidden;
    // Lets the requested removals take effect before the children are counted.
    Frames(1);
    EXPECT_EQ(m->CollectedApplesGroup->childCount(), 0) << "last round's apples are cleared from the basket";
    EXPECT_EQ(Clusters().size(), 6u);
    EXPECT_EQ(m->ApplesGroupsInTree->childCount(), 6);
    EXPECT_EQ(TextOf("TargetText"), std::to_string(m->TargetValue()));

    // The first catch of the new round shows 1.
    Wait(kGrownIn);
    TapCluster(Sizes().front());
    // Waiting stops at the first apple, before the rest of the cluster lands, so the text must
    // read exactly 1.
    ASSERT_TRUE(WaitUntil([&] { return Basket()->numOfApplesCollected > 0; }, 3));
    EXPECT_EQ(TextOf("CollectedCountText"), "1");
    EXPECT_EQ(Voice::Speaking(), "one");
}

// The cluster still on the tree is cleared away with its round; what it dropped already
// lands in the new round's count.
TEST_F(AppleRoundsTest, ApplesStillFallingAtNextAreCountedInTheNewRound) {
    Wait(kGrownIn);
    m->ShowCorrectAnimation();
    const std::vector<int> sizes = Sizes();
    // The largest cluster takes longest to empty, which leaves time to press next while some of
    // its apples are out and some are not.
    const int size = *std::max_element(sizes.begin(), sizes.end());
    TapCluster(size);
    Wait(0.5);  // some apples out, none down yet
    const int dropped = Cluster(size)->numAppleCreated;
    // These two limits make sure the moment is the right one; with no apple out, or all of them,
    // the test would prove nothing.
    ASSERT_GT(dropped, 0);
    ASSERT_LT(dropped, size);
    EXPECT_EQ(Basket()->numOfApplesCollected, 0);
    m->ShowNextValue();
    Wait(3);
    // The cleared cluster has dropped nothing more, and the apples already out were not removed
    // with it.
    EXPECT_EQ(FallingApples(), dropped);
    EXPECT_EQ(Basket()->numOfApplesCollected, dropped);
    EXPECT_EQ(TextOf("CollectedCountText"), std::to_string(dropped));
}

TEST_F(AppleRoundsTest, FiveRoundsEndTheGameWithOneStarPerRightRound) {
    // Three right rounds out of five. The second is wrong, yet stars 0, 1 and 2 light up below, so
    // stars follow the total and not the round they were won in.
    const bool rounds[] = {true, false, true, true, false};
    for (bool right : rounds) {
        PlayRound(right);
        EXPECT_EQ(Active("CorrectSymbol"), right);
        EXPECT_EQ(Active("WrongSymbol"), !right);
        // After the fifth round this same button ends the game instead of laying out a sixth.
        Run("tap NextButton");
    }
    EXPECT_TRUE(m->isGameOver);
    EXPECT_TRUE(Active(GameOverPanel::kName));
    EXPECT_EQ(TextOf(GameOverPanel::kScoreName), "Score : 3");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Active("GameOverStar" + std::to_string(i)), i < 3);
    EXPECT_EQ(Settings::GetInt("numstars2", -1), 3);
    EXPECT_EQ(Voice::Speaking(), "You got three stars!");
    bool complete = false;
    for (AudioSource* s : Effects()) complete |= ClipName(s) == "game_complete";
    EXPECT_TRUE(complete);

    // The last round's cross stays behind the panel; apples landing now bring no verdict.
    EXPECT_TRUE(Active("WrongSymbol"));
    // With the game over the call is ignored, so the score stays at 3 even though a stray apple
    // could still complete a target.
    m->ShowCorrectAnimation();
    EXPECT_EQ(m->numAnswersCorrect, 3);
    EXPECT_FALSE(Active("NextButton"));
    EXPECT_FALSE(Active("CorrectSymbol"));

    // After the end the back key is the panel's business, not the game's.
    Run("key back");
    Frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "apples");
}

TEST_F(AppleRoundsTest, TheRecordFollowsTheCommonRule) {
    struct Case {
        int stored;  // -1: nothing stored yet
        int right;
        int after;
    };
    // The higher of the stored and the new score is kept: 4 stays after 0 right and becomes 5
    // after 5 right. With nothing stored, even a 0 is written.
    for (Case c : {Case{-1, 0, 0}, Case{4, 0, 4}, Case{4, 5, 5}, Case{2, 2, 2}}) {
        // Keeps the record of one case from deciding the next.
        Settings::Reset();
        if (c.stored >= 0) Settings::SetInt("numstars2", c.stored);
        m = LoadApples();
        // With a single round allowed, ShowNextValue ends the game at once, and the score is
        // simply the number written below.
        m->maxNumRounds = 1;
        m->numAnswersCorrect = c.right;
        m->ShowNextValue();
        SCOPED_TRACE("stored " + std::to_string(c.stored) + ", " + std::to_string(c.right) + " right");
        EXPECT_TRUE(Settings::HasKey("numstars2"));
        EXPECT_EQ(Settings::GetInt("numstars2", -1), c.after);
        EXPECT_EQ(TextOf(GameOverPanel::kScoreName), "Score : " + std::to_string(c.right));
    }
}

TEST_F(AppleRoundsTest, PanelRestartAndNextHideTheBannerAndStartAFreshGame) {
    for (const char* button : {GameOverPanel::kRestartName, GameOverPanel::kNextName}) {
        AdBannerController::CreateIfMissing();
        Frames(1);
        m = LoadApples();
        m->maxNumRounds = 1;
        PlayRound(true);
        Run("tap NextButton");
        AdBannerController* ads = AdBannerController::Find();
        ASSERT_TRUE(ads->bannerView.value) << "the panel shows the banner";
        Wait(3.6);  // the panel's buttons wake up
        Run(std::string("tap ") + button);
        Frames(1);
        EXPECT_TRUE(ads->bannerView.value->IsHidden()) << button;
        EXPECT_EQ(SceneManager::activeSceneName(), "apples");
        // m belongs to the scene that was just left, so the new manager has to be looked up. The
        // banner controller was found before the reload and is still used after it.
        EXPECT_EQ(Manager()->numAnswersCorrect, 0) << "a fresh scene";
        EXPECT_FALSE(Active(GameOverPanel::kName));
    }
}

TEST_F(AppleRoundsTest, BackLeavesDuringPlayByKeyAndByButton) {
    for (const char* how : {"key back", "tap BackButton"}) {
        // Back returns to the screen recorded here, so it is set again before each of the two ways
        // out.
        GameManager::Instance().SetPreviousScreen("activityselectscreen");
        m = LoadApples();
        Run(how);
        Frames(2);
        EXPECT_EQ(SceneManager::activeSceneName(), "activityselectscreen") << how;
    }
}

}  // namespace
}  // namespace tt::test
