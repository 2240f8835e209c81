#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "platform/core/Log.h"
#include "platform/system/Settings.h"

namespace tt::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 5;

// Saves whole sets of records without end: generation g holds numstars i = (g + i) % 6.
[[noreturn]] void SaveForever(const std::string& dir) {
    Settings::Open(dir);
    for (int g = Settings::GetInt("generation", 0) + 1;; ++g) {
        Settings::SetInt("generation", g);
        for (int i = 0; i < kRecords; ++i) Settings::SetInt("numstars" + std::to_string(i), (g + i) % 6);
        Settings::Save();
    }
}

// A process killed at any moment of a save leaves the last whole set or the one before it,
// never a mix, a cut file or nothing. TT_SAVE_KILLS=1000 makes the long run.
TEST(SettingsSaveKillTest, AKillDuringASaveLosesNoRecord) {
    const char* env = std::getenv("TT_SAVE_KILLS");
    const int kills = env ? std::atoi(env) : 60;
    const fs::path dir = fs::temp_directory_path() / ("tt-savekill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Log::SetQuiet(true);
    std::mt19937 rng(2024);
    int duringSave = 0, bad = 0, lastGeneration = 0;
    for (int k = 0; k < kills; ++k) {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) SaveForever(dir.string());
        ::usleep(1000 + rng() % 4000);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        duringSave += fs::exists(dir / "settings.ini.tmp");
        if (!fs::exists(dir / "settings.ini")) {  // killed before its first save ever ended
            EXPECT_EQ(lastGeneration, 0) << "kill " << k << " lost the file";
            bad += lastGeneration != 0;
            continue;
        }
        Log::StartCapture();
        Settings::Open(dir.string());
        bool warned = false;
        for (const std::string& line : Log::StopCapture()) warned = warned || line.rfind("warning", 0) == 0;
        const int g = Settings::GetInt("generation", -1);
        bool whole = !warned && g >= lastGeneration && !fs::exists(dir / "settings.ini.damaged");
        for (int i = 0; i < kRecords; ++i) whole = whole && Settings::GetInt("numstars" + std::to_string(i), -1) == (g + i) % 6;
        if (!whole) {
            ++bad;
            ADD_FAILURE() << "kill " << k << " left generation " << g << " after " << lastGeneration;
        }
        lastGeneration = g;
    }
    Settings::Reset();
    Log::SetQuiet(false);
    fs::remove_all(dir);
    std::printf("kills during saves: %d kills, %d in the middle of a save, %d left records lost or damaged\n", kills,
                duringSave, bad);
    EXPECT_GT(duringSave, 0) << "no kill landed inside a save";
}

}  // namespace
}  // namespace tt::test
