// Round rules of the archery scene: timing of the draw and the shot, judging, levels, the
// celebrating child, the game end with its record, and the panel's buttons.
#include <gtest/gtest.h>

#include <set>

#include "ArcheryFixture.h"
#include "app/AdBannerController.h"
#include "app/GameOverPanel.h"
#include "games/archery/ArrowPlayerScript.h"
#include "games/archery/ArrowScript.h"
#include "services/ads/AdBannerView.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/core/GameTime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "widgets/PointingHand.h"

namespace tt::test {
namespace {

// Checks the manager's round rules, mostly without flying an arrow: FinishRound reports the
// balloon hits and then the arrow's exit straight to the manager, which judges the round on the
// exit. WaitForShot gates each round, since a report is meant for an arrow that is drawn and still
// on the bow. The pointer m belongs to the loaded scene and has to be fetched again after every
// load.
class ArcheryRoundsTest : public ArcheryFixture {
protected:
    void SetUp() override {
        ArcheryFixture::SetUp();
        m = LoadArchery();
        ASSERT_NE(m, nullptr);
    }
    bool WaitForShot() {
        // The ready flag alone is not enough: there must also be an arrow, and it must not have
        // been shot yet. The limit leaves room for the board's showing and the four-second draw.
        return WaitUntil([&] { return m->arrowReadyToRelease && m->activeArrow && !m->activeArrow->IsLeftBow(); }, 15);
    }
    // Ends the current round as if the arrow had burst `hits` balloons.
    void FinishRound(int hits) {
        ASSERT_TRUE(WaitForShot());
        // Hits go first, because the exit report compares the count with the target and closes the
        // round.
        for (int i = 0; i < hits; ++i) m->OnBalloonHit();
        m->OnArrowOutOfArea();
    }
    void PlayRound(bool correct) {
        // FinishRound waits as well, but its argument is worked out before the call. Without this
        // wait it could be taken from the previous round's target.
        ASSERT_TRUE(WaitForShot());
        // One too many is wrong for whatever target the board shows.
        FinishRound(correct ? m->targetBalloonCount : m->targetBalloonCount + 1);
    }
    std::string Info() { return m->infotext->text; }

