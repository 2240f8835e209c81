// Level rules of the apple jump scene: targets, surplus apples at each level's start, counting
// and the door, the over-count star, the rating and its record, the way arrow, the apples'
// and the door's triggers, and the panel's buttons.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "AppleJumpFixture.h"
#include "app/GameOverPanel.h"
#include "app/GameOverScreenScript.h"
#include "games/applejump/AppleScript.h"
#include "games/applejump/CameraTrackScript.h"
#include "platform/anim/SceneTween.h"
#include "platform/render/Camera.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"
#include "platform/ui/Text.h"
#include "widgets/ParticleEmitter2D.h"

namespace tt::test {
namespace {

// Each test starts with the scene loaded and its first level running. Most of them call the
// manager's own event methods instead of playing, which makes the counts exact. Tests about the
// triggers move the hero onto an object instead.
class AppleJumpLevelsTest : public AppleJumpFixture {
protected:
    void SetUp() override {
        AppleJumpFixture::SetUp();
        m = LoadAppleJump();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the manager without checking it for null.
        ASSERT_NE(m, nullptr);
    }
    std::string Score() { return m->scoreText->text; }
    // Ends the current level as if the hero had picked the target plus `over` and gone in.
    void FinishLevel(int over) {
        // The door method is called directly, so the hero's position does not matter. With a
        // target of 8 and `over` of 1, the level ends with 9 apples counted.
        for (int i = 0; i < m->numApplesToCollect + over; ++i) m->OnAppleCollected({});
        m->OnEnterDoorToNextLevel();
    }
    // One apple of the first level left in the meadow.
    GameObject* OnlyApple(int index) {
        GameObject* container = Level(0)->appleContainer.get();
        // Every other apple is switched off so that the hero cannot touch a neighbour and spoil
        // the count.
        for (GameObject* a : container->Children()) a->SetActive(false);
        GameObject* apple = container->GetChild(index);
        apple->SetActive(true);
        return apple;
    }
    // The frame after the move lets the scene notice what the hero now touches. A test that needs
    // a fresh touch first puts him somewhere else.
    void PutHero(Vec3 at) {
        Hero()->gameObject()->SetPosition(at);
        Frames(1);
    }

    // Points into the loaded scene, so it has to be fetched again after each reload.
    AppleJumpGameManager* m = nullptr;
};

TEST_F(AppleJumpLevelsTest, TargetsStayInTheirRangesAndTheCapMakesTwentyThreeLikeliest) {
    struct Case {
        int level, low, high;
    };
    for (Case c : {Case{0, 8, 11}, Case{1, 13, 16}, Case{2, 20, 23}}) {
        std::map<int, int> seen;
        // With 600 draws over four values, even the rarer ones are practically certain to turn up.
        // The map is sorted, so its first and last keys are the lowest and highest targets drawn,
        // and its size shows that there are no gaps between them.
        for (int i = 0; i < 600; ++i) ++seen[AppleJumpGameManager::DrawTarget(c.level, 0)];
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(seen.begin()->first, c.low);
        EXPECT_EQ(seen.rbegin()->first, c.high);
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1);
        if (c.level == 2) {
            // With equal chances the counts would be about the same. Here 23 has to come up more
            // than twice as often as each lower target.
            for (int t = 20; t < 23; ++t) EXPECT_GT(seen[23], 2 * seen[t]) << t;
        }
    }
    // For a level outside 0 to 2 the second argument comes back unchanged.
    for (int level : {-1, 3, 7}) EXPECT_EQ(AppleJumpGameManager::DrawTarget(level, 17), 17) << level;
}

TEST_F(AppleJumpLevelsTest, StartPlaysTheMusicHidesTheSurplusAndAsksForTheTarget) {
    ASSERT_NE(SoundManager::GetInstance()->bgmSource.get(), nullptr);
    EXPECT_EQ(SoundManager::GetInstance()->bgmSource->clip->Name(), "music_applejump");
    EXPECT_FLOAT_EQ(SoundManager::GetBGMVolume(), 0.45f);
    for (const char* hidden : {"WayArrow", "NextLevelButton", "Door", "Level1", "Level2", "GameOverPanel"})
        EXPECT_FALSE(Active(hidden)) << hidden;
    const int target = m->numApplesToCollect;
    EXPECT_GE(target, 8);
    EXPECT_LE(target, 11);
    EXPECT_EQ(static_cast<int>(ShownApples(0).size()), target);
    // The level's own count covers all apples in the container, including the hidden surplus, so
    // it is not the target.
    EXPECT_EQ(Level(0)->numApples, Level(0)->appleContainer->childCount());
    EXPECT_EQ(m->titleText->text, "Collect " + std::to_string(target) + " Candies !");
    EXPECT_EQ(Voice::Speaking(), "Let's collect " + SpokenNumber(target) + " apples!");
    // The rating starts at the full five stars and is only lowered as levels are left.
    EXPECT_EQ(m->numStarCollected, 5);
}

// A level switched on by the game wakes only then, after the game has already asked it to
// thin out its apples; its own count must be there in time in every level.
TEST_F(AppleJumpLevelsTest, EveryLevelShowsExactlyItsTargetFromItsFirstMoment) {
    EXPECT_EQ(Level(1)->numApples, 0) << "an inactive level has not counted yet";
    for (int level = 1; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        FinishLevel(0);
        m->LoadNextLevel();
        EXPECT_EQ(m->currentLevel, level);
        EXPECT_FALSE(Active("Level" + std::to_string(level - 1)));
        const std::vector<GameObject*> shown = ShownApples(level);
        EXPECT_EQ(static_cast<int>(shown.size()), m->numApplesToCollect);
        // The apples kept are the first ones in the container's order, so the surplus is hidden
        // from the end.
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], Level(level)->appleContainer->GetChild(static_cast<int>(i)));
        EXPECT_EQ(m->numApplesCollected, 0);
        EXPECT_EQ(Score(), ":0");
        EXPECT_EQ(m->titleText->text, "Collect " + std::to_string(m->numApplesToCollect) + " Candies !");
        // The hero is back at the start, running right; the apples grow in.
        EXPECT_TRUE(Active("Hero"));
        EXPECT_GT(Hero()->velocity.x, 0);
        // No frame has run since LoadNextLevel, so the hero has a speed but has not yet moved from
        // his start.
        EXPECT_EQ(Hero()->gameObject()->position(), Hero()->initPos);
        EXPECT_LT(shown[0]->localScale().x, 0.5f);
        Wait(0.5);
        EXPECT_FLOAT_EQ(shown[0]->localScale().x, 1);
    }
}

