/*
 * Checks which web addresses may be opened, what opening one does in a run without a window, and
 * that the app's links come from Settings with defaults behind them.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AppLinks.h"
#include "platform/system/ExternalLinks.h"
#include "platform/core/Log.h"
#include "platform/system/Settings.h"

namespace tt::test {
namespace {

// An address passes with a lower-case http or https scheme, something after the slashes, and no
// space or line break in it.
TEST(ExternalLinksTest, OnlyPlainWebAddressesAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://tallytown.example/privacy", true},
        {"http://tallytown.example/a?b=c&d=e", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://a.example/ spaced", false},
        {"https://a.example/\nnext", false},
        {"HTTPS://loud.example", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(ExternalLinks::IsSafeUrl(url), ok) << url;
}

TEST(ExternalLinksTest, RunsWithoutAWindowOnlyLogTheAddress) {
    Log::StartCapture();
    EXPECT_FALSE(ExternalLinks::CanLaunch());
    // Logging the address counts as success, so Open returns true though nothing is launched; a
    // refused address returns false and leaves no such line.
    EXPECT_TRUE(ExternalLinks::Open("https://tallytown.example/x"));
    EXPECT_TRUE(Log::Contains("would open https://tallytown.example/x"));
    Log::SetQuiet(true);
    EXPECT_FALSE(ExternalLinks::Open("file:///etc/passwd"));
    Log::SetQuiet(false);
    EXPECT_FALSE(Log::Contains("would open file:///etc/passwd"));
    Log::StopCapture();
}

TEST(AppLinksTest, LinksAreSettingsWithDefaults) {
    Settings::Reset();
    EXPECT_EQ(AppLinks::PrivacyLink(), "https://tallytown.example/privacy");
    auto dir = std::filesystem::temp_directory_path() / ("tt_links_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Names the store link alone, so the feedback link must still fall back to its default.
    std::ofstream(dir / "settings.ini") << "storeLink=https://store.example/tally\n";
    Settings::Open(dir.string());
    EXPECT_EQ(AppLinks::StoreLink(), "https://store.example/tally");
    EXPECT_EQ(AppLinks::FeedbackLink(), "https://tallytown.example/feedback");
    // Returns to the defaults before the directory goes.
    Settings::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tt::test
