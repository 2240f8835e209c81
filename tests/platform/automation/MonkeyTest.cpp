#include <string>
#include <vector>

#include "app/ShellFixture.h"
#include "platform/automation/Monkey.h"
#include "platform/automation/SceneDump.h"
#include "platform/automation/ScriptCommand.h"

namespace tt::test {
namespace {

class MonkeyTest : public ShellFixture {
protected:
    // A fresh start of the scene, as a new process with the same --seed would make it.
    void Restart(const std::string& scene) {
        TearDown();
        SetUp();
        Load(scene);
    }
    std::vector<std::string> Play(Monkey& monkey, int inputs) {
        std::vector<std::string> lines;
        for (int i = 0; i < inputs && !SceneManager::QuitRequested(); ++i) {
            lines.push_back(monkey.NextLine());
            auto r = automation->ExecuteLine(lines.back());
            EXPECT_TRUE(r.ok) << lines.back() << ": " << r.error;
        }
        return lines;
    }
};

// A monkey's run is worth only what its replay shows: the lines it made, played again on the
// same seed, give exactly the same game.
TEST_F(MonkeyTest, ItsLinesReplayToTheSameGame) {
    Load("archery");
    Monkey monkey(*automation, 4);
    const std::vector<std::string> lines = Play(monkey, 120);
    const std::string played = SceneDump::Json();
    ASSERT_GT(lines.size(), 40u) << "a run long enough to mean something";

    Restart("archery");
    for (const std::string& line : lines) Run(line);
    EXPECT_EQ(SceneDump::Json(), played);
}

TEST_F(MonkeyTest, ItsLinesAreScriptLinesEvenForOddNames) {
    for (const std::string name : {"Plain", "With space", "Quote \" and \\ slash", "Line\nbreak"}) {
        std::string error;
        auto c = ScriptCommand::Parse("tap " + Monkey::Quote(name), error);
        ASSERT_TRUE(c) << error;
        EXPECT_EQ(c->args[0], name);
    }
}

}  // namespace
}  // namespace tt::test
