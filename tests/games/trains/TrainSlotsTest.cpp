// A train's slot bookkeeping on its own: set-up, take, restore and add keep the shown slots a
// front run, and `blankWagonId` the first free slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "games/trains/TrainScript.h"
#include "games/trains/WagonScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace tt::test {
namespace {

// Exercises one train at a time in a bare engine world, with no scene or manager, so slot errors
// show up by themselves. MakeTrain builds the train with five child wagons, and Shown draws the
// slots as a string, front first. The tests then call the set-up, take, restore and add methods
// directly, in the order a drag would, and compare string, free slot and count after each step.
class TrainSlotsTest : public EngineFixture {
protected:
    // A five-slot train without a manager, awake.
    TrainScript* MakeTrain() {
        GameObject* go = world().Create("Train");
        auto* train = go->AddComponent<TrainScript>();
        for (int i = 0; i < 5; ++i) {
            GameObject* w = world().Create("Wagon" + std::to_string(i), go);
            // Each slot sits 1.5 units behind the one before, so positions differ and the arrow
            // can be checked against one slot.
            w->SetLocalPosition({-1.5f * i, 0, 0});
            w->AddComponent<SpriteRenderer>();
            w->AddComponent<BoxCollider2D>();
            auto* wagon = w->AddComponent<WagonScript>();
            wagon->wagonSprites = {"look0", "look1", "look2"};
            wagon->wagonID = i;
            train->wagons.emplace_back(wagon);
        }
        train->arrowHighlight = world().Create("Arrow", go);
        // Lets the new scripts wake before a test touches them.
        Frames(1);
        return train;
    }
    static std::string Shown(const TrainScript* t) {
        std::string s;
        for (const auto& w : t->wagons) s += w->gameObject()->activeSelf() ? '#' : '.';
        return s;
    }
};

TEST_F(TrainSlotsTest, SetUpTakeRestoreAndAddKeepAFrontRun) {
    enum Op { Take, Restore, Add };
    struct Step {
        Op op;
        const char* shown;
        int blank;
    };
    struct Case {
        const char* what;
        int setUp;
        const char* shownAfterSetUp;
        int blankAfterSetUp;
        std::vector<Step> steps;
    };
    // A full train has two forms of `blankWagonId`: -1 straight from set-up, and 5, one past the
    // last slot, once a restore or add has filled it. Code that asks whether a train is full must
    // accept both. Taking from an empty train and adding to a full one leave everything as it was.
    const Case cases[] = {
        {"partial: take then restore", 2, "##...", 2, {{Take, "#....", 1}, {Restore, "##...", 2}}},
        {"full: take then restore", 5, "#####", -1, {{Take, "####.", 4}, {Restore, "#####", 5}}},
        {"more than the slots", 7, "#####", -1, {{Add, "#####", -1}}},
        {"empty: nothing to take", 0, ".....", 0, {{Take, ".....", 0}, {Add, "#....", 1}}},
        {"partial: add up to full, then no more", 3, "###..", 3, {{Add, "####.", 4}, {Add, "#####", 5}, {Add, "#####", 5}}},
        {"take twice, add once", 4, "####.", 4, {{Take, "###..", 3}, {Take, "##...", 2}, {Add, "###..", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrainScript* t = MakeTrain();
        t->SetNumberOfWagons(c.setUp);
        EXPECT_EQ(Shown(t), c.shownAfterSetUp);
        EXPECT_EQ(t->blankWagonId, c.blankAfterSetUp);
        for (const Step& s : c.steps) {
            if (s.op == Take) t->TakeWagonFromThisTrain();
            if (s.op == Restore) t->RestoreWagon();
            if (s.op == Add) t->AddNewWagon(1);
            EXPECT_EQ(Shown(t), s.shown);
            EXPECT_EQ(t->blankWagonId, s.blank);
            // For "....." find_last_of returns npos, and adding 1 wraps it to 0, so the empty
            // train needs no case of its own.
            EXPECT_EQ(t->GetNumberOfWagons(), static_cast<int>(std::string(s.shown).find_last_of('#') + 1));
        }
        // Clears the train away before the next case builds objects with the same names.
        world().Destroy(t->gameObject());
        Frames(1);
    }
}

TEST_F(TrainSlotsTest, TakeLeavesFromTheBackAndMarksTheEmptiedSlot) {
    TrainScript* t = MakeTrain();
    t->SetNumberOfWagons(3);
    t->TakeWagonFromThisTrain();
    // Three wagons fill slots 0 to 2, so the one taken is slot 2, which is also the new first free
    // slot.
    EXPECT_EQ(t->takenWagonID, 2);
    EXPECT_TRUE(Log::Contains("blankWagonId On Taking:2"));
    EXPECT_TRUE(t->arrowHighlight->activeSelf());
    EXPECT_EQ(t->arrowHighlight->position(), t->wagons[2]->gameObject()->position());
}

TEST_F(TrainSlotsTest, AnAddedWagonShowsTheGivenLookAndLogsItsSlot) {
    TrainScript* t = MakeTrain();
    t->trainID = 2;
    t->SetNumberOfWagons(1);
    t->AddNewWagon(2);
    EXPECT_TRUE(Log::Contains("Add new Wagon on Train 2"));
    EXPECT_TRUE(Log::Contains("Wagon 1 Activated"));
    EXPECT_EQ(t->wagons[1]->wagonSpriteID, 2);
    EXPECT_EQ(t->wagons[1]->gameObject()->GetComponent<SpriteRenderer>()->sprite, "look2");

    // A slot that never was awake before it is shown keeps the look it is given.
    TrainScript* fresh = MakeTrain();
    // Slot 4 is handed over to a new object below, so its old wagon is put out of sight.
    fresh->wagons[4]->gameObject()->SetActive(false);
    GameObject* never = world().Create("Late", fresh->gameObject());
    // Switched off before the script is added, so the script does not wake until AddNewWagon shows
    // it.
    never->SetActive(false);
    never->AddComponent<SpriteRenderer>();
    auto* late = never->AddComponent<WagonScript>();
    late->wagonSprites = {"look0", "look1", "look2"};
    fresh->wagons[4] = late;
    // Four wagons leave slot 4 as the first free one, which makes the late wagon the next to be
    // shown.
    fresh->SetNumberOfWagons(4);
    fresh->AddNewWagon(1);
    // Gives the late wake-up time to run; it must not put another look over the one just given.
    Frames(2);
    EXPECT_EQ(never->GetComponent<SpriteRenderer>()->sprite, "look1");
}

TEST_F(TrainSlotsTest, CollidersSwitchTogetherAndAWagonWithoutOneIsFine) {
    TrainScript* t = MakeTrain();
    t->DisableBoxColliders();
    for (const auto& w : t->wagons) EXPECT_FALSE(w->boxCollider->enabled);
    t->EnableBoxColliders();
    for (const auto& w : t->wagons) EXPECT_TRUE(w->boxCollider->enabled);
    GameObject* bare = world().Create("Bare");
    auto* wagon = bare->AddComponent<WagonScript>();
    // The wagon looks for its collider as it wakes; here there is none, and the reference stays
    // null.
    Frames(1);
    wagon->SetEnableCollider(false);  // nothing to switch
    EXPECT_EQ(wagon->boxCollider.get(), nullptr);
}

}  // namespace
}  // namespace tt::test
