/*
 * Checks the navigation values the game manager keeps (current scene, previous scene and game id)
 * against the scene that is really showing. A change asked of the manager stays pending until a
 * frame runs, so the tests run frames before they look at the active scene. Empty stub scenes
 * stand in for activities. The last test looks up category names instead.
 */
#include <gtest/gtest.h>

#include "app/CategoryManager.h"
#include "app/ShellFixture.h"

namespace tt::test {
namespace {

class NavigationTest : public ShellFixture {
protected:
    // Bound when the fixture is constructed, before SetUp resets the manager, so that reset has to
    // keep the same object alive.
    GameManager& gm = GameManager::Instance();
};

TEST_F(NavigationTest, BackBeforeAnyActivityGoesToTheMenu) {
    EXPECT_EQ(gm.currentSceneName(), "");
    EXPECT_EQ(gm.PrevSceneName, "menuscreen");
    EXPECT_EQ(GameManager::currentGameID, 0);
    // Starts from a scene other than the menu, so arriving there proves that a change took place.
    Load(Stub("navtest_elsewhere"));
    gm.GotoPreviousScene();
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "menuscreen");
}

// The road menu -> carousel -> activity -> back -> menu -> carousel, checked against the
// navigation values at every step.
TEST_F(NavigationTest, ValuesOverOneRoundTrip) {
    const std::string activity = Stub("navtest_activity");
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* current;
        const char* prev;
        int gameId;
    };
    // The first step loads the menu without the manager, so the current name stays empty. Going
    // back or restarting leaves PrevSceneName as it was, which is why both names are the carousel
    // after the step back.
    const Step steps[] = {
        {"menu opened", [&] { Load("menuscreen"); }, "", "menuscreen", 0},
        {"carousel from the menu", [&] { gm.GotoScene("activityselectscreen"); }, "activityselectscreen", "menuscreen", 0},
        {"activity 1 started",
         [&] {
             GameManager::currentGameID = 1;
             // Has to come before GotoScene: the current name is still the carousel here, and
             // afterwards it would be the activity, so back would lead to the activity itself.
             gm.SetPreviousScreenToCurrentScene();
             gm.GotoScene(activity);
         },
         "navtest_activity", "activityselectscreen", 1},
        {"restart", [&] { gm.ReloadCurrentScene(); }, "navtest_activity", "activityselectscreen", 1},
        {"restart again", [&] { gm.ReloadCurrentScene(); }, "navtest_activity", "activityselectscreen", 1},
        {"back to the carousel", [&] { gm.GotoPreviousScene(); }, "activityselectscreen", "activityselectscreen", 1},
        {"carousel left for the menu", [&] { gm.GotoScene("menuscreen"); }, "menuscreen", "activityselectscreen", 1},
    };
    for (const Step& s : steps) {
        s.act();
        Frames(2);
        EXPECT_EQ(gm.currentSceneName(), s.current) << s.what;
        EXPECT_EQ(gm.PrevSceneName, s.prev) << s.what;
        EXPECT_EQ(GameManager::currentGameID, s.gameId) << s.what;
        // The first step expects an empty name while the menu is showing, so the two can be
        // compared only from the second step on.
        if (*s.current) {
            EXPECT_EQ(SceneManager::activeSceneName(), s.current) << s.what;
        }
    }
}

TEST_F(NavigationTest, AnUnknownSceneIsNotRememberedAsCurrent) {
    Load(Stub("navtest_here"));
    // Goes to the scene already showing, this time through the manager, because Load alone does
    // not record the name.
    gm.GotoScene("navtest_here");
    Frames(1);
    gm.GotoScene("no_such_scene");
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "navtest_here");
    EXPECT_EQ(gm.currentSceneName(), "navtest_here");
    gm.ReloadCurrentScene();
    // No frame has run since the restart, so the load is still waiting.
    EXPECT_TRUE(SceneManager::HasPendingLoad()) << "restart still reloads the scene that is showing";
}

TEST_F(NavigationTest, RestartOfAnActivityOpenedDirectlyReloadsTheActiveScene) {
    int builds = 0;
    // The builder holds a reference to a local variable, so this scene must not be built after the
    // test returns.
    SceneManager::Register("navtest_direct", [&] { ++builds; });
    Load("navtest_direct");
    gm.ReloadCurrentScene();
    Frames(1);
    // One build from Load and one from the restart, although the manager never recorded a current
    // name.
    EXPECT_EQ(builds, 2);
}

TEST_F(NavigationTest, ExitGameQuits) {
    gm.ExitGame();
    EXPECT_TRUE(SceneManager::QuitRequested());
}

TEST_F(NavigationTest, CategoryNamesExistForTheFirstThreeCategoriesOnly) {
    using C = CategoryManager;
    // An id without a name, a negative one and a very large one all have to give an empty string.
    const struct {
        int id;
        const char* name;
    } cases[] = {{C::eCat_Addition, "Addition"},      {C::eCat_Substraction, "Substraction"},
                 {C::eCat_Multiplication, "Multiplication"}, {C::eCat_Division, ""},
                 {C::eCat_Fraction, ""},              {-1, ""},
                 {1 << 30, ""}};
    for (const auto& c : cases) EXPECT_EQ(C::Instance().GetCategoryName(c.id), c.name) << c.id;
    EXPECT_TRUE(Log::Contains("warning: no category name for category id 3"));
    EXPECT_EQ(C::Instance().selectedClass, C::eClass_all);
    EXPECT_EQ(C::eAddition_Max, 1);
}

}  // namespace
}  // namespace tt::test