    ArrowGameManager* m = nullptr;
};

TEST_F(ArcheryRoundsTest, ShotIsOfferedFourSecondsAfterTheBoardIsBackAndPullSoundsOnce) {
    EXPECT_TRUE(m->isTargetCountShowing);
    EXPECT_GE(m->targetBalloonCount, 1);
    EXPECT_EQ(world().FindAny("TargetText")->GetComponent<Text>()->text, std::to_string(m->targetBalloonCount));
    for (const char* hidden : {"ShootButton", "ShootLine", "ReadyToShootText", "InfoText", "KidJump"})
        EXPECT_FALSE(Active(hidden)) << hidden;

    Wait(3.8);  // the board is still out: no draw, no countdown
    EXPECT_TRUE(m->isTargetCountShowing);
    EXPECT_FLOAT_EQ(m->arrowReleaseCountDown, 4);
    EXPECT_FALSE(m->activeArrow->IsPulling());
    ASSERT_TRUE(WaitUntil([&] { return !m->isTargetCountShowing; }, 0.5));
    // The four seconds are measured from here, not from the scene's start, because the countdown
    // stands still while the board is out.
    const double boardHome = GameTime::time();

    // Each pull-sound source that appears counts as one play.
    int pullSounds = 0;
    std::set<const AudioSource*> lastFrame;
    auto notePullSounds = [&] {
        std::set<const AudioSource*> now;
        for (const Ref<AudioSource>& s : SoundManager::GetInstance()->sfxSources)
            if (s && s->clip == m->ArrowPullSFX) now.insert(s.get());
        for (const AudioSource* s : now) pullSounds += lastFrame.count(s) ? 0 : 1;
        // Keeping only the last frame's sources lets one that stops and plays again count twice,
        // so a repeated sound would be noticed.
        lastFrame = now;
    };
    // The sounds are sampled inside the wait's condition; looking only after the wait would miss
    // one that had already ended.
    ASSERT_TRUE(WaitUntil([&] {
        notePullSounds();
        return m->arrowReadyToRelease;
    }, 5));
    EXPECT_NEAR(GameTime::time() - boardHome, 4.0, 0.05);
    EXPECT_EQ(pullSounds, 1);
    EXPECT_TRUE(m->activeArrow->isPulledMaximum);
    for (const char* shown : {"ShootButton", "ShootLine", "ReadyToShootText"}) EXPECT_TRUE(Active(shown)) << shown;
    // By the time the shot is offered the countdown is back at its full value for the next round.
    EXPECT_FLOAT_EQ(m->arrowReleaseCountDown, 4);
    EXPECT_FALSE(m->isArrowPullingActive);
}

TEST_F(ArcheryRoundsTest, ShootPressBeforeTheOfferOnlyHidesTheButton) {
    // The board is home after about four seconds and the draw takes four more, so five seconds
    // falls inside the draw.
    Wait(5);  // drawing
    m->ReleaseTheArrow();
    EXPECT_FALSE(m->activeArrow->IsLeftBow());
    EXPECT_TRUE(m->ArrowPlayer->isEnabled);
    EXPECT_TRUE(m->PlayerUpBtn->interactable);
    EXPECT_FALSE(Active("ShootButton"));

    // The early press must not cost the round: the offer still comes and brings the button back.
    ASSERT_TRUE(WaitForShot());
    Run("tap ShootButton");
    EXPECT_TRUE(m->activeArrow->IsLeftBow());
    EXPECT_FALSE(m->ArrowPlayer->isEnabled);
    EXPECT_FALSE(m->PlayerUpBtn->interactable);
    EXPECT_FALSE(m->PlayerDownBtn->interactable);
    for (const char* hidden : {"ShootButton", "ShootLine", "ReadyToShootText"}) EXPECT_FALSE(Active(hidden)) << hidden;
}

TEST_F(ArcheryRoundsTest, OnlyTheExactCountIsCorrectAndAWrongRoundRebuildsTheSameLevel) {
    struct Case {
        int extraHits;  // added to the target; -target bursts none
        bool correct;
    };
    // For a target of 3 these are 3, 2, 4 and 0 hits. The target is at least 1, so bursting
    // nothing is never correct.
    for (Case c : {Case{0, true}, Case{-1, false}, Case{1, false}, Case{-100, false}}) {
        m = LoadArchery();
        ASSERT_TRUE(WaitForShot());
        const int hits = std::max(0, m->targetBalloonCount + c.extraHits);
        // A copy, because the rebuild changes the generator's own list and the old balloons have
        // to be checked afterwards.
        const std::vector<Ref<GameObject>> field = Generator()->listOfBalloons;
        FinishRound(hits);
        SCOPED_TRACE("hits " + std::to_string(hits) + " for target " + std::to_string(m->targetBalloonCount));
        EXPECT_TRUE(Active("InfoText"));
        EXPECT_EQ(Info(), c.correct ? "Correct" : "Wrong");
        EXPECT_EQ(m->score, c.correct ? 1 : 0);
        EXPECT_EQ(m->isGameRestart, !c.correct);
        EXPECT_EQ(m->numRounds, 1);
        EXPECT_EQ(m->activeArrow.get(), nullptr);
        EXPECT_FALSE(m->arrowReadyToRelease);

        // The finished round leaves no active arrow, so a new one marks the start of the next
        // round.
        ASSERT_TRUE(WaitUntil([&] { return m->activeArrow.get() != nullptr; }, 4));
        EXPECT_EQ(Generator()->level, c.correct ? 1 : 0);
        EXPECT_FALSE(m->isGameRestart);
        EXPECT_EQ(m->numBalloonsHit, 0);
        EXPECT_FALSE(Active("InfoText"));
        EXPECT_TRUE(m->isTargetCountShowing);
        // Destruction is requested first and carried out later, so the old balloons get a frame to
        // go.
        Frames(1);
        for (const Ref<GameObject>& old : field) EXPECT_FALSE(old) << "a new field is built either way";
    }
}

TEST_F(ArcheryRoundsTest, ASecondOutOfAreaReportForTheSameArrowCountsNothing) {
    PlayRound(true);
    // The first report has already taken the arrow away, so this one finds no round to judge.
    m->OnArrowOutOfArea();
    EXPECT_EQ(m->score, 1);
    EXPECT_EQ(m->numRounds, 1);
    // Long enough for a second reload to show, which would take another spare arrow.
    Wait(4);
    EXPECT_EQ(m->numArrowsRemaining, 3) << "one reload only";
}

TEST_F(ArcheryRoundsTest, CelebratingChildAppearsAtTheThirdCorrectRoundOnly) {
    PlayRound(true);
    PlayRound(true);
    EXPECT_FALSE(Active("KidJump"));
    // A wrong round between the correct ones shows that the score counts, not the number of rounds
    // or an unbroken run.
    PlayRound(false);
    EXPECT_FALSE(Active("KidJump"));
    PlayRound(true);
    EXPECT_EQ(m->score, 3);
    EXPECT_TRUE(Active("KidJump"));
    EXPECT_TRUE(m->isKidJumpShown);
    // Hidden by hand, since the child is still on screen and a second showing could not be told
    // from the first.
    world().FindAny("KidJump")->SetActive(false);
    PlayRound(true);
    EXPECT_EQ(m->score, 4);
    EXPECT_FALSE(Active("KidJump")) << "shown once, not again";
}

TEST_F(ArcheryRoundsTest, LastLevelKeepsTheOldTargetAndField) {
    BalloonGeneratorScript* g = Generator();
    // The first correct round would lead to level 1, which this limit rules out, so the generator
    // has no new field to build.
    g->maxLevel = 1;
    ASSERT_TRUE(WaitForShot());
    const int target = m->targetBalloonCount;
    const std::vector<Ref<GameObject>> field = g->listOfBalloons;
    PlayRound(true);
    ASSERT_TRUE(WaitUntil([&] { return m->activeArrow.get() != nullptr; }, 4));
    EXPECT_TRUE(Log::Contains("Game Over"));
    EXPECT_EQ(m->targetBalloonCount, target);
    EXPECT_FALSE(m->isTargetCountShowing);
    // Any balloon marked for destruction would be gone after this frame.
    Frames(1);
    for (const Ref<GameObject>& b : field) EXPECT_TRUE(b);
    EXPECT_NEAR(world().FindAny("TargetBoard")->GetComponent<RectTransform>()->sizeDelta.x, 105, 0.01f);
    // Keeping the old field must not stall the game: the new arrow is drawn and offered as usual.
    EXPECT_TRUE(WaitForShot()) << "the round runs on";
}

TEST_F(ArcheryRoundsTest, TheHandShowsTheMoveButtonsInAFirstGameUntilTheArcherMovesThenTheShot) {
    for (bool firstGame : {true, false}) {
        SCOPED_TRACE(firstGame ? "first game" : "a record is stored");
        Settings::Reset();
        // Even a stored zero counts as a record; what matters is that the setting exists, not its
        // value.
        if (!firstGame) Settings::SetInt("numstars0", 0);
        m = LoadArchery();
        auto* hand = world().FindAny("ReadyToShootText")->GetComponent<PointingHand>();
        ASSERT_NE(hand, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return !m->isTargetCountShowing; }, 5));
        std::set<std::string> shown;
        // The hand moves between the buttons, so its targets are gathered over 150 frames. At 60
        // frames a second that is 2.5 s, which ends before the four-second draw does and keeps
        // ShootButton out of the set.
        for (int i = 0; i < 150; ++i, Frames(1))
            if (hand->IsPointing()) shown.insert(hand->Target()->name);
        const std::set<std::string> moveButtons{"UpButton", "DownButton"};
        EXPECT_EQ(shown, firstGame ? moveButtons : std::set<std::string>());