TEST_F(AppleJumpLevelsTest, CountingUpToTheTargetShowsTheDoorOnceAndLaterApplesStillCount) {
    Hero()->gameObject()->SetActive(false);  // only the calls below count
    const int target = m->numApplesToCollect;
    // Each apple gets its own position, so the particles must be at the latest one. With a target
    // of 8, the last call here is for i = 7 and x = 14.
    for (int i = 1; i < target; ++i) m->OnAppleCollected({2.0f * i, -1, 0});
    EXPECT_EQ(Score(), ":" + std::to_string(target - 1));
    EXPECT_EQ(m->particleSourcePos->position(), Vec3(2.0f * (target - 1), -1, 0));
    EXPECT_TRUE(m->particleFX->isEmitting);
    EXPECT_TRUE(m->appleCollectAnim->IsPlaying());
    EXPECT_EQ(Voice::Speaking(), SpokenNumber(target - 1));
    EXPECT_FALSE(Active("Door"));
    EXPECT_FALSE(m->LevelWinParticleFX->isEmitting);

    m->OnAppleCollected({});
    EXPECT_TRUE(Active("Door"));
    EXPECT_TRUE(m->LevelWinParticleFX->isEmitting);
    EXPECT_EQ(EffectsPlaying("star_collect"), 1);
    EXPECT_EQ(Voice::Speaking(), SpokenNumber(target)) << "the last apple is counted first";
    Wait(1.05);
    // The door line waits its turn behind the number, so it is heard only about a second later.
    EXPECT_EQ(Voice::Speaking(), "Now find the door!");

    // The wait lets the first star sound run out. A count of zero after the next apple then means
    // that no new one was started.
    Wait(2);
    m->OnAppleCollected({});
    EXPECT_EQ(Score(), ":" + std::to_string(target + 1));
    EXPECT_EQ(EffectsPlaying("star_collect"), 0) << "the door is announced once";
    EXPECT_TRUE(Active("Door"));
}

