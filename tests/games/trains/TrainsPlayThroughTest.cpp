// A whole game from the menu, played as a child would: read the number on each post, count
// the wagons of each train, drag wagons across until they match, press the go buttons.
#include <gtest/gtest.h>

#include "TrainsFixture.h"
#include "app/GameOverPanel.h"
#include "platform/ui/Text.h"

namespace tt::test {
namespace {

// Plays through automation commands for taps and drags, and reads posts and wagons from the
// world's objects as they are shown, so the moves are worked out from what a player could see.
class TrainsPlayThroughTest : public TrainsFixture {
protected:
    void Expect(const std::string& line) {
        auto r = automation->ExecuteLine(line);
        EXPECT_TRUE(r.ok) << line << ": " << r.error;
    }
    std::string Name(int train) { return "Train" + std::to_string(train); }
    // What the post shows; empty while its number is not up.
    std::string PostReads(int post) {
        GameObject* go = world().FindAny("TrafficPost" + std::to_string(post));
        // Takes the first component that shows text at all; null entries in the list are skipped,
        // and a post with no such component reads as an empty string, which PlayRound waits on.
        for (auto& c : go->Components())
            if (auto text = c ? c->ShownText() : std::nullopt) return *text;
        return "";
    }
    int WagonsSeen(int train) {
        int n = 0;
        // A wagon counts when its name starts with "Wagon" (rfind at position 0 is a prefix test)
        // and it is active, so hidden wagon slots are left out.
        for (GameObject* child : world().FindAny(Name(train))->Children())
            n += child->name.rfind("Wagon", 0) == 0 && child->activeSelf();
        return n;
    }
    void OpenTrainsFromTheCarousel() {
        SceneManager::LoadNow("menuscreen");
        Frames(2);
        Run("tap PlayButton");
        Frames(2);
        ASSERT_EQ(SceneManager::activeSceneName(), "activityselectscreen");
        Run("tap NextButton");
        Expect("expect text LevelTitleText \"Train Count\"");
        Wait(1.3);
        Run("tap PlayButton");
        Frames(2);
        ASSERT_EQ(SceneManager::activeSceneName(), "trains");
    }
    void PlayRound() {
        // The trains have left and the next ones stand with their numbers up.
        ASSERT_TRUE(WaitUntil([&] { return !PostReads(0).empty() && Active("GoButton2"); }, 8));
        Wait(0.5);
        int want[3], have[3];
        for (int i = 0; i < 3; ++i) {
            want[i] = std::stoi(PostReads(i));
            have[i] = WagonsSeen(i);
        }
        // Moves each surplus to the first trains that lack wagons. With 3, 2, 5 wagons and 4, 4, 2
        // wanted, train 2 gives one to train 0, then two to train 1. The tallies are kept by hand
        // here and checked against the scene below.
        for (int from = 0; from < 3; ++from)
            for (int to = 0; to < 3; ++to)
                while (have[from] > want[from] && have[to] < want[to]) {
                    // Wagon0 can be the handle each time: dragging takes the last wagon of the
                    // train, so the front one stays while others remain.
                    Run("drag " + Name(from) + "/Wagon0 to " + Name(to) + " over 0.5");
                    Frames(2);
                    --have[from];
                    ++have[to];
                }
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(WagonsSeen(i), want[i]) << "train " << i;
            Run("tap GoButton" + std::to_string(i));
            Expect("expect inactive GoButton" + std::to_string(i));
        }
    }
};

TEST_F(TrainsPlayThroughTest, PerfectGameEndsWithFiveStarsAndTheCarouselCountsThem) {
    OpenTrainsFromTheCarousel();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        PlayRound();
    }
    ASSERT_TRUE(WaitUntil([&] { return Active(GameOverPanel::kName); }, 4));
    // Three rounds of three trains, all sent off right, make the 9.
    Expect(std::string("expect text ") + GameOverPanel::kScoreName + " \"Score : 9\"");
    Expect("expect text ScoreText \"9\"");
    Expect("expect setting numstars1 5");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Active("GameOverStar" + std::to_string(i)));
    EXPECT_EQ(Voice::Speaking(), "You got five stars!");

    Wait(3.6);
    Run(std::string("tap ") + GameOverPanel::kBackName);
    Frames(2);
    Expect("expect scene activityselectscreen");
    Expect("expect text StarScoreText \"5/25\"");
    Expect("expect text LevelTitleText \"Train Count\"");
}

}  // namespace
}  // namespace tt::test
