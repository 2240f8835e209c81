// The pop-in on show and the trigger area that reveals objects once.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "widgets/ParticleEmitter2D.h"
#include "widgets/PopOnShow.h"
#include "widgets/RevealOnEnter.h"

namespace tt::test {
namespace {

class ShowAndRevealTest : public EngineFixture {};

// Showing the badge sets its x and y scale to 0 at once, starts the burst, and grows the badge
// back to the scale it was built with, here 2. The second pass proves that this resting scale is
// not lost along the way.
TEST_F(ShowAndRevealTest, EachShowPopsInFromNothingToTheRestingScale) {
    // Within the build bracket the badge gets its burst and is hidden again, so its first show is
    // the one in the loop below.
    world().BeginBuild();
    GameObject* badge = world().Create("Badge");
    badge->SetLocalScale({2, 2, 1});
    auto* pop = badge->AddComponent<PopOnShow>();
    // The burst sits on an object of its own, so hiding the badge does not hide it too.
    pop->burst = world().Create("Burst")->AddComponent<ParticleEmitter2D>();
    pop->burst->isLoop = false;
    badge->SetActive(false);
    world().EndBuild();
    Frames(1);
    EXPECT_FALSE(pop->burst->isEmitting) << "nothing pops while hidden";

    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        badge->SetActive(true);
        EXPECT_EQ(badge->localScale(), Vec3(0, 0, 1));
        EXPECT_TRUE(pop->burst->isEmitting);
        Wait(0.2);
        EXPECT_GT(badge->localScale().x, 0.5f);
        Wait(0.3);
        EXPECT_NEAR(badge->localScale().x, 2, 1e-4);
        EXPECT_NEAR(badge->localScale().y, 2, 1e-4);
        badge->SetActive(false);
        // Without this pause the next pass could take the old burst for a new one.
        Wait(2);  // the burst is over
    }
}

// The Ball must leave the reveal unspent, the first Car spends it, and the second Car changes
// nothing.
TEST_F(ShowAndRevealTest, OnlyTheFirstEntryOfTheWatchedTagReveals) {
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

    // The body is made at y = 3, clear of the area's 2 x 2 box around the origin, and falls in
    // during the wait.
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
    bud->SetActive(true);
    drop("Car");
    EXPECT_TRUE(bud->activeSelf()) << "once only";
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tt::test