TEST_F(AppleJumpLevelsTest, EachLevelLeftOverItsTargetCostsOneStar) {
    struct Case {
        std::array<int, 3> over;
        int stars;
    };
    // A star is lost per level and not per surplus apple: six too many in one level still leaves
    // 4, while one too many in each of three levels leaves 2.
    for (Case c : {Case{{0, 0, 0}, 5}, Case{{1, 0, 0}, 4}, Case{{0, 0, 6}, 4}, Case{{2, 1, 0}, 3}, Case{{1, 1, 1}, 2}}) {
        // The record has to be cleared between cases. The first case stores 5, and a later rating
        // of 4 would not replace it, so the last check in the loop would fail.
        Settings::Reset();
        m = LoadAppleJump();
        for (int level = 0; level < 3; ++level) {
            FinishLevel(c.over[static_cast<size_t>(level)]);
            EXPECT_FALSE(Active("Hero"));
            EXPECT_TRUE(Active("NextLevelButton"));
            // The rating is final as soon as the third door is entered, so no further call is made
            // there.
            if (level < 2) m->LoadNextLevel();
        }
        SCOPED_TRACE("over " + std::to_string(c.over[0]) + "," + std::to_string(c.over[1]) + "," + std::to_string(c.over[2]));
        EXPECT_TRUE(m->isGameOver);
        EXPECT_EQ(m->numStarCollected, c.stars);
        EXPECT_TRUE(Active(GameOverPanel::kName));
        EXPECT_EQ(world().FindAny(GameOverPanel::kScoreName)->GetComponent<Text>()->text, "Score : " + std::to_string(c.stars));
        EXPECT_EQ(Settings::GetInt("numstars4", -1), c.stars);
    }
}

TEST_F(AppleJumpLevelsTest, TheRecordIsWrittenOnlyWhenTheRatingIsAtLeastTheStoredOne) {
    struct Case {
        int stored, over, kept;  // `over` levels go over, each costing a star
    };
    // Each level over costs a star, so the rating is 5 minus `over`. A stored 5 against a rating
    // of 2 stays 5, a stored 3 against 4 becomes 4, and in the third case both are 2.
    for (Case c : {Case{0, 0, 5}, Case{5, 3, 5}, Case{2, 3, 2}, Case{3, 1, 4}}) {
        Settings::Reset();
        Settings::SetInt("numstars4", c.stored);
        m = LoadAppleJump();
        for (int level = 0; level < 3; ++level) {
            // The first `over` levels end with one apple too many and the others exactly on
            // target.
            FinishLevel(level < c.over ? 1 : 0);
            m->LoadNextLevel();
        }
        EXPECT_EQ(Settings::GetInt("numstars4", -1), c.kept) << "stored " << c.stored << ", over " << c.over;
    }
}

TEST_F(AppleJumpLevelsTest, AfterTheLastDoorTheContinueButtonDoesNothing) {
    for (int level = 0; level < 3; ++level) {
        FinishLevel(0);
        // The third call comes when the game is already over and must change nothing, which is why
        // the level is still 2 below.
        m->LoadNextLevel();
    }
    EXPECT_EQ(m->currentLevel, 2);
    EXPECT_EQ(EffectsPlaying("game_complete"), 1);
    // Three doors were entered but only two door sounds play, because the last entry plays the
    // game-complete sound instead. No time has passed, so all of these effects are still live.
    EXPECT_EQ(EffectsPlaying("door"), 2);
    EXPECT_TRUE(Active("Level2"));
    EXPECT_TRUE(Active("NextLevelButton"));
    EXPECT_FALSE(Active("Hero"));

    // Without the game-over state, going past the last level wraps round and starts nothing.
    m->isGameOver = false;
    m->LoadNextLevel();
    EXPECT_EQ(m->currentLevel, 0);
    for (const char* off : {"Level0", "Level1", "Level2", "Hero", "NextLevelButton", "Door"}) EXPECT_FALSE(Active(off)) << off;
}

TEST_F(AppleJumpLevelsTest, TheWayArrowShowsOnlyWhileTheDoorWaitsOffToTheLeft) {
    Camera::main()->gameObject()->GetComponent<CameraTrackScript>()->horizontalOnly = false;
    struct Case {
        bool door, button;
        float cameraX;
        bool before, after;
    };
    // The arrow is updated only while the door is shown and the continue button is not. In the
    // other cases it keeps the state it had, which is why both starting states are tried. The
    // camera's limit lies between x = 3.87, where the arrow stays off, and x = 3.9, where it comes
    // on. At x = 2 an arrow already showing is switched off.
    for (Case c : {Case{false, false, 10, false, false}, Case{false, false, 10, true, true},
                   Case{true, false, 3.87f, false, false}, Case{true, false, 3.9f, false, true},
                   Case{true, false, 2, true, false}, Case{true, true, 10, false, false},
                   Case{true, true, 0, true, true}}) {
        m->doorToNextLevel->SetActive(c.door);
        m->nextLevelButton->SetActive(c.button);
        m->showWayArrow->SetActive(c.before);
        Camera::main()->gameObject()->SetPosition({c.cameraX, 0, 0});
        Frames(1);
        EXPECT_EQ(Active("WayArrow"), c.after) << "door " << c.door << ", button " << c.button << ", camera x " << c.cameraX
                                               << ", shown before " << c.before;
    }
}

