/*
 * Loads the widget corner scene, plays with its props through scripted taps, drags and keys, and
 * reads the outcome from the counters and positions. SetUp runs two frames after loading, so the
 * counters already show their starting values when a test begins. Objects are found by name and
 * looked up again after inputs that may remove or replace them, because an old pointer could then
 * be dangling.
 */
#include "EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/dev/WidgetCorner.h"
#include "widgets/NumberScript.h"
#include "widgets/ParticleEmitter2D.h"
#include "widgets/ThreeDigitNumber.h"
#include "widgets/TwoDigitNumber.h"

namespace tt::test {
namespace {

class WidgetCornerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Register("widgets", WidgetCorner::BuildScene);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes
        // looking for props in a scene that did not load.
        ASSERT_TRUE(SceneManager::LoadNow("widgets"));
        Frames(2);
    }
    template <class T>
    T* On(const char* name) {
        // Gives null both for a missing object and for one without the component, which is why
        // callers assert the result before using it.
        GameObject* go = world().Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static Vec2 Screen(Vec3 world) { return Camera::main()->WorldToScreenPoint(world); }
};

TEST_F(WidgetCornerTest, TappingPropsCountsBurstsAndPops) {
    auto* taps = On<TwoDigitNumber>("StarTapsNumber");
    auto* jumps = On<ThreeDigitNumber>("KidJumpsNumber");
    ASSERT_TRUE(taps && jumps);
    EXPECT_EQ(taps->Value(), 7);
    EXPECT_EQ(jumps->Value(), 98) << "set after the display woke at 0";

    Run("tap BurstStar");
    EXPECT_EQ(taps->Value(), 8);
    EXPECT_TRUE(On<ParticleEmitter2D>("StarBurst")->isEmitting);
    Run("tap JumpingKid");
    // The pause separates the jumps. Both must count, 98 + 2 = 100, which also brings the third
    // digit into use.
    Run("wait 1");
    Run("tap JumpingKid");
    EXPECT_EQ(jumps->Value(), 100);

    // The path picks the digit under this plate, as the bare name Digit could match another one.
    auto* left = On<NumberScript>("WidgetCorner/BalloonsLeftNumber/Digit");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Value(), 3);
    Run("tap Balloon2");
    Run("wait 0.5");
    EXPECT_EQ(world().Find("Balloon2"), nullptr) << "its burst ended by removing it";
    EXPECT_EQ(left->Value(), 2);
    Run("tap Heart1");
    // No wait here, unlike for the balloon: the heart must be gone as soon as the tap is done.
    EXPECT_EQ(world().Find("Heart1"), nullptr);
}

TEST_F(WidgetCornerTest, DigitsSitCentredOnTheirPlatesAndTheCloudsInsideTheCorner) {
    for (const char* plate : {"BalloonsLeftNumber", "StarTapsNumber", "KidJumpsNumber"}) {
        GameObject* go = world().Find(plate);
        ASSERT_TRUE(go) << plate;
        // The limits start reversed, so the first visible digit sets both. Hidden digits are left
        // out because they would pull the middle to one side: the 7 on a two-digit plate has to be
        // centred alone.
        float left = 1e9f, right = -1e9f;
        for (GameObject* digit : go->Children())
            if (digit->activeSelf())
                if (auto b = digit->GetComponent<SpriteRenderer>()->Bounds()) {
                    left = std::min(left, b->min.x);
                    right = std::max(right, b->max.x);
                }
        EXPECT_NEAR((left + right) / 2, go->position().x, 0.02f) << plate;
    }
    for (const char* cloud : {"Cloud1", "Cloud2"})
        EXPECT_LT(world().Find(cloud)->GetComponent<SpriteRenderer>()->Bounds()->max.y, 4.5f) << cloud;
}

TEST_F(WidgetCornerTest, TheBlockDragsOnlyFromAPressOnItAndSpacePutsItBack) {
    GameObject* block = world().Find("DragBlock");
    ASSERT_TRUE(block);
    const Vec3 home = block->position();

    Run("tap BurstStar");  // a press elsewhere leaves the block alone
    EXPECT_EQ(block->position(), home);

    Run("drag DragBlock to Heart1 over 0.5");
    block = world().Find("DragBlock");
    // Only x is compared; the block need not reach the heart's height.
    EXPECT_NEAR(block->position().x, world().Find("Heart1")->position().x, 1e-3);
    Run("tap BurstStar");
    EXPECT_NE(block->position(), home) << "no longer held";

    Run("key space");
    // Looked up afresh, since the key may have put a new object in the place of the old block.
    GameObject* back = world().Find("DragBlock");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->position(), home);
}

}  // namespace
}  // namespace tt::test
