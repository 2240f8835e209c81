// The scene's layout keeps every round winnable: each row is on the archer's ride, an arrow
// at a row's height touches that row's balloons only, and nothing stops an arrow before the
// bounds area.
#include <gtest/gtest.h>

#include "ArcheryFixture.h"
#include "games/archery/ArrowPlayerScript.h"
#include "games/archery/ArrowScript.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"

namespace tt::test {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

class ArcheryLayoutTest : public ArcheryFixture {
protected:
    void SetUp() override {
        ArcheryFixture::SetUp();
        m = LoadArchery();
        Wait(8.5);  // the first shot is offered
        ASSERT_TRUE(m->arrowReadyToRelease);
    }
    // Where the resting arrow's box would sweep at archer height y, up to the bounds area.
    Rect ArrowPath(float y) {
        Rect box = *m->activeArrow->gameObject()->GetComponent<BoxCollider2D>()->Bounds();
        const float dy = y - m->ArrowPlayer->gameObject()->position().y;
        Rect bounds = *world().FindAny("BoundsArea")->GetComponent<Collider2D>()->Bounds();
        return {{box.min.x, box.min.y + dy}, {bounds.min.x, box.max.y + dy}};
    }
    ArrowGameManager* m = nullptr;
};

TEST_F(ArcheryLayoutTest, EveryRowIsOnTheRideAndAnArrowThereTouchesOnlyThatRow) {
    const Vec2 limits = m->ArrowPlayer->yMoveLimits;
    BalloonGeneratorScript* g = Generator();
    for (size_t r = 0; r < g->BalloonRows.size(); ++r) {
        const float y = g->BalloonRows[r]->position().y;
        EXPECT_GE(y, limits.x);
        EXPECT_LE(y, limits.y);
        const Rect path = ArrowPath(y);
        for (size_t other = 0; other < g->BalloonRows.size(); ++other)
            for (GameObject* slot : g->BalloonRows[other]->Children()) {
                // A balloon's box as the first template would place it in this slot.
                GameObject* probe = world().Instantiate(g->balloonTemplates[0].get(), slot->position(), slot->rotation());
                probe->SetLocalScale({0.65f, 0.65f, 0.65f});
                Rect box = *probe->GetComponent<Collider2D>()->Bounds();
                EXPECT_EQ(Overlap(path, box), other == r) << "row " << r << ", slot of row " << other;
                world().Destroy(probe);
            }
    }
}

TEST_F(ArcheryLayoutTest, BullsEyeIsOutOfEveryArrowPath) {
    const Vec2 limits = m->ArrowPlayer->yMoveLimits;
    Rect bullsEye = *world().FindAny("BullsEye")->GetComponent<Collider2D>()->Bounds();
    for (float y = limits.x; y <= limits.y + 1e-3f; y += 0.05f) EXPECT_FALSE(Overlap(ArrowPath(y), bullsEye)) << y;
}

TEST_F(ArcheryLayoutTest, RestingArrowTouchesNothingUntilShot) {
    auto* box = m->activeArrow->gameObject()->GetComponent<Collider2D>();
    EXPECT_FALSE(box->enabled);
    Run("tap ShootButton");
    EXPECT_TRUE(box->enabled);
}

TEST_F(ArcheryLayoutTest, BullsEyeInTheWayHaltsTheArrowAndTheRoundWaits) {
    GameObject* bullsEye = world().FindAny("BullsEye");
    const float y = m->ArrowPlayer->gameObject()->position().y;
    bullsEye->SetPosition({-2.5f, y, 0});
    Frames(1);
    ArrowScript* arrow = m->activeArrow.get();
    Run("tap ShootButton");
    Wait(1);
    EXPECT_TRUE(Log::Contains("Arrow Collided. Stop"));
    EXPECT_FALSE(arrow->isEnabled);
    const float x = arrow->gameObject()->position().x;
    EXPECT_LT(x, -2);
    Wait(3);
    EXPECT_EQ(m->numRounds, 0);
    EXPECT_EQ(m->activeArrow.get(), arrow);
    EXPECT_FLOAT_EQ(arrow->gameObject()->position().x, x);
}

}  // namespace
}  // namespace tt::test
