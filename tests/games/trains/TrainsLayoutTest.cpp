// The scene's layout suits small fingers: wagons and go buttons are big enough and apart, and
// a dragged wagon is never over two trains at once.
#include <gtest/gtest.h>

#include "TrainsFixture.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/RectTransform.h"

namespace tt::test {
namespace {

// Measures the loaded scene in design units, the units of the buttons, after turning the
// colliders' world boxes into them. SetUp fills all the trains, so every slot is shown and
// measured, even those a normal round leaves empty. Sizes are held against one minimum, and
// spacing is checked by overlap or by the gap between drop areas.
constexpr float kMinTarget = 80;  // UI units

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons: boxes that only share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class TrainsLayoutTest : public TrainsFixture {
protected:
    void SetUp() override {
        TrainsFixture::SetUp();
        LoadTrains();
        ASSERT_TRUE(WaitForPlay());
        for (int i = 0; i < 3; ++i) {
            Train(i)->blankWagonId = -1;
            Train(i)->SetNumberOfWagons(5);
        }
        Frames(1);
    }
    // A world rectangle in design units.
    static Rect Design(const Rect& world) {
        const Camera* cam = Camera::main();
        // The corners are converted one by one, so min stays below max only while the view neither
        // turns nor flips an axis.
        return {cam->WorldToDesign(world.min), cam->WorldToDesign(world.max)};
    }
    static Rect BoxOf(GameObject* go) { return Design(*go->GetComponent<Collider2D>()->Bounds()); }
    Rect Button(int i) { return *world().FindAny("GoButton" + std::to_string(i))->GetComponent<RectTransform>()->Bounds(); }
};

TEST_F(TrainsLayoutTest, WagonsAndGoButtonsAreBigEnoughAndApart) {
    for (int i = 0; i < 3; ++i) {
        const Rect button = Button(i);
        EXPECT_GE(button.Size().x, kMinTarget);
        EXPECT_GE(button.Size().y, kMinTarget);
        for (int j = i + 1; j < 3; ++j) EXPECT_FALSE(Overlap(button, Button(j))) << i << " and " << j;
        for (const auto& w : Train(i)->wagons) {
            const Rect box = BoxOf(w->gameObject());
            EXPECT_GE(box.Size().x, kMinTarget) << w->gameObject()->Path();
            EXPECT_GE(box.Size().y, kMinTarget) << w->gameObject()->Path();
            // Every button is tried, not just the train's own, as a wagon could also reach into a
            // neighbour's.
            for (int j = 0; j < 3; ++j) EXPECT_FALSE(Overlap(box, Button(j))) << w->gameObject()->Path();
        }
    }
}

TEST_F(TrainsLayoutTest, TheDraggedWagonFitsBetweenTwoTrains) {
    const float wagonHeight = BoxOf(m->dragWagon.get()).Size().y;
    for (int i = 0; i + 1 < 3; ++i) {
        const Rect upper = BoxOf(Train(i)->gameObject()), lower = BoxOf(Train(i + 1)->gameObject());
        // The gap runs from the bottom of the upper drop area to the top of the lower one. If it
        // is 100 and the wagon 90 high, the wagon cannot touch both.
        EXPECT_GT(upper.min.y - lower.max.y, wagonHeight) << "trains " << i << " and " << i + 1;
    }
}

}  // namespace
}  // namespace tt::test
