#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>

#include "platform/core/Log.h"
#include "platform/system/Random.h"
#include "platform/system/Settings.h"

namespace tt::test {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::StartCapture();
        dir = fs::temp_directory_path() / ("tt_settings_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        Log::StopCapture();
        Log::SetQuiet(false);
        Settings::Reset();
        fs::remove_all(dir);
    }
    void Write(const std::string& text) { std::ofstream(dir / "settings.ini", std::ios::binary) << text; }
    std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
};

TEST_F(SettingsTest, SavesOneLinePerKeyAtomicallyAndReadsBack) {
    Settings::Open(dir.string());
    EXPECT_EQ(Settings::GetInt("numstars0", -1), -1);
    Settings::SetInt("numstars0", 4);
    Settings::SetInt("hasRated", 1);
    ASSERT_TRUE(Settings::Save());
    EXPECT_EQ(Read(dir / "settings.ini"), "hasRated=1\nnumstars0=4\n");
    EXPECT_FALSE(fs::exists(dir / "settings.ini.tmp"));
    Settings::Open(dir.string());
    EXPECT_EQ(Settings::GetInt("numstars0", 0), 4);
}

TEST_F(SettingsTest, DamagedFileIsKeptBesideAndGoodLinesSurvive) {
    struct Case {
        std::string text;
        int numstars0;  // after loading
        int numstars1;
        bool damaged;
    };
    const Case cases[] = {
        {"numstars0=3\nnumstars1=2\n", 3, 2, false},
        {"numstars0=3\r\n# comment\n\nnumstars1 = 2\n", 3, 2, false},
        {"numstars0=3\ngarbage line\nnumstars1=2\n", 3, 2, true},
        {"numstars0=99999999999999999999\nnumstars1=2\n", 0, 2, true},
        {"numstars0=-7\nnumstars1=2000000000\n", -7, 2000000000, false},  // stored as is; readers judge
        {std::string("numstars0=3\0\x01\xff", 14), 0, 0, true},
    };
    for (const Case& c : cases) {
        fs::remove(dir / "settings.ini.damaged");
        Write(c.text);
        Settings::Open(dir.string());
        EXPECT_EQ(Settings::GetInt("numstars0", 0), c.numstars0) << c.text;
        EXPECT_EQ(Settings::GetInt("numstars1", 0), c.numstars1) << c.text;
        EXPECT_EQ(fs::exists(dir / "settings.ini.damaged"), c.damaged) << c.text;
    }
}

TEST_F(SettingsTest, BinaryGarbageReadsAsDefaultsWithAWarning) {
    Write(std::string("\x89PNG\0\0garbage", 13));
    Settings::Open(dir.string());
    EXPECT_EQ(Settings::GetInt("numstars0", 0), 0);
    EXPECT_TRUE(fs::exists(dir / "settings.ini.damaged"));
    EXPECT_EQ(Read(dir / "settings.ini.damaged").size(), 13u);
    ASSERT_FALSE(Log::Captured().empty());
    EXPECT_NE(Log::Captured().back().find("damaged"), std::string::npos);
}

TEST_F(SettingsTest, UnwritableFolderWarnsAndPlayGoesOn) {
    fs::path blocker = dir / "file";
    std::ofstream(blocker) << "x";
    Settings::Open((blocker / "sub").string());  // a folder below a file cannot exist
    Settings::SetInt("numstars2", 5);
    EXPECT_FALSE(Settings::Save());
    EXPECT_EQ(Settings::GetInt("numstars2", 0), 5) << "the value stays in memory";
    EXPECT_FALSE(Log::Captured().empty());
}

TEST(RandomTest, IntegerRangeExcludesUpperBoundAndShuffleIsAPermutation) {
    Random::Seed(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(Random::Range(5, 5), 5) << "empty range gives its lower bound";

    std::vector<int> a(10);
    std::iota(a.begin(), a.end(), 0);
    Random::Seed(7);
    auto first = a;
    Random::Shuffle(first);
    Random::Seed(7);
    auto second = a;
    Random::Shuffle(second);
    EXPECT_EQ(first, second) << "same seed, same shuffle";
    EXPECT_NE(first, a);
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, a);

    float lo = 1, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        float f = Random::Range(0.85f, 1.2f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    EXPECT_GE(lo, 0.85f);
    EXPECT_LE(hi, 1.2f);
}

}  // namespace
}  // namespace tt::test
