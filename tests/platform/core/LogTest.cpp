#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "EngineFixture.h"

namespace tt::test {
namespace {

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// A game killed mid-play keeps the log up to its last frame: lines reach the file each frame,
// not only at exit.
class LogTest : public EngineFixture {};

TEST_F(LogTest, LinesReachTheFileByTheEndOfTheFrame) {
    const auto path = std::filesystem::temp_directory_path() / ("tt-log-" + std::to_string(::getpid()) + ".log");
    ASSERT_TRUE(Log::OpenFile(path.string()));
    Log::Line("Round 1 started");
    Frames(1);
    EXPECT_EQ(Contents(path), "Round 1 started\n");
    Log::Line("Round 2 started");
    Frames(1);
    EXPECT_EQ(Contents(path), "Round 1 started\nRound 2 started\n");
    Log::Close();
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace tt::test
