// The pieces on the board: cluster labels, growing in, the tap and the dropping apples, the
// basket's counting and its timer, falling apples on the ground and the apple bush.
#include <gtest/gtest.h>

#include "ApplesFixture.h"
#include "app/GameOverScreenScript.h"
#include "games/apples/AppleGroupScript.h"
#include "games/apples/FallAppleScript.h"
#include "platform/anim/Tweens.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/NumberScript.h"

namespace tt::test {
namespace {

class TreeAndBasketTest : public ApplesFixture {
protected:
    void SetUp() override {
        ApplesFixture::SetUp();
        m = LoadApples();
        ASSERT_NE(m, nullptr);
        Wait(kGrownIn);
    }
    // A plain dynamic box let go above a point.
    GameObject* DropBox(Vec2 at) {
        GameObject* box = world().Create("Parcel");
        box->SetPosition({at.x, at.y, 0});
        box->AddComponent<Rigidbody2D>();
        box->AddComponent<BoxCollider2D>()->size = {0.4f, 0.4f};
        return box;
    }
    CollectAppleGameManager* m = nullptr;
};

TEST_F(TreeAndBasketTest, LabelShowsTheTensDigitOnlyAboveNineAndThePictureMatchesTheCount) {
    struct Case {
        int count;
        bool tens;
        int left, right;
        const char* sprite;
    };
    AppleOnTreeScript* c = Clusters().front();
    for (Case k : {Case{8, false, 0, 8, "apples/cluster_8"}, Case{12, true, 1, 2, "apples/cluster_8"},
                   Case{3, false, 0, 3, "apples/cluster_3"}, Case{10, true, 1, 0, "apples/cluster_3"}}) {
        SCOPED_TRACE(k.count);
        c->SetCount(k.count);
        EXPECT_EQ(c->numOfApples, k.count);
        EXPECT_EQ(c->leftDigit->gameObject()->activeSelf(), k.tens);
        EXPECT_EQ(c->leftDigit->Value(), k.left);
        EXPECT_EQ(c->rightDigit->Value(), k.right);
        EXPECT_EQ(c->rightDigit->gameObject()->GetComponent<SpriteRenderer>()->sprite, "ui/digit_" + std::to_string(k.right));
        EXPECT_EQ(c->sprRdr->sprite, k.sprite) << "no picture above eight: the last one stays";
    }
}

TEST_F(TreeAndBasketTest, AClusterGrowsInToItsSizeAfterItsDelay) {
    AppleOnTreeScript* c = Clusters().front();
    c->ScaleUp(0.4f);
    EXPECT_EQ(c->gameObject()->localScale(), Vec3(0, 0, 0));
    Wait(0.35);
    EXPECT_EQ(c->gameObject()->localScale(), Vec3(0, 0, 0));
    Wait(0.6);
    const float midway = c->gameObject()->localScale().x;
    EXPECT_GT(midway, 0.1f);
    EXPECT_LT(midway, 0.83f);
    Wait(0.65);
    EXPECT_NEAR(c->gameObject()->localScale().x, 0.83f, 1e-4);
    EXPECT_NEAR(c->gameObject()->localScale().y, 0.83f, 1e-4);
}

// A cluster of n drops an apple every 0.15 s, shrinks to nothing meanwhile, goes at
// (n + 1) x 0.15 s and reports once; a second tap changes nothing.
TEST_F(TreeAndBasketTest, ATappedClusterDropsItsApplesOnceOneByOne) {
    const int n = Sizes().front();
    AppleOnTreeScript* c = Cluster(n);
    const Ref<GameObject> go = c->gameObject();
    TapCluster(n);
    EXPECT_TRUE(c->isGeneratingApples);
    const double tapped = GameTime::time() - 1.0 / 60;  // the press was the frame before the release
    TapCluster(n);
    std::vector<double> drops;
    int created = 0;
    float lastScale = go->localScale().x;
    while (go && !go->IsDestroyRequested() && GameTime::time() - tapped < 3) {
        Frames(1);
        if (!go) break;
        EXPECT_LE(go->localScale().x, lastScale + 1e-6f) << "it only shrinks";
        lastScale = go->localScale().x;
        if (c->numAppleCreated > created) {
            created = c->numAppleCreated;
            drops.push_back(GameTime::time() - tapped);
        }
    }
    ASSERT_EQ(drops.size(), static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) EXPECT_NEAR(drops[i], (i + 1) * 0.15, 0.02) << "apple " << i;
    EXPECT_NEAR(GameTime::time() - tapped, (n + 1) * 0.15, 0.02) << "removed one interval after the last apple";
    EXPECT_EQ(lastScale, 0.f);
    EXPECT_EQ(m->numApplesOnTreeUsed, 1);
    EXPECT_EQ(FallingApples(), n);
}

TEST_F(TreeAndBasketTest, AClusterTappedWhileGrowingInShrinksWithoutGrowingBack) {
    AppleOnTreeScript* c = Cluster(Sizes().front());
    c->ScaleUp(0);
    Wait(0.5);
    float last = c->gameObject()->localScale().x;
    ASSERT_GT(last, 0.2f);
    Run("tap " + c->gameObject()->name);
    for (int i = 0; i < 30 && !c->gameObject()->IsDestroyRequested(); ++i) {
        Frames(1);
        EXPECT_LE(c->gameObject()->localScale().x, last + 1e-6f);
        last = c->gameObject()->localScale().x;
    }
}

// The game-over panel covers the tree; a press on it, or on a button, is not a cluster tap.
TEST_F(TreeAndBasketTest, PressesOnTheScreensButtonsAndPanelsLeaveTheTreeAlone) {
    m->gameOverScreen->ShowGameoverscreen(0, 0);
    for (AppleOnTreeScript* c : Clusters()) Run("tap-world " + std::to_string(c->gameObject()->position().x) + " " +
                                                std::to_string(c->gameObject()->position().y));
    for (AppleOnTreeScript* c : Clusters()) EXPECT_FALSE(c->isGeneratingApples) << c->gameObject()->name;
}

TEST_F(TreeAndBasketTest, TheBasketCountsWhateverFallsInOnceAndHoldsIt) {
    const Vec3 mouth = Basket()->gameObject()->position();
    GameObject* parcel = DropBox({mouth.x + 1, mouth.y + 2});
    ASSERT_TRUE(WaitUntil([&] { return Basket()->numOfApplesCollected == 1; }, 2));
    EXPECT_TRUE(Log::Contains("Something inside basket"));
    EXPECT_EQ(TextOf("CollectedCountText"), "1");
    EXPECT_EQ(parcel->parent(), m->CollectedApplesGroup.get());

    // Thrown up out of the basket, it falls back in: still one thing caught.
    parcel->GetComponent<Rigidbody2D>()->SetVelocity({0, 8});
    Wait(2.5);
    EXPECT_EQ(parcel->parent(), m->CollectedApplesGroup.get());
    EXPECT_LT(parcel->position().y, mouth.y + 1);
    EXPECT_EQ(Basket()->numOfApplesCollected, 1);
}

TEST_F(TreeAndBasketTest, AnAppleThatMissesTheBasketGoesOnTheGroundUncounted) {
    GameObject* apple = world().Instantiate(Clusters().front()->FallAppleTemplate.get(), {6, 2, 0});
    const Ref<GameObject> ref = apple;
    Wait(2);
    EXPECT_FALSE(ref) << "gone when it reached the ground";
    EXPECT_EQ(Basket()->numOfApplesCollected, 0);
    EXPECT_EQ(TextOf("CollectedCountText"), "0");

    // Landing on anything else, such as the basket's floor, it stays.
    const int n = Sizes().front();
    TapCluster(n);
    Wait(3);
    EXPECT_EQ(FallingApples(), n);
    EXPECT_EQ(TextOf("CollectedCountText"), std::to_string(n));
}

class BasketTimerTest : public TreeAndBasketTest {
protected:
    void Catch(int n) {
        for (int i = 0; i < n; ++i) Basket()->OnTriggerEnter2D(world().Create("Thing"));
    }
};

TEST_F(BasketTimerTest, CatchesASecondApartOrCloserAreJudgedTogether) {
    m->TargetValue(6);
    Catch(3);
    Wait(0.9);
    Catch(2);
    Wait(0.9);
    EXPECT_FALSE(m->isAnswerStatusShowing);
    Catch(1);
    Wait(0.95);
    EXPECT_FALSE(m->isAnswerStatusShowing);
    Wait(0.1);
    EXPECT_TRUE(Active("CorrectSymbol"));
    EXPECT_EQ(Basket()->numOfApplesCollected, 0);
    EXPECT_EQ(Basket()->checkDelayTimer, -1);
}

TEST_F(BasketTimerTest, TheCountAgainstTheTargetDecidesWhenTheTimerRunsOut) {
    struct Case {
        int caught;
        const char* shown;  // "" for no verdict yet
    };
    for (Case c : {Case{5, ""}, Case{6, "CorrectSymbol"}, Case{7, "WrongSymbol"}}) {
        m = LoadApples();
        m->TargetValue(6);
        Catch(c.caught);
        Wait(1.1);
        SCOPED_TRACE(c.caught);
        EXPECT_EQ(m->isAnswerStatusShowing, *c.shown != 0);
        if (*c.shown) {
            EXPECT_TRUE(Active(c.shown));
        }
        EXPECT_EQ(Basket()->numOfApplesCollected, *c.shown ? 0 : c.caught);
    }
}

// Sixteen frames of 1/16 s make the second exactly: the check must not wait for a
// seventeenth that never brings the timer below zero.
TEST_F(BasketTimerTest, ATimerThatRunsOutToExactlyZeroStillAsks) {
    m->TargetValue(2);
    Catch(2);
    for (int i = 0; i < 16; ++i) {
        engine->Frame(1.0 / 16);
        Input::BeginFrame();
    }
    EXPECT_TRUE(Active("CorrectSymbol"));
    EXPECT_EQ(Basket()->checkDelayTimer, -1);
}

TEST_F(TreeAndBasketTest, TheBushLetsGoOfItsApplesOnceAndTheyStayOutOfTheCount) {
    GameObject* bush = world().Find("AppleBush");
    auto* group = bush->GetComponent<AppleGroupScript>();
    ASSERT_EQ(group->apples.size(), 3u);
    const Vec3 before = group->apples[0]->position();
    Run("tap-world 0 -4.5");  // the grass, not the bush
    Wait(1);
    EXPECT_EQ(group->apples[0]->position(), before);

    // A tap on one of its apples is a tap on the bush: the apples are out of the taps' layers.
    Run("tap-world " + std::to_string(before.x) + " " + std::to_string(before.y));
    for (const Ref<GameObject>& a : group->apples)
        EXPECT_EQ(a->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Dynamic);
    Wait(2);
    for (const Ref<GameObject>& a : group->apples) EXPECT_LT(a->position().y, before.y - 0.3f);
    EXPECT_EQ(Basket()->numOfApplesCollected, 0);
    Run("tap AppleBush");
    Wait(1);
    EXPECT_EQ(TextOf("CollectedCountText"), "0");
}

TEST_F(TreeAndBasketTest, AGroupCountAboveItsApplesLetsGoOfWhatItHas) {
    auto* group = world().Find("AppleBush")->GetComponent<AppleGroupScript>();
    group->NumOfApples(9);
    Run("tap AppleBush");
    for (const Ref<GameObject>& a : group->apples)
        EXPECT_EQ(a->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Dynamic);
}

}  // namespace
}  // namespace tt::test
