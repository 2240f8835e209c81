/*
 * These tests cover the table of spoken lines: turning numbers into words, reading `key = text`
 * files, and filling the numbers into a line. Most of them write a small table to a temporary
 * file, load it and ask for lines by key. The table is shared by the whole process, so the fixture
 * loads the shipped one again after each test. The last test checks the shipped table itself.
 */
#include "content/speech/SpokenLines.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/render/SpriteLibrary.h"

namespace tt {
namespace {

TEST(SpokenLines, NumbersAreSpokenAsBritishWords) {
    // The cases sit on the edges of the wording rules: irregular teens, the hyphen from 21, and
    // the "and" after the hundreds. 1000 is the last number given in words and 1001 falls back to
    // digits. INT_MIN is here because its positive counterpart does not fit in an int, so it
    // cannot simply be negated and put after "minus".
    const struct {
        int n;
        const char* words;
    } cases[] = {
        {0, "zero"},
        {7, "seven"},
        {11, "eleven"},
        {15, "fifteen"},
        {20, "twenty"},
        {21, "twenty-one"},
        {99, "ninety-nine"},
        {100, "one hundred"},
        {101, "one hundred and one"},
        {375, "three hundred and seventy-five"},
        {1000, "one thousand"},
        // Outside the game's range: still something a voice can say, never a crash.
        {-3, "minus three"},
        {1001, "1001"},
        {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(SpokenLines::NumberWords(c.n), c.words) << c.n;
}

class SpokenTable : public ::testing::Test {
protected:
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override {
        std::string error;
        // Load replaces the table for everyone, so without this a later test in the same process
        // would find this test's lines.
        SpokenLines::Load(SpriteLibrary::Root() + "/speech/en.txt", error);
        std::filesystem::remove_all(dir);
        Log::SetQuiet(false);
    }
    std::string Write(const std::string& text) {
        std::filesystem::create_directories(dir);
        const std::string path = (dir / "lines.txt").string();
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned. Each call overwrites the same file.
        std::ofstream(path) << text;
        return path;
    }
    // The process id keeps test runs going on at the same time out of each other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tt_lines_" + std::to_string(::getpid()));
};

TEST_F(SpokenTable, FillsNumbersPicksExactNumberLinesAndCapitalisesAfterASentenceEnds) {
    std::string error;
    // The text also holds a comment, a blank line and spaces around a key and its value, all of
    // which the loader must skip or trim.
    ASSERT_TRUE(SpokenLines::Load(Write("# a comment\n\n  stars =  You got {0} stars!  \nstars#1 = You got one star!\n"
                                        "yes = Yes! {0} balloons!\nsum = {0} and {1} make {2}. {2}!\n"
                                        "count = {0}\n"),
                                  error))
        << error;
    EXPECT_EQ(SpokenLines::Text("stars", {4}), "You got four stars!");
    // A key with `#1` wins when the number is 1. For 4 there is no `stars#4`, so the general line
    // is filled in.
    EXPECT_EQ(SpokenLines::Text("stars", {1}), "You got one star!");
    EXPECT_EQ(SpokenLines::Text("yes", {7}), "Yes! Seven balloons!");
    // A number is capitalised only after a sentence has ended within the line. The opening "two"
    // stays small, while the last 5 follows a full stop and becomes "Five".
    EXPECT_EQ(SpokenLines::Text("sum", {2, 3, 5}), "two and three make five. Five!");
    EXPECT_EQ(SpokenLines::Text("count", {7}), SpokenLines::NumberWords(7)) << "one clip for both";
    EXPECT_EQ(SpokenLines::Text("nowhere"), "");
    // Has looks for the exact key and does not fall back to the general `stars` line.
    EXPECT_FALSE(SpokenLines::Has("stars#4"));
}

TEST_F(SpokenTable, ABadLineIsReportedByFileAndLineAndKeepsTheTableInUse) {
    std::string error;
    ASSERT_TRUE(SpokenLines::Load(Write("stars = You got {0} stars!\n"), error));
    const std::string path = Write("fine = ok\nthis line has no equals sign\n");
    EXPECT_FALSE(SpokenLines::Load(path, error));
    EXPECT_EQ(error, path + ":2: expected `key = text`");
    EXPECT_EQ(SpokenLines::Text("stars", {2}), "You got two stars!");
    EXPECT_FALSE(SpokenLines::Load((dir / "missing.txt").string(), error));
}

// Every line the shell and archery say is in the shipped table.
TEST_F(SpokenTable, TheShippedTableHasTheShellAndArcheryLines) {
    std::string error;
    ASSERT_TRUE(SpokenLines::Load(SpriteLibrary::Root() + "/speech/en.txt", error)) << error;
    EXPECT_EQ(SpokenLines::Text("menu_greeting"), "Let's count!");
    // Three and one are both asked for, to check the plural and the singular wording.
    EXPECT_EQ(SpokenLines::Text("carousel_locked", {3}), "Collect three stars to open this game");
    EXPECT_EQ(SpokenLines::Text("carousel_locked", {1}), "Collect one star to open this game");
    EXPECT_EQ(SpokenLines::Text("archery_target", {7}), "Find the row with seven balloons");
    EXPECT_EQ(SpokenLines::Text("archery_correct", {7}), "Yes! Seven balloons!");
    EXPECT_EQ(SpokenLines::Text("archery_wrong", {5}), "Oops, that row had five. Try again!");
    EXPECT_EQ(SpokenLines::Text("gameover_stars", {4}), "You got four stars!");
    for (const char* scene : {"archery", "trains", "apples", "foodvan", "applejump"})
        EXPECT_TRUE(SpokenLines::Has(std::string("activity_") + scene)) << scene;
}

}  // namespace
}  // namespace tt
