#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/TallyTownProduct.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/host/MonkeyHarness.h"
#include "platform/host/PlatformHooks.h"
#include "scenes/SceneRegistry.h"

namespace tt::test {
namespace {

// Every scene a child can reach; the developer screens are left out.
std::vector<std::string> PlayedScenes() {
    RegisterAllScenes();
    const std::set<std::string> developer = {"sandbox", "gallery", "widgets", "gameoverpreview"};
    std::vector<std::string> out;
    for (const std::string& name : SceneManager::Names())
        if (!developer.count(name)) out.push_back(name);
    return out;
}

class MonkeyScenesTest : public ::testing::TestWithParam<std::string> {};

// Two thousand random inputs on every scene, under the sanitizers: no crash, no hang, no
// broken rule. A failure leaves build/debug/monkey-SCENE-SEED.tts, which replays it.
TEST_P(MonkeyScenesTest, SurvivesAFewThousandRandomInputs) {
    Log::SetQuiet(true);
    TallyTownProduct().Apply();
    RegisterAllScenes();
    App::Hooks hooks;
    hooks.product = TallyTownProduct();
    hooks.installSystems = InstallPlatformSystems;
    hooks.makePresenter = CreatePresenter;
    Options options;
    options.headless = true;
    options.monkey = GetParam();
    options.inputs = 2000;
    options.seed = 1;
    const MonkeyHarness::Tally t = MonkeyHarness::Run(options, hooks);
    EXPECT_TRUE(t.Clean()) << t.Summary(options.monkey, 1);
    EXPECT_EQ(t.inputs, options.inputs);
    Log::SetQuiet(false);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyScenesTest, ::testing::ValuesIn(PlayedScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tt::test
