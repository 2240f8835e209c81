// The play corner: the toy box on the menu, the three games it opens, and the way back from
// each to where the child came from.
#include <gtest/gtest.h>

#include "app/PlayCornerManager.h"
#include "app/ShellFixture.h"
#include "platform/ui/RectTransform.h"

namespace tt::test {
namespace {

class PlayCornerTest : public ShellFixture {
protected:
    // Runs one automation line and puts its error text into the failure message.
    void Expect(const std::string& line) {
        auto r = automation->ExecuteLine(line);
        EXPECT_TRUE(r.ok) << line << ": " << r.error;
    }
    // The object, its RectTransform and its bounds must all exist, since none of the three is
    // checked before use.
    Rect BoundsOf(const std::string& name) {
        return *world().FindAny(name)->GetComponent<RectTransform>()->Bounds();
    }
    // The comparisons are strict, so rectangles that only touch do not overlap: with one ending at
    // x = 80 and the next starting there, 80 < 80 is false.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
    void OpenCorner() {
        Load("menuscreen");
        Run("tap ToyBoxButton");
        Frames(2);
        // A failed ASSERT leaves only this function, and the calling test carries on.
        ASSERT_EQ(SceneManager::activeSceneName(), PlayCornerManager::kSceneName);
    }
};

TEST_F(PlayCornerTest, TheToyBoxIsBigAndLeavesEveryMenuButtonFree) {
    Load("menuscreen");
    Run("tap SettingsButton");  // the settings panel open, as it may be
    const Rect box = BoundsOf("ToyBoxButton");
    EXPECT_GE(box.max.x - box.min.x, 80);
    EXPECT_GE(box.max.y - box.min.y, 80);
    for (const char* other : {"PlayButton", "RateButton", "InfoButton", "SettingsButton", "SettingsPanel"})
        EXPECT_FALSE(Overlap(box, BoundsOf(other))) << other;
}

TEST_F(PlayCornerTest, EachGameOpensFromTheCornerAndItsBackReturnsThere) {
    struct Case {
        const char* card;
        const char* scene;
        const char* back;  // how the child leaves the game
    };
    OpenCorner();
    Expect("expect speech \"What shall we play? Tap a picture!\"");
    // The ice cream game comes twice, once left by the back key and once by its button, so both
    // ways out of the same game are tried.
    for (Case c : {Case{"BrickSumButton", "bricksum", "tap BackButton"}, Case{"IcecreamButton", "icecream", "key back"},
                   Case{"ToyCarButton", "toycar", "tap BackButton"}, Case{"IcecreamButton", "icecream", "tap BackButton"}}) {
        SCOPED_TRACE(c.card);
        Run(std::string("tap ") + c.card);
        Frames(2);
        EXPECT_EQ(SceneManager::activeSceneName(), c.scene);
        // The corner has to be recorded as the previous scene, because the game's way back depends
        // on it.
        EXPECT_EQ(GameManager::Instance().PrevSceneName, PlayCornerManager::kSceneName);
        Wait(0.5);
        Run(c.back);
        Frames(2);
        EXPECT_EQ(SceneManager::activeSceneName(), PlayCornerManager::kSceneName);
    }
    // After four trips into games, back from the corner must still lead to the menu and not to the
    // last game.
    Run("key back");
    Frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "menuscreen");
}

// The corner leaves its own name behind as the previous scene. An activity started from the
// carousel has to replace it, or back would lead to the toy corner.
TEST_F(PlayCornerTest, AfterTheCornerTheCarouselsActivitiesStillReturnToTheCarousel) {
    OpenCorner();
    Run("tap IcecreamButton");
    Frames(2);
    Run("tap BackButton");
    Frames(2);
    Run("tap BackButton");  // the corner's: to the menu
    Frames(2);
    ASSERT_EQ(SceneManager::activeSceneName(), "menuscreen");
    Run("tap PlayButton");
    Frames(2);
    ASSERT_EQ(SceneManager::activeSceneName(), "activityselectscreen");
    // The menu and the carousel both have a button of this name; the scene check above makes sure
    // that this tap lands on the carousel's.
    Run("tap PlayButton");
    Frames(2);
    ASSERT_EQ(SceneManager::activeSceneName(), "archery");
    Run("key back");
    Frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "activityselectscreen");
}

}  // namespace
}  // namespace tt::test