        Run("press UpButton");
        Wait(0.3);
        Run("release");
        EXPECT_FALSE(hand->IsPointing()) << "moved: nothing to show until the shot";
        ASSERT_TRUE(WaitForShot());
        // The hand gets a frame to turn to the button that has just been offered.
        Frames(1);
        ASSERT_TRUE(hand->IsPointing());
        EXPECT_EQ(hand->Target()->name, "ShootButton");
        Run("tap ShootButton");
        EXPECT_FALSE(hand->IsPointing());
    }
}

TEST_F(ArcheryRoundsTest, BackKeyLeavesDuringPlay) {
    // The board is still out at this point, so leaving does not depend on a shot being ready.
    Wait(2);
    Run("key back");
    EXPECT_EQ(SceneManager::activeSceneName(), "menuscreen");
}

// Plays games to their end, with m->isGameOver as the sign that the panel stage is reached. That
// comes some time after the fifth verdict, so a test must wait for it before looking at the panel
// or the record.
class ArcheryGameEndTest : public ArcheryRoundsTest {
protected:
    void PlayGame(int correctRounds) {
        // The correct rounds come first: 3 gives three correct rounds and then two wrong ones.
        for (int r = 0; r < 5; ++r) PlayRound(r < correctRounds);
        ASSERT_TRUE(WaitUntil([&] { return m->isGameOver; }, 4));
    }
};

