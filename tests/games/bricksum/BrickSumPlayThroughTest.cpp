// Whole levels played like a child: read the target on the sign, launch along the arrow
// towards a brick that is still there, read the sum when the ball is home, go again until
// the sum is the target, then take the next level.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "BrickSumFixture.h"
#include "games/bricksum/LaunchPadScript.h"

namespace tt::test {
namespace {

class BrickSumPlayThroughTest : public BrickSumFixture {
protected:
    void Expect(const std::string& line) {
        auto r = automation->ExecuteLine(line);
        EXPECT_TRUE(r.ok) << line << ": " << r.error;
    }
    // Where to slide the cart so the arrow points at the first brick still standing.
    float AimAtABrick() {
        auto* pad = world().FindObjectOfType<LaunchPadScript>();
        const float ballY = Ball()->gameObject()->position().y;
        for (GameObject* brick : Manager()->activeBricksGroup->Children()) {
            if (!brick->activeSelf()) continue;
            float best = 0, miss = 1e9f;
            for (float x = pad->minX; x <= pad->maxX; x += 0.05f) {
                const float angle = pad->AngleAt(x) * std::numbers::pi_v<float> / 180;
                const float there = x + (brick->position().y - ballY) * std::cos(angle) / std::sin(angle);
                if (std::abs(there - brick->position().x) < miss) {
                    miss = std::abs(there - brick->position().x);
                    best = x;
                }
            }
            return best;
        }
        return 0;
    }
    int PlayLevel() {
        const int target = std::stoi(TextOf("TargetText"));
        int launches = 0;
        while (!Active("CorrectAnim") && launches < 25) {
            Run("tap-world " + std::to_string(AimAtABrick()) + " -2");
            EXPECT_FALSE(Active("ArrowOnBall"));
            EXPECT_TRUE(WaitUntil([&] { return BallHome(); }, 30)) << "the ball comes home";
            ++launches;
            const int sum = std::stoi(TextOf("SumDisplay"));
            EXPECT_LE(sum, target);
            EXPECT_EQ(Active("WrongAnim"), sum < target);
            EXPECT_TRUE(Active("NextButton"));
        }
        EXPECT_TRUE(Active("CorrectAnim")) << "the target within " << launches << " launches";
        Expect("expect text SumDisplay \"" + std::to_string(target) + "\"");
        Expect("expect inactive WrongAnim");
        for (GameObject* brick : Manager()->activeBricksGroup->Children()) EXPECT_FALSE(brick->activeSelf());
        return launches;
    }
};

TEST_F(BrickSumPlayThroughTest, ThreeLevelsEachEndCorrectAndNextStartsAtZero) {
    LoadBrickSum();
    Expect("expect active LaunchHand");
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        const GameObject* group = Manager()->activeBricksGroup.get();
        Expect("expect text SumDisplay \"0\"");
        Expect("expect active ArrowOnBall");
        PlayLevel();
        Run("tap NextButton");
        Frames(2);
        Expect("expect text SumDisplay \"0\"");
        Expect("expect inactive NextButton");
        Expect("expect inactive CorrectAnim");
        EXPECT_NE(Manager()->activeBricksGroup.get(), group);
    }
    Expect("expect inactive LaunchHand");
}

}  // namespace
}  // namespace tt::test