TEST_F(AppleJumpLevelsTest, AnAppleCountsEachTimeTheHeroComesBackBeforeItHasShrunkAway) {
    GameObject* apple = OnlyApple(0);
    const Vec3 at = apple->position();
    const Vec3 away{at.x + 3, at.y, 0};
    // With no speed of his own, the hero stays where PutHero leaves him.
    Hero()->velocity.x = 0;
    // He is first moved 3 units away, so that the next move is a fresh touch of the apple.
    PutHero(away);
    PutHero(at);
    EXPECT_EQ(m->numApplesCollected, 1);
    EXPECT_EQ(CountLines("apple collected"), 1);
    EXPECT_TRUE(apple->activeSelf()) << "it shrinks rather than vanishing";
    // No waiting happens between the two touches, so the apple is still shrinking and its trigger
    // still counts the hero.
    PutHero(away);
    PutHero(at);
    EXPECT_EQ(m->numApplesCollected, 2);

    Wait(1);
    EXPECT_FLOAT_EQ(apple->localScale().x, 0);
    PutHero(away);
    PutHero(at);
    Frames(2);
    EXPECT_EQ(m->numApplesCollected, 2) << "once shrunk away it is gone";

    // Only the hero collects.
    GameObject* other = OnlyApple(1);
    // The trigger is called by hand with the door as the object that touched the apple, so the
    // refusal depends only on who it is.
    other->GetComponent<AppleScript>()->OnTriggerEnter2D(m->doorToNextLevel.get());
    EXPECT_EQ(m->numApplesCollected, 2);
}

TEST_F(AppleJumpLevelsTest, TheDoorCanBeEnteredOnlyOnceItIsShown) {
    Hero()->velocity.x = 0;
    // The hero stands exactly where the door will be, but it is still hidden, so nothing may
    // happen.
    PutHero(m->doorToNextLevel->position());
    Frames(2);
    EXPECT_EQ(CountLines("Door To Next Level"), 0);
    EXPECT_TRUE(Active("Hero"));

    // He has to leave the spot before the door appears. Otherwise he would be standing in it
    // already, and the later move would not be a new entry.
    PutHero({0, Hero()->initPos.y, 0});
    for (int i = 0; i < m->numApplesToCollect; ++i) m->OnAppleCollected({});
    Wait(0.5);  // it grows in
    PutHero(m->doorToNextLevel->position());
    EXPECT_EQ(CountLines("Door To Next Level"), 1);
    EXPECT_FALSE(Active("Hero"));
    EXPECT_TRUE(Active("NextLevelButton"));
    EXPECT_EQ(EffectsPlaying("door"), 1);
}

TEST_F(AppleJumpLevelsTest, PanelButtonsRestartAndGoBackAndTheBackKeyIsNotUsed) {
    // Gives the scene's back button a known screen to return to. The setting must also survive the
    // restart below, since the button is pressed only after it.
    GameManager::Instance().SetPreviousScreen("activityselectscreen");
    Run("key back");
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "applejump");

    for (int level = 0; level < 3; ++level) {
        FinishLevel(0);
        m->LoadNextLevel();
    }
    // The panel's buttons come into use after a delay, so a tap made sooner would not test the
    // restart.
    Wait(GameOverScreenScript::kButtonDelay + 0.1);
    Run(std::string("tap ") + GameOverPanel::kRestartName);
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "applejump");
    // The restart built the scene anew, so the old manager pointer must not be used any more.
    m = Manager();
    EXPECT_FALSE(m->isGameOver);
    EXPECT_EQ(m->currentLevel, 0);
    EXPECT_FALSE(Active(GameOverPanel::kName));

    Run("tap BackButton");
    Frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "activityselectscreen");
}

}  // namespace
}  // namespace tt::test