TEST_F(ArcheryGameEndTest, StarsAreTheCorrectRoundsAndTheRecordFollowsTheCommonRule) {
    struct Case {
        int stored;  // -1: none yet
        int expected;
    };
    // A result of 3 is stored when there is no record, replaces 2, leaves 3 as it is and does not
    // lower 5.
    for (Case c : {Case{-1, 3}, Case{2, 3}, Case{3, 3}, Case{5, 5}}) {
        Settings::Reset();
        if (c.stored >= 0) Settings::SetInt("numstars0", c.stored);
        m = LoadArchery();
        PlayGame(3);
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        EXPECT_TRUE(Log::Contains("Show Game Over"));
        EXPECT_TRUE(Active(GameOverPanel::kName));
        EXPECT_EQ(world().FindAny(GameOverPanel::kName)->localScale(), Vec3(1, 1, 1));
        EXPECT_EQ(world().FindAny(GameOverPanel::kScoreName)->GetComponent<Text>()->text, "Score : 3");
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Active("GameOverStar" + std::to_string(i)), i < 3);
        // The default of -1 tells a record that was never written from a stored zero.
        EXPECT_EQ(Settings::GetInt("numstars0", -1), c.expected);
    }
}

TEST_F(ArcheryGameEndTest, NoNewRoundStartsBehindThePanel) {
    for (int r = 0; r < 4; ++r) PlayRound(true);
    ASSERT_TRUE(WaitForShot());
    Run("tap ShootButton");  // the last arrow really flies out
    ASSERT_TRUE(WaitUntil([&] { return m->numRounds == 5; }, 4));
    // Read after the last round is judged but before the game is over, so a reload in that gap or
    // behind the panel would change the number.
    const int spares = m->numArrowsRemaining;
    ASSERT_TRUE(WaitUntil([&] { return m->isGameOver; }, 4));
    // Time for a reload or a new target to appear if one were still pending.
    Wait(2);
    EXPECT_EQ(m->numRounds, 5);
    EXPECT_EQ(m->activeArrow.get(), nullptr) << "no arrow on the bow";
    EXPECT_EQ(m->numArrowsRemaining, spares);
    EXPECT_FALSE(m->isTargetCountShowing);
    EXPECT_FALSE(m->ArrowPlayer->isEnabled);
    for (const char* hidden : {"ShootButton", "ShootLine", "ReadyToShootText"}) EXPECT_FALSE(Active(hidden)) << hidden;
}

TEST_F(ArcheryGameEndTest, MoreRoundsThanStarsStillRecordAtMostFive) {
    m->maxNumOfRounds = 6;
    for (int r = 0; r < 6; ++r) PlayRound(true);
    ASSERT_TRUE(WaitUntil([&] { return m->isGameOver; }, 4));
    // The panel shows the full score of 6, while the stored stars stop at 5.
    EXPECT_EQ(world().FindAny(GameOverPanel::kScoreName)->GetComponent<Text>()->text, "Score : 6");
    EXPECT_EQ(Settings::GetInt("numstars0", -1), 5);
}

TEST_F(ArcheryGameEndTest, BackKeyDoesNothingOnceThePanelIsOpen) {
    PlayGame(5);
    Run("key back");
    // A scene change would have shown by now; during play the same key leaves the scene.
    Frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "archery");
    EXPECT_TRUE(Active(GameOverPanel::kName));
    EXPECT_EQ(Settings::GetInt("numstars0", 0), 5);
}

TEST_F(ArcheryGameEndTest, RestartAndNextHideTheBannerAndReload) {
    for (const char* button : {GameOverPanel::kRestartName, GameOverPanel::kNextName}) {
        AdBannerController::CreateIfMissing();
        Frames(1);  // it starts and survives scene loads from then on
        m = LoadArchery();
        AdBannerController* ads = AdBannerController::Find();
        ASSERT_NE(ads, nullptr);
        PlayGame(2);
        ASSERT_TRUE(ads->bannerView.value) << "the panel shows the banner";
        Wait(3.6);  // the panel's buttons wake up
        // Capture begins just before the tap, so the check below is about what this button logs.
        Log::StartCapture();
        Run(std::string("tap ") + button);
        EXPECT_TRUE(ads->bannerView.value->IsHidden()) << button;
        // Both buttons load the same scene; this message is what tells them apart here.
        EXPECT_EQ(Log::Contains("Load Next Level"), std::string(button) == GameOverPanel::kNextName);
        EXPECT_EQ(SceneManager::activeSceneName(), "archery");
        // The old manager went with its scene, so m has to be fetched again before it is used.
        m = Manager();
        EXPECT_EQ(m->score, 0) << "a fresh scene";
        EXPECT_FALSE(Active(GameOverPanel::kName));
    }
}

TEST_F(ArcheryGameEndTest, RestartWithoutAnAdObjectStillReloads) {
    PlayGame(1);
    // Called directly instead of through the panel, so there is no wait for its buttons to wake
    // up.
    m->ReloadGame();
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "archery");
    // The count is read from the new scene's manager, as m still refers to the old one.
    EXPECT_EQ(Manager()->numRounds, 0);
}

}  // namespace
}  // namespace tt::test
