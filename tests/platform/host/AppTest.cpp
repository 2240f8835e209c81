/*
 * Runs the program's entry point with real command lines and checks the exit status it returns.
 * The fixture gives a test an empty data folder and removes it afterwards, and its Main helper
 * puts the shared headless arguments in front of the test's own. Script files are written into
 * that same folder before the run starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/TallyTownProduct.h"
#include "platform/core/Log.h"
#include "platform/host/App.h"
#include "platform/host/PlatformHooks.h"
#include "scenes/SceneRegistry.h"

namespace tt::test {
namespace {

// The whole process, as main() runs it, headless in a folder of its own.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests running side by side out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() /
              ("tt-app-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        std::filesystem::remove_all(dir);
    }
    int Main(std::vector<std::string> args) {
        args.insert(args.begin(), {"tallytown", "--headless", "--data-dir", dir.string(), "--scene", "sandbox"});
        // These pointers borrow the text held by args, so args must not change once the loop has
        // filled the list.
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        App::Hooks hooks;
        hooks.product = TallyTownProduct();
        hooks.registerScenes = RegisterAllScenes;
        hooks.installSystems = InstallPlatformSystems;
        hooks.makePresenter = CreatePresenter;
        return App::Main(static_cast<int>(argv.size()), argv.data(), hooks);
    }
    std::string Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is handed out.
        std::ofstream((dir / name).string()) << text;
        return (dir / name).string();
    }
    std::filesystem::path dir;
};

TEST_F(AppTest, AScriptThatCannotBeReadIsAnErrorNotASilentSuccess) {
    EXPECT_EQ(Main({"--script", dir.string()}), 2) << "a folder";
    EXPECT_EQ(Main({"--script", (dir / "none.tts").string()}), 2);
    EXPECT_EQ(Main({"--script", Write("ok.tts", "wait 0.1\nexpect scene sandbox\n")}), 0);
    EXPECT_EQ(Main({"--script", Write("long.tts", "wait 1e9\n")}), 2) << "refused before it runs";
}

TEST_F(AppTest, TheMonkeyPlaysOnItsOwnAndAnswersWithItsCount) {
    // The same script passes on its own in the test above, so the 2 comes from combining it with
    // the monkey.
    EXPECT_EQ(Main({"--monkey", "sandbox", "--script", Write("ok.tts", "wait 0.1\n")}), 2);
    EXPECT_EQ(Main({"--monkey", "sandbox", "--control"}), 2);
    EXPECT_EQ(Main({"--monkey", "sandbox", "--inputs", "0"}), 2);
    EXPECT_EQ(Main({"--monkey", "nowhere"}), 2);
    EXPECT_EQ(Main({"--monkey", "sandbox", "--inputs", "30", "--seed", "3"}), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.ini")) << "its runs keep their records in memory";
}

}  // namespace
}  // namespace tt::test
