// The balloon field's levels, layouts and rebuilds, and the trigger areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "EngineFixture.h"
#include "games/archery/ArrowScript.h"
#include "games/archery/BalloonGeneratorScript.h"
#include "games/archery/BalloonScript.h"
#include "games/archery/BullsEyeScript.h"
#include "platform/render/SpriteRenderer.h"

namespace tt::test {
namespace {

using Counts = std::array<int, 4>;

// Builds a small balloon field in code and checks its row counts, shared slots, rebuilds and
// clearing, then checks that a bull's eye stops an arrow but ignores another object. MakeField
// wires a generator to rows, slots and templates. The tests drive that generator directly and read
// the result through Layout, which turns balloon positions back into row and slot numbers. Both
// share the fixture's generator pointer, so MakeField has to run before Layout. Counts are sorted
// before they are compared, because a level fixes the set of row sizes and not which row gets
// which size.
Counts Sorted(Counts c) {
    std::sort(c.begin(), c.end());
    return c;
}

// Four rows at y = 0, 1, 2, 3 with nine slots each at x = 0..8.
class BalloonFieldTest : public EngineFixture {
protected:
    // The level and all references are set between BeginBuild and EndBuild, so the generator
    // already has them when it wakes. A later call replaces the generator pointer but does not
    // remove the earlier field.
    BalloonGeneratorScript* MakeField(int level) {
        world().BeginBuild();  // wired like a scene: the generator wakes once everything is set
        GameObject* field = world().Create("Field");
        generator = field->AddComponent<BalloonGeneratorScript>();
        generator->level = level;
        generator->balloonParent = world().Create("Balloons");
        for (int r = 0; r < 4; ++r) {
            GameObject* row = world().Create("Row" + std::to_string(r), field);
            row->SetPosition({0, static_cast<float>(r), 0});
            // Positions are in world space: a slot of row 2 is given y = 2 again although its
            // parent already stands there. Layout relies on this when it uses y as the row index.
            for (int s = 0; s < 9; ++s) world().Create("Slot" + std::to_string(s), row)->SetPosition({float(s), float(r), 0});
            generator->BalloonRows.emplace_back(row);
        }
        for (const char* colour : {"red", "blue", "yellow", "green"}) {
            GameObject* t = world().CreateTemplate(std::string("Balloon_") + colour);
            t->AddComponent<SpriteRenderer>()->sprite = std::string("archery/balloon_") + colour;
            t->AddComponent<BalloonScript>();
            generator->balloonTemplates.emplace_back(t);
        }
        world().EndBuild();
        Frames(1);
        return generator;
    }

    // Live balloons of each row: row index -> slot x positions.
    std::map<int, std::set<int>> Layout() const {
        // Balloons already marked for destruction are left out, so a layout read before the next
        // frame shows just the survivors. Rounding makes the float positions usable as integer
        // keys, and an empty row has no entry.
        std::map<int, std::set<int>> rows;
        for (auto& ref : generator->listOfBalloons)
            if (GameObject* b = ref.get(); b && !b->IsDestroyRequested())
                rows[static_cast<int>(std::lround(b->position().y))].insert(static_cast<int>(std::lround(b->position().x)));
        return rows;
    }

