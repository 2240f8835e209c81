// A whole game from the menu, played like a child: read the number on the sign and the
// numbers on the clusters, tap clusters that make it, watch the basket, press next.
#include <gtest/gtest.h>

#include "ApplesFixture.h"
#include "app/GameOverPanel.h"
#include "content/speech/SpokenLines.h"
#include "platform/audio/Voice.h"
#include "platform/system/Settings.h"
#include "widgets/NumberScript.h"

namespace tt::test {
namespace {

// Plays one perfect game through the user interface, from the menu to the result panel and back to
// the carousel. Both helpers contain fatal asserts, which leave only the function they stand in,
// so the test wraps them in ASSERT_NO_FATAL_FAILURE to stop as well. Rounds are solved from the
// numbers on screen, without asking the manager for its target.
class ApplesPlayThroughTest : public ApplesFixture {
protected:
    // Runs one automation line and reports its own error text; a failure is noted but the test
    // goes on.
    void Expect(const std::string& line) {
        auto r = automation->ExecuteLine(line);
        EXPECT_TRUE(r.ok) << line << ": " << r.error;
    }
    void OpenApplesFromTheCarousel() {
        // These three stars come back in the total at the end of the test.
        Settings::SetInt("numstars0", 3);  // enough stars to open the third card
        Load("menuscreen");
        Run("tap PlayButton");
        Frames(2);
        ASSERT_EQ(SceneManager::activeSceneName(), "activityselectscreen");
        Run("tap NextButton");
        Run("tap NextButton");
        Expect("expect text LevelTitleText \"Apple Picking\"");
        Wait(1.3);  // the play button wakes once the card is in place
        Run("tap PlayButton");
        Frames(2);
        ASSERT_EQ(SceneManager::activeSceneName(), "apples");
    }
    // What the label on a cluster says.
    static int Label(GameObject* cluster) {
        int n = cluster->FindChild("UnitsDigit")->GetComponent<NumberScript>()->Value();
        // A hidden tens digit adds nothing, whatever value it holds. With 1 shown beside a 2 the
        // label reads 10 + 2 = 12.
        GameObject* tens = cluster->FindChild("TensDigit");
        if (tens->activeSelf()) n += 10 * tens->GetComponent<NumberScript>()->Value();
        return n;
    }
    void PlayRightRound() {
        Wait(kGrownIn);
        const int target = std::stoi(TextOf("TargetText"));
        std::vector<GameObject*> onTree = Manager()->ApplesGroupsInTree->Children();
        std::vector<int> labels;
        for (GameObject* c : onTree) labels.push_back(Label(c));
        std::vector<int> pick = MakeTarget(labels, target);
        ASSERT_FALSE(pick.empty()) << "no clusters make " << target;
        for (int want : pick)
            for (GameObject* c : onTree)
                if (Label(c) == want) {
                    // The tap goes to the place where the cluster hangs, not to an object's name,
                    // as a finger would.
                    const Vec3 at = c->position();
                    Run("tap-world " + std::to_string(at.x) + " " + std::to_string(at.y));
                    break;
                }
        ASSERT_TRUE(WaitUntil([&] { return TextOf("CollectedCountText") == std::to_string(target); }, 4));
        // Has to be read before the verdict, whose praise replaces the counted number.
        EXPECT_EQ(Voice::Speaking(), SpokenLines::NumberWords(target)) << "the last apple is counted aloud";
        ASSERT_TRUE(WaitUntil([&] { return Active("NextButton"); }, 2));
        EXPECT_TRUE(Active("CorrectSymbol"));
        EXPECT_EQ(Voice::Speaking(), SpokenLines::Text("apples_right", {target}));
    }
};

TEST_F(ApplesPlayThroughTest, PerfectGameEndsWithFiveStarsAndTheCarouselCountsThem) {
    ASSERT_NO_FATAL_FAILURE(OpenApplesFromTheCarousel());
    EXPECT_TRUE(Active("TapHint")) << "the first time, a hand shows what to touch";
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        // rfind with position 0 looks only at the start of the text, so 0 means that it begins
        // with these words.
        EXPECT_EQ(Voice::Speaking().rfind("Put ", 0), 0u) << "the target is said: " << Voice::Speaking();
        ASSERT_NO_FATAL_FAILURE(PlayRightRound());
        EXPECT_FALSE(Active("TapHint"));
        Run("tap NextButton");
    }
    ASSERT_TRUE(Active(GameOverPanel::kName));
    Expect(std::string("expect text ") + GameOverPanel::kScoreName + " \"Score : 5\"");
    Expect("expect setting numstars2 5");
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Active("GameOverStar" + std::to_string(i)));

    Wait(3.6);
    Run(std::string("tap ") + GameOverPanel::kBackName);
    Frames(2);
    Expect("expect scene activityselectscreen");
    // The 3 stars stored at the start and the 5 just won make 8.
    Expect("expect text StarScoreText \"8/25\"");
    Expect("expect text LevelTitleText \"Apple Picking\"");
}

}  // namespace
}  // namespace tt::test
