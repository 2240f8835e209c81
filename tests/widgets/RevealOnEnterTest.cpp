// The trigger area that reveals objects once.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "widgets/RevealOnEnter.h"

namespace tt::test {
namespace {

class RevealOnEnterTest : public EngineFixture {};

// Drops three bodies into a trigger area: one with another tag, then two with the watched one. The
// wrong tag must not use up the single reveal, and the third body must find it spent.
TEST_F(RevealOnEnterTest, OnlyTheFirstEntryOfTheWatchedTagReveals) {
    GameObject* area = world().Create("Area");
    auto* box = area->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {2, 2};
    GameObject* bud = world().Create("Bud");
    GameObject* bloom = world().Create("Bloom");
    bloom->SetActive(false);
    auto* reveal = area->AddComponent<RevealOnEnter>();
    reveal->otherTag = "Car";
    reveal->reveal.emplace_back(bloom);
    reveal->conceal.emplace_back(bud);
    int calls = 0;
    reveal->onReveal.push_back(Action::Free("Count", [&] { ++calls; }));

    // A body starts at height 3 and falls into the area, whose top edge is at 1; the wait gives it
    // time to get there before the caller checks.
    auto drop = [&](const char* tag) {
        GameObject* thing = world().Create(tag);
        thing->tag = tag;
        thing->SetPosition({0, 3, 0});
        thing->AddComponent<Rigidbody2D>();
        thing->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
        Wait(1.5);
    };
    drop("Ball");
    EXPECT_FALSE(bloom->activeSelf());
    EXPECT_EQ(calls, 0);
    drop("Car");
    EXPECT_TRUE(bloom->activeSelf());
    EXPECT_FALSE(bud->activeSelf());
    EXPECT_EQ(calls, 1);
    // Shown again by hand, so a second reveal would be noticed by its hiding this object.
    bud->SetActive(true);
    drop("Car");
    EXPECT_TRUE(bud->activeSelf()) << "once only";
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tt::test