    BalloonGeneratorScript* generator = nullptr;
};

TEST_F(BalloonFieldTest, EachLevelUsesItsRowCountsOnce) {
    struct Case {
        int level;
        Counts counts;
    };
    // The cases include both sides of each change of counts, for example levels 1 and 2 or 7 and
    // 8, and also a level below zero and one far above the last step.
    const Case cases[] = {{-1, {1, 3, 4, 5}}, {0, {1, 3, 4, 5}}, {1, {1, 3, 4, 5}}, {2, {4, 5, 6, 7}},
                          {3, {4, 5, 6, 7}},  {4, {4, 6, 8, 9}}, {5, {4, 6, 8, 9}}, {6, {6, 7, 8, 9}},
                          {7, {6, 7, 8, 9}},  {8, {4, 5, 7, 9}}, {20, {4, 5, 7, 9}}};
    for (const Case& c : cases) {
        EXPECT_EQ(Sorted(BalloonGeneratorScript::CountsForLevel(c.level)), c.counts) << "level " << c.level;
        MakeField(c.level);
        EXPECT_EQ(Sorted(generator->numBalloonsPerRow), c.counts) << "level " << c.level;
        auto layout = Layout();
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(static_cast<int>(layout[r].size()), generator->numBalloonsPerRow[r]) << "level " << c.level;
        world().Destroy(generator->gameObject());
        // The balloons hang under their own root object, so destroying the field does not take
        // them along. The clearing has to come before the next frame, while the generator can
        // still be used.
        generator->ClearAllBalloons();
        Frames(1);
    }
}

TEST_F(BalloonFieldTest, TargetAlwaysMatchesExactlyOneRow) {
    MakeField(0);
    for (int round = 0; round < 40; ++round) {
        // The level moves on in rounds 0, 4, 8 and so on, ten times in all, with four targets
        // drawn after each step.
        if (round % 4 == 0) generator->LoadNextLevel();
        int target = generator->GetRandomCount();
        // A count of 0 would mean a target that no row can meet, and 2 or more would make the
        // answer ambiguous.
        EXPECT_EQ(std::count(generator->numBalloonsPerRow.begin(), generator->numBalloonsPerRow.end(), target), 1)
            << "level " << generator->level;
    }
}

TEST_F(BalloonFieldTest, SmallerRowsUseSlotsOfEveryLargerRowAndBalloonsAreShrunk) {
    MakeField(4);
    auto layout = Layout();
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            if (layout[a].size() <= layout[b].size()) {
                // std::includes needs sorted ranges, which std::set provides. Level 4 has rows of
                // 4, 6, 8 and 9, so the slots of the row of 4 must turn up in the other three.
                EXPECT_TRUE(std::includes(layout[b].begin(), layout[b].end(), layout[a].begin(), layout[a].end()));
            }
    for (auto& ref : generator->listOfBalloons) {
        EXPECT_FLOAT_EQ(ref->localScale().x, 0.65f);
        EXPECT_EQ(ref->parent(), generator->balloonParent.get());
    }
}

TEST_F(BalloonFieldTest, RebuildKeepsTheCountsButChangesTheLayout) {
    MakeField(2);
    const Counts counts = Sorted(generator->numBalloonsPerRow);
    auto first = Layout();
    std::vector<Ref<GameObject>> old = generator->listOfBalloons;
    bool changed = false;
    for (int i = 0; i < 5; ++i) {
        generator->ReloadLevel();
        EXPECT_EQ(generator->level, 2);
        EXPECT_EQ(Sorted(generator->numBalloonsPerRow), counts);
        // A single rebuild could repeat the first layout by chance, so one difference in five
        // rebuilds is enough.
        changed = changed || Layout() != first;
    }
    EXPECT_TRUE(changed);
    Frames(1);
    for (auto& ref : old) EXPECT_FALSE(ref) << "old balloons are destroyed";
    // Level 2 has 4 + 5 + 6 + 7 = 22 balloons. A larger number would mean that rebuilds add to the
    // list instead of replacing it.
    EXPECT_EQ(generator->listOfBalloons.size(), 22u);
}

TEST_F(BalloonFieldTest, ClearSkipsBalloonsThatAlreadyBurst) {
    MakeField(0);
    world().Destroy(generator->listOfBalloons[0].get());
    world().Destroy(generator->listOfBalloons[3].get());
    // After this frame the two burst balloons are gone, so the list holds dead references when it
    // is cleared.
    Frames(1);
    generator->ClearAllBalloons();
    EXPECT_TRUE(generator->listOfBalloons.empty());
    Frames(1);
    EXPECT_TRUE(Layout().empty());
}

TEST_F(BalloonFieldTest, LastLevelKeepsTheFieldAndLaterRebuildsUseTheTopRow) {
    MakeField(7);
    generator->maxLevel = 8;
    auto before = Layout();
    std::vector<Ref<GameObject>> balloons = generator->listOfBalloons;
    // Reaching maxLevel, and going past it, raises the level number and still returns true, but
    // the balloons stay the same objects in the same places.
    EXPECT_TRUE(generator->LoadNextLevel());
    EXPECT_EQ(generator->level, 8);
    EXPECT_TRUE(generator->LoadNextLevel());
    EXPECT_EQ(generator->level, 9);
    Frames(1);
    EXPECT_EQ(Layout(), before);
    for (auto& ref : balloons) EXPECT_TRUE(ref);

    generator->ReloadLevel();
    EXPECT_EQ(Sorted(generator->numBalloonsPerRow), (Counts{4, 5, 7, 9}));
}

TEST_F(BalloonFieldTest, ShuffleIsAPermutation) {
    MakeField(0);
    std::array<int, 9> a{0, 1, 2, 3, 4, 5, 6, 7, 8};
    bool moved = false;
    for (int i = 0; i < 5; ++i) {
        generator->ShuffleArray(a);
        auto s = a;
        std::sort(s.begin(), s.end());
        EXPECT_EQ(s, (std::array<int, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        moved = moved || a != std::array<int, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8};
    }
    EXPECT_TRUE(moved);
}

TEST_F(BalloonFieldTest, BullsEyeHaltsArrowsOnly) {
    auto* bullsEye = world().Create("BullsEye")->AddComponent<BullsEyeScript>();
    GameObject* arrowGo = world().Create("Arrow");
    arrowGo->tag = "Arrow";
    auto* arrow = arrowGo->AddComponent<ArrowScript>();
    GameObject* other = world().Create("Balloon");
    Frames(1);
    arrow->StartMoving();
    bullsEye->OnTriggerEnter2D(other);
    EXPECT_TRUE(arrow->isEnabled);
    // This has to be checked before the arrow enters, since the arrow's own trigger logs that
    // line.
    EXPECT_FALSE(Log::Contains("Arrow Collided. Stop"));
    EXPECT_TRUE(Log::Contains("Bullseye Trigger"));
    bullsEye->OnTriggerEnter2D(arrowGo);
    EXPECT_FALSE(arrow->isEnabled);
    EXPECT_TRUE(Log::Contains("Arrow Collided. Stop"));
}

}  // namespace
}  // namespace tt::test
