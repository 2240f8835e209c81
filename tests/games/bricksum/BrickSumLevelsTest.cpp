// Levels of the brick-sum game: the value tables, which group comes next, how a group is
// set up, and what a level without a table or without groups does.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "BrickSumFixture.h"
#include "platform/core/Log.h"
#include "platform/system/Random.h"
#include "widgets/TwoDigitNumber.h"

namespace tt::test {
namespace {

// Checks how a brick-sum level is chosen and filled, in two settings: the loaded scene, and
// managers assembled by hand with a chosen number of groups and targets. Hand-built managers get
// their lists between BeginBuild and EndBuild, then a frame runs before anything is checked. From
// there ResetScene moves a manager on to another level, and the tests compare its current level,
// active group and target with what the value tables say. Tests that build managers in a loop
// destroy the old one and run a frame before building the next.
class BrickSumLevelsTest : public BrickSumFixture {
protected:
    // A bare manager over `groups` childless groups, woken the way a scene wakes.
    BreakoutGameManager* BareManager(int groups) {
        // Groups and targets are added after AddComponent, so they belong inside the build
        // bracket: the manager should wake with both lists already filled.
        world().BeginBuild();
        auto* m = world().Create("manager")->AddComponent<BreakoutGameManager>();
        for (int i = 0; i < groups; ++i) m->bricksGroups.emplace_back(world().Create("group" + std::to_string(i)));
        m->targetCounts = {24, 28};
        world().EndBuild();
        Frames(1);
        return m;
    }
};

TEST_F(BrickSumLevelsTest, EveryTableAddsUpToItsTargetAndOnlyThreeOrFourBricksHaveOne) {
    struct Case {
        int bricks, target;
        std::vector<int> values;
    };
    // An empty list is how a missing table is reported: here for five, two or no bricks, and for
    // three bricks with the unknown target 30. The filled rows add up by hand too, such as 9 + 1 +
    // 6 + 8 = 24 and 12 + 7 + 9 = 28.
    const Case cases[] = {{4, 24, {9, 1, 6, 8}}, {4, 28, {4, 8, 7, 9}}, {3, 24, {10, 6, 8}}, {3, 28, {12, 7, 9}},
                          {5, 24, {}},           {2, 28, {}},           {3, 30, {}},         {0, 24, {}}};
    for (const Case& c : cases) {
        const std::vector<int> got = BreakoutGameManager::BrickValuesFor(c.bricks, c.target);
        EXPECT_EQ(got, c.values) << c.bricks << " bricks for " << c.target;
        // The sum of an empty list is 0, not the target, so only real tables are added up.
        if (!got.empty()) {
            EXPECT_EQ(std::accumulate(got.begin(), got.end(), 0), c.target);
        }
    }
}

TEST_F(BrickSumLevelsTest, NoLevelRepeatsItsPredecessorAndTheFirstIsNeverGroupZero) {
    for (int groups : {1, 2, 3, 6}) {
        SCOPED_TRACE(std::to_string(groups) + " groups");
        BreakoutGameManager* m = BareManager(groups);
        EXPECT_EQ(m->numLevels, groups);
        // A single group leaves no choice but index 0, so the rule about the first level needs at
        // least two.
        if (groups > 1) {
            EXPECT_NE(m->currentLevel, 0);
        }
        std::set<int> seen;
        // With two groups the rules leave one possible sequence: start at 1, then 0, 1, 0 and so
        // on. More groups leave a choice, and the many resets give each of them time to come up.
        for (int level = 0; level < 60; ++level) {
            const int before = m->currentLevel;
            m->ResetScene();
            ASSERT_GE(m->currentLevel, 0);
            ASSERT_LT(m->currentLevel, groups);
            if (groups == 1) {
                EXPECT_EQ(m->currentLevel, 0);
            } else {
                EXPECT_NE(m->currentLevel, before);
            }
            EXPECT_EQ(m->activeBricksGroup.get(), m->bricksGroups[m->currentLevel].get());
            seen.insert(m->currentLevel);
        }
        // The indexes were checked to lie between 0 and groups - 1, so a set of this size means
        // that no group was left out.
        EXPECT_EQ(static_cast<int>(seen.size()), groups);
        world().Destroy(m->gameObject());
        Frames(1);
    }
}

TEST_F(BrickSumLevelsTest, EachLevelFillsItsBricksInOrderFromTheTableAndShowsOnlyItsGroup) {
    BreakoutGameManager* m = LoadBrickSum();
    std::set<int> targets;
    for (int level = 0; level < 12; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameObject* group = Group();
        ASSERT_NE(group, nullptr);
        targets.insert(m->targetCount);
        // The expected values are looked up from the level in play, so the test holds whichever
        // group and target were picked.
        const std::vector<int> table = BreakoutGameManager::BrickValuesFor(group->childCount(), m->targetCount);
        ASSERT_FALSE(table.empty());
        for (int i = 0; i < group->childCount(); ++i) {
            EXPECT_EQ(BrickOf(i)->BrickValue(), table[i]);
            EXPECT_EQ(BrickOf(i)->displayNumber->Value(), table[i]);
        }
        // Exactly the current group may be active; a group left on from an earlier level fails
        // here.
        for (const Ref<GameObject>& g : m->bricksGroups) EXPECT_EQ(g->activeSelf(), g.get() == group);
        EXPECT_EQ(TextOf("TargetText"), std::to_string(m->targetCount));
        Wait(0.4);  // grown in
        for (int i = 0; i < group->childCount(); ++i)
            EXPECT_NEAR(group->GetChild(i)->localScale().x, BrickScript::kShownScale, 1e-4);
        m->ResetScene();
    }
    // Twelve levels must bring up both targets and no third one.
    EXPECT_EQ(targets, (std::set<int>{24, 28}));
}

TEST_F(BrickSumLevelsTest, TheTargetIsShownAndSpokenAndEveryBrickIsLogged) {
    // Capture has to start before the scene loads, because the bricks are logged while the level
    // is being set up.
    Log::StartCapture();
    BreakoutGameManager* m = LoadBrickSum();
    EXPECT_EQ(Voice::Speaking(), m->targetCount == 24 ? "Break the bricks to make twenty-four!"
                                                      : "Break the bricks to make twenty-eight!");
    int restored = 0;
    // The comparison adds 1 for a line that matches exactly and 0 otherwise, which gives one log
    // line per brick of the group.
    for (const std::string& line : Log::Captured()) restored += line == "restore brick";
    EXPECT_EQ(restored, Group()->childCount());
    EXPECT_EQ(TextOf("SumDisplay"), "0");
    EXPECT_FALSE(Active("CorrectAnim"));
    EXPECT_FALSE(Active("WrongAnim"));
    EXPECT_FALSE(Active("NextButton"));
}

TEST_F(BrickSumLevelsTest, AGroupWithoutATableKeepsItsNumbersAndTheyMakeTheTarget) {
    world().BeginBuild();
    auto* m = world().Create("manager")->AddComponent<BreakoutGameManager>();
    GameObject* group = world().Create("five");
    // Five bricks have no table for 24, so the values given here survive and the target becomes
    // their sum: 3 + 5 + 2 + 7 + 1 = 18.
    for (int v : {3, 5, 2, 7, 1}) world().Create("brick", group)->AddComponent<BrickScript>()->brickValue = v;
    m->bricksGroups.emplace_back(group);
    m->targetCounts = {24};
    world().EndBuild();
    Frames(1);
    EXPECT_EQ(m->targetCount, 18);
    EXPECT_TRUE(group->activeSelf());
}

TEST_F(BrickSumLevelsTest, WithoutGroupsOrTargetsThereIsNoLevelAndNothingBreaks) {
    // The first pass has neither groups nor targets; the second has a group but still no target to
    // draw.
    for (bool groups : {false, true}) {
        world().BeginBuild();
        auto* m = world().Create("manager")->AddComponent<BreakoutGameManager>();
        if (groups) m->bricksGroups.emplace_back(world().Create("group"));
        world().EndBuild();
        Frames(1);
        // Both calls run with no active group, so they must cope with a null one and leave the
        // target at 0.
        m->ResetScene();
        m->BallHitBounds();
        EXPECT_EQ(m->activeBricksGroup.get(), nullptr);
        EXPECT_EQ(m->targetCount, 0);
        world().Destroy(m->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace tt::test
