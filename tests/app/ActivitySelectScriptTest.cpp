/*
 * Drives the activity carousel as a player would, through taps, swipes, strokes and the back key,
 * and checks the panels, arrows, Play button, sounds, speech and scene changes that follow. A test
 * that needs star records writes them to Settings first and then calls Enter, which goes through
 * the menu to the carousel. Positions are compared with named place objects in the scene, so the
 * layout can move without changing the tests. Many waits are 1.3 seconds, the time after which a
 * step has settled and Play is live again.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ActivitySelectScript.h"
#include "app/AdBannerController.h"
#include "app/MenuSectionPanelScript.h"
#include "app/ShellFixture.h"
#include "services/ads/AdBannerView.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/anim/SceneTween.h"
#include "platform/audio/Voice.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace tt::test {
namespace {

// Indexed by panel number, which is also the activity id kept in GameManager::currentGameID.
const char* const kTitles[] = {"Balloon Pop", "Train Count", "Apple Picking", "Food Van", "Apple Jump"};

class ActivitySelectScriptTest : public ShellFixture {
protected:
    // Writes numstars0, numstars1 and so on, in list order. Records not in the list keep their
    // earlier value.
    void SetRecords(std::initializer_list<int> stars) {
        int i = 0;
        for (int s : stars) Settings::SetInt("numstars" + std::to_string(i++), s);
    }
    // Through the menu, as a child gets there, so the ad object exists.
    void Enter() {
        Load("menuscreen");
        GameManager::Instance().GotoScene("activityselectscreen");
        // The frames let the scene change finish before its name is checked.
        Frames(2);
        ASSERT_EQ(SceneManager::activeSceneName(), "activityselectscreen");
    }
    // Looked up anew on every call, so no test holds on to a carousel from a scene that has been
    // left.
    ActivitySelectScript* Carousel() { return world().Find("ActivitySelect")->GetComponent<ActivitySelectScript>(); }
    MenuSectionPanelScript* Panel(int i) { return Carousel()->gameThumbPanels[i].get(); }
    Vec2 PanelAt(int i) { return Panel(i)->panelRect->anchoredPosition; }
    Vec2 PlaceOf(const char* name) { return world().Find(name)->GetComponent<RectTransform>()->anchoredPosition; }
    bool Interactable(const char* button) { return world().Find(button)->GetComponent<Button>()->interactable; }
    std::string Title() { return Carousel()->levelTitleText->text; }
    std::string StarText() { return Carousel()->StarScoreText->text; }
    int EffectsOf(const std::string& clip) {
        int n = 0;
        // The comparison adds 1 for each effect source whose clip has this name, so two
        // overlapping swooshes count as 2.
        for (AudioSource* s : Effects()) n += ClipName(s) == clip;
        return n;
    }
    // The centred card with its two neighbours peeking in, every other card off screen.
    void ExpectTrueNeighbours(int centre) {
        for (int i = 0; i < 5; ++i) {
            const int d = i - centre;
            // With centre 2, panels 0 to 4 belong at FarLeft, Left, Center, Right and FarRight.
            // With centre 0, panels 2, 3 and 4 share the FarRight place.
            const char* place = d < -1 ? "FarLeftPlace" : d == -1 ? "LeftPlace" : d == 0 ? "CenterPlace"
                              : d == 1 ? "RightPlace" : "FarRightPlace";
            EXPECT_NEAR(PanelAt(i).x, PlaceOf(place).x, 0.01f) << "centre " << centre << ", panel " << i;
            EXPECT_NEAR(PanelAt(i).y, PlaceOf(place).y, 0.01f) << "centre " << centre << ", panel " << i;
        }
    }
    // A finger stroke in screen pixels over `seconds`.
    void Stroke(float fromX, float toX, double seconds) {
        // The x values are design units at a height of 360; they are converted here, so distances
        // mean the same at any screen size.
        Vec2 a = Screen::DesignToScreen({fromX, 360}), b = Screen::DesignToScreen({toX, 360});
        Input::PointerDown(a);
        Frames(1);
        // One move per frame at 60 frames a second: a stroke of 1.0 s makes 60 moves. Even a
        // stroke of no duration gets one move, so the finger reaches its end point before it
        // lifts.
        int frames = std::max(1, static_cast<int>(seconds * 60));
        for (int i = 1; i <= frames; ++i) {
            Input::PointerMove(Lerp(a, b, static_cast<float>(i) / frames));
            Frames(1);
        }
        Input::PointerUp(b);
        Frames(1);
    }
};

TEST_F(ActivitySelectScriptTest, AFreshInstallShowsNoStarsAndLocksTheLaterActivities) {
    Enter();
    EXPECT_EQ(StarText(), "0/25");
    EXPECT_FALSE(world().FindAny("MoreButton")->activeSelf());
    // The locks open at 3, 6 and 10 stars in total; the first two panels need none.
    const struct {
        bool locked;
        const char* text;
    } panels[] = {{false, ""}, {false, ""}, {true, "Collect 3"}, {true, "Collect 6"}, {true, "Collect 10"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Panel(i)->isLocked, panels[i].locked) << i;
        EXPECT_EQ(Panel(i)->lockedPanel->activeSelf(), panels[i].locked) << i;
        if (panels[i].locked) {
            EXPECT_EQ(Panel(i)->unlockStarText->text, panels[i].text);
        }
        // The lock message must be logged for locked panels and be absent for the open ones.
        EXPECT_EQ(Log::Contains("Lock the Level" + std::to_string(i)), panels[i].locked) << i;
    }
    EXPECT_TRUE(Log::Contains("GameManager.Instance.currentGameID0"));
    EXPECT_EQ(GameManager::Instance().currentSceneName(), "activityselectscreen");
    EXPECT_EQ(Title(), "Balloon Pop");
    EXPECT_FALSE(Interactable("PrevButton"));
    EXPECT_TRUE(Interactable("NextButton"));
    EXPECT_EQ(PanelAt(0), PlaceOf("CenterPlace"));
    EXPECT_EQ(PanelAt(1), PlaceOf("RightPlace")) << "the card peeking in is the true neighbour";
    for (int i = 2; i < 5; ++i) EXPECT_EQ(PanelAt(i), PlaceOf("FarRightPlace"));
}

TEST_F(ActivitySelectScriptTest, RecordsDecideTheTotalTheLocksAndTheMoreButton) {
    // Panels from firstLocked upwards must be locked. A total of 5 passes the 3 needed by panel 2
    // but not the 6 of panel 3, so firstLocked is 3. The pair of 6 and 7 pins the point at which
    // the More button appears. In the last case -40 counts 0 and the two large values 5 each; the
    // resulting 10 is exactly what panel 4 needs.
    const struct {
        std::initializer_list<int> records;
        const char* text;
        bool more;
        int firstLocked;  // 5: none
    } cases[] = {
        {{3, 2, 0, 0, 0}, "5/25", false, 3},
        {{3, 3, 0, 0, 0}, "6/25", false, 4},
        {{3, 3, 1, 0, 0}, "7/25", true, 4},
        {{5, 5, 5, 5, 5}, "25/25", true, 5},
        {{2, 0, 0, 0, 0}, "2/25", false, 2},
        // odd values from a hand-edited file count 0..5 each
        {{-40, 2147483647, 999, 0, 0}, "10/25", true, 5},
    };
    for (const auto& c : cases) {
        // Each case writes all five records, so nothing is left over from the case before.
        SetRecords(c.records);
        Enter();
        EXPECT_EQ(StarText(), c.text);
        EXPECT_EQ(world().FindAny("MoreButton")->activeSelf(), c.more) << c.text;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Panel(i)->isLocked, i >= c.firstLocked) << c.text << " panel " << i;
    }
}

TEST_F(ActivitySelectScriptTest, ADamagedSettingsFileStillOpensTheCarousel) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    auto dir = std::filesystem::temp_directory_path() / ("tt_carousel_damaged_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Binary mode writes the bytes unchanged. The lines cover bytes that are no text, a doubled
    // equals sign, a missing key, the lowest 32-bit integer and an exponent.
    std::ofstream(dir / "settings.ini", std::ios::binary)
        << "numstars0=4\nnumstars1=\xff\xfe junk\nnumstars2==3\n=5\nnumstars3=-2147483648\nnumstars4=1e9\n";
    Settings::Open(dir.string());
    Enter();
    // Only "numstars0=4" reads as a number; the rest count as no stars.
    EXPECT_EQ(StarText(), "4/25");
    // Four stars pass the 3 that panel 2 asks for but not the 6 of panel 3.
    EXPECT_FALSE(Panel(2)->isLocked);
    EXPECT_TRUE(Panel(3)->isLocked);
    // Settings let go of the directory before it is deleted, and later tests start without these
    // records.
    Settings::Reset();
    std::filesystem::remove_all(dir);
}

// Goes from panel 0 to 4 and back. The title, the index and the arrows change at the tap itself,
// while the cards arrive and Play wakes later, hence the checks on both sides of each wait.
TEST_F(ActivitySelectScriptTest, ArrowsStepThroughEveryPanelAndStopAtTheEnds) {
    Enter();
    for (int i = 1; i < 5; ++i) {
        Run("tap NextButton");
        EXPECT_EQ(Carousel()->currentGameThumb, i);
        EXPECT_EQ(Title(), kTitles[i]);
        EXPECT_FALSE(Interactable("PlayButton")) << "Play waits while the cards move";
        EXPECT_TRUE(Interactable("PrevButton"));
        EXPECT_EQ(Interactable("NextButton"), i < 4);
        Wait(1.3);
        EXPECT_TRUE(Interactable("PlayButton"));
        ExpectTrueNeighbours(i);
    }
    EXPECT_EQ(EffectsOf("swoosh"), 0) << "earlier step sounds are gone";
    // Called directly because the Next button is disabled on the last panel; the method itself has
    // to refuse the step too. The count of 0 just before makes a stray swoosh visible.
    Carousel()->ShowNextThumb();
    EXPECT_EQ(Carousel()->currentGameThumb, 4);
    EXPECT_EQ(EffectsOf("swoosh"), 0) << "no step, no sound";

    for (int i = 3; i >= 0; --i) {
        Run("tap PrevButton");
        EXPECT_EQ(Title(), kTitles[i]);
        EXPECT_TRUE(Interactable("NextButton"));
        EXPECT_EQ(Interactable("PrevButton"), i > 0);
        Wait(1.3);
        ExpectTrueNeighbours(i);
    }
    Carousel()->ShowPrevThumb();
    EXPECT_EQ(Carousel()->currentGameThumb, 0);
}

// A second step during the first one's wait must not push Play's return back. The steps come at 0
// and 0.5 s: at 1.2 s Play is still off and at 1.3 s it is on, though the second step is then just
// 0.8 s old.
TEST_F(ActivitySelectScriptTest, PlayWakesUpOnTheFirstChangesTimer) {
    Enter();
    Carousel()->ShowNextThumb();
    EXPECT_EQ(EffectsOf("swoosh"), 1);
    Wait(0.5);
    Carousel()->ShowNextThumb();
    Wait(0.7);
    EXPECT_FALSE(Interactable("PlayButton"));
    Wait(0.1);  // 1.3 s after the first change
    EXPECT_TRUE(Interactable("PlayButton"));
    // Brings the second step to 1.3 s of age, by which time its cards must have landed.
    Wait(0.5);
    ExpectTrueNeighbours(2);  // the later move of each card wins
    // The same overlap in the other direction: two steps 0.3 s apart lead from panel 2 to panel 0.
    Carousel()->ShowPrevThumb();
    Wait(0.3);
    Carousel()->ShowPrevThumb();
    Wait(1.1);
    ExpectTrueNeighbours(0);
}

TEST_F(ActivitySelectScriptTest, OneSwipeStepsOnePanel) {
    Enter();
    Run("swipe left");
    EXPECT_EQ(Carousel()->currentGameThumb, 1);
    EXPECT_EQ(CountLines("Left-swipe"), 1);
    Wait(0.3);
    // Two swipes with no wait between them must both count, from panel 1 to panel 3, so moving
    // cards do not block a swipe.
    Run("swipe left");
    Run("swipe left");
    EXPECT_EQ(Carousel()->currentGameThumb, 3);
    Run("swipe right");
    EXPECT_EQ(Carousel()->currentGameThumb, 2);
    EXPECT_EQ(CountLines("Right-swipe"), 1);
}

TEST_F(ActivitySelectScriptTest, SlowShortAndOutwardStrokesDoNotStep) {
    Enter();
    // The stroke covers 150 units evenly in a second, so about 75 of them lie in the first half
    // second.
    Stroke(700, 550, 1.0);  // too slow: under 100 units in the first half second
    EXPECT_EQ(Carousel()->currentGameThumb, 0);
    // Quick enough, but 60 units in all.
    Stroke(700, 640, 0.1);  // too short
    EXPECT_EQ(Carousel()->currentGameThumb, 0);
    EXPECT_FALSE(Log::Contains("Left-swipe"));
    // 520 units in 0.15 s is recognised and logged as a swipe; it has no effect because panel 0
    // has nothing before it.
    Stroke(380, 900, 0.15);  // towards the missing neighbour
    EXPECT_TRUE(Log::Contains("Right-swipe"));
    EXPECT_EQ(Carousel()->currentGameThumb, 0);
    EXPECT_EQ(EffectsOf("swoosh"), 0);
}

// With no records, panel 2 lacks its three stars. Play must then leave the scene, the current game
// and the previous scene name as they were.
TEST_F(ActivitySelectScriptTest, PlayOnALockedPanelOnlyShakesTheLock) {
    Enter();
    Carousel()->ShowNextThumb();
    Carousel()->ShowNextThumb();
    // Play ignores taps until the step has settled, so without this wait the tap would prove
    // nothing about the lock.
    Wait(1.3);
    Run("tap PlayButton");
    EXPECT_TRUE(Log::Contains("Activity Locked"));
    EXPECT_TRUE(SceneTween::Find(Panel(2)->lockIcon.get(), "shake")->IsPlaying());
    EXPECT_EQ(EffectsOf("lock_shake"), 1) << "the lock's rattle, not the wrong-answer sound";
    EXPECT_EQ(EffectsOf("wrong"), 0);
    // A scene change set off by the tap would show up within these frames.
    Frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "activityselectscreen");
    EXPECT_EQ(GameManager::currentGameID, 0);
    EXPECT_EQ(GameManager::Instance().PrevSceneName, "menuscreen");
    Wait(1);
    EXPECT_FLOAT_EQ(Panel(2)->lockIcon->localRotation(), 0.0f) << "the shake settles back";
}

TEST_F(ActivitySelectScriptTest, SaysEachCentredActivityAndWhatALockedOneNeeds) {
    Enter();
    // The small margin puts the check just after the first name is due.
    Wait(ActivitySelectScript::kFirstNameDelay + 0.05);
    EXPECT_EQ(Voice::Speaking(), "Balloon Pop");
    Run("tap NextButton");
    EXPECT_EQ(Voice::Speaking(), "Train Count") << "a new card cuts the name before";
    Run("swipe left");
    EXPECT_EQ(Voice::Speaking(), "Apple Picking");
    Wait(1.3);
    Run("tap PlayButton");
    // The number is spoken as a word, whereas the panel shows it as a digit in "Collect 3".
    EXPECT_EQ(Voice::Speaking(), "Collect three stars to open this game");
}

// Start an activity, come back: the carousel opens on it with the others on either side.
TEST_F(ActivitySelectScriptTest, ReturningFromAnActivityCentresIt) {
    // Ten stars open all five panels, the last of which needs exactly ten.
    SetRecords({5, 5, 0, 0, 0});
    for (int id : {1, 3, 4}) {
        Enter();
        const std::string stub = Stub("carouseltest_activity" + std::to_string(id));
        Carousel()->sceneNames[id] = stub;
        // Starts from the panel the carousel opened on, as the activity of the round before is
        // still remembered: the second round opens on 1 and takes two steps to 3.
        for (int i = Carousel()->currentGameThumb; i < id; ++i) Carousel()->ShowNextThumb();
        Wait(1.3);
        // Fetched before leaving, and still used in the activity scene because the ad object
        // survives scene loads.
        AdBannerController* ads = AdBannerController::Find();
        Run("tap PlayButton");
        EXPECT_EQ(SceneManager::activeSceneName(), stub);
        EXPECT_EQ(GameManager::currentGameID, id);
        EXPECT_EQ(GameManager::Instance().PrevSceneName, "activityselectscreen");
        EXPECT_TRUE(ads->bannerView.value->IsHidden()) << "no banner while playing";

        GameManager::Instance().GotoPreviousScene();
        Frames(2);
        EXPECT_TRUE(Log::Contains("GameManager.Instance.currentGameID" + std::to_string(id)));
        EXPECT_EQ(Carousel()->currentGameThumb, id);
        EXPECT_EQ(Title(), kTitles[id]);
        ExpectTrueNeighbours(id);
        EXPECT_TRUE(Interactable("PrevButton"));
        EXPECT_EQ(Interactable("NextButton"), id < 4);
        // Back must lead to the menu, not into the activity just left, although that was the scene
        // before this one.
        Run("key back");
        EXPECT_EQ(SceneManager::activeSceneName(), "menuscreen");
    }
}

TEST_F(ActivitySelectScriptTest, AnActivityThatIsNotBuiltKeepsTheCarouselAsItWas) {
    Enter();
    // Panel 1 needs no stars, so Play gets past the lock and fails at the scene name.
    Carousel()->sceneNames[1] = "carouseltest_missing";
    AdBannerController* ads = AdBannerController::Find();
    Carousel()->ShowNextThumb();
    Wait(1.3);
    Run("tap PlayButton");
    Frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "activityselectscreen");
    EXPECT_TRUE(Log::Contains(
        "error: activity 1 (scene \"carouseltest_missing\") is not available; staying on the carousel"));
    // The banner and both scene names must be as they were before the tap; the chosen activity id
    // is the one thing that stays changed.
    EXPECT_FALSE(ads->bannerView.value->IsHidden());
    EXPECT_EQ(GameManager::Instance().PrevSceneName, "menuscreen");
    EXPECT_EQ(GameManager::Instance().currentSceneName(), "activityselectscreen");
    EXPECT_EQ(GameManager::currentGameID, 1) << "still remembered as the child's choice";
    EXPECT_TRUE(Interactable("PlayButton"));
}

TEST_F(ActivitySelectScriptTest, BackKeyLeavesForTheMenuEvenWhileCardsMove) {
    Enter();
    Carousel()->ShowNextThumb();
    // Ten frames are about a sixth of a second, well inside the move.
    Frames(10);
    Run("key back");
    EXPECT_EQ(SceneManager::activeSceneName(), "menuscreen");
    EXPECT_EQ(GameManager::Instance().currentSceneName(), "menuscreen");
}

TEST_F(ActivitySelectScriptTest, MoreButtonOpensTheFeedbackFormThroughTheGateAndNothingMovesBehindIt) {
    // Seven stars in total, the fewest in these tests with which the More button shows.
    SetRecords({4, 3, 0, 0, 0});
    Enter();
    Run("tap MoreButton");
    // The tap alone must not open the link; the gate stands in between.
    EXPECT_FALSE(Log::Contains("would open https://tallytown.example/feedback"));
    Run("swipe left");
    Run("key back");
    EXPECT_EQ(SceneManager::activeSceneName(), "activityselectscreen") << "the back key closed the gate only";
    EXPECT_EQ(Carousel()->currentGameThumb, 0) << "no swipe behind the gate";
    Run("tap MoreButton");
    PassGate();
    EXPECT_TRUE(Log::Contains("would open https://tallytown.example/feedback"));
}

TEST_F(ActivitySelectScriptTest, ALastActivityWithoutAPanelOpensOnTheFirst) {
    // The panels run from 0 to 4, so 7 has none. It is set before Enter because the carousel picks
    // its opening panel from it.
    GameManager::currentGameID = 7;
    Enter();
    EXPECT_EQ(Carousel()->currentGameThumb, 0);
    EXPECT_EQ(PanelAt(0), PlaceOf("CenterPlace"));
    EXPECT_EQ(Title(), "Balloon Pop");
}

}  // namespace
}  // namespace tt::test
