/*
 * Checks that star records and the rating flag reach the settings file, and that odd values in
 * that file cannot upset the total. Each test has its own temporary directory: it writes
 * settings.ini, opens it, calls the record functions and opens the directory again to see what was
 * saved. Settings are shared by the whole process, so the stored ranges are declared before the
 * file is opened and everything is reset afterwards.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "app/ProgressRecords.h"
#include "platform/automation/Invariants.h"
#include "platform/system/Settings.h"

namespace tt::test {
namespace {

class ProgressRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time apart.
        dir = std::filesystem::temp_directory_path() /
              ("tt_progress_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A crashed run with the same process id may have left files behind.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Settings::SetRanges(ProgressRecords::StoredRanges());  // as the product declares them
        Settings::Open(dir.string());
    }
    void TearDown() override {
        Settings::Reset();
        std::filesystem::remove_all(dir);
    }
    void WriteFile(const std::string& text) {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // it is opened again.
        std::ofstream(dir / "settings.ini") << text;
        Settings::Open(dir.string());
    }
    // What a fresh process would read from disk.
    int OnDisk(const std::string& key) {
        Settings::Open(dir.string());
        // No case expects -100, so a record that was never saved cannot pass for a real one.
        return Settings::GetInt(key, -100);
    }
    std::filesystem::path dir;
};

TEST_F(ProgressRecordsTest, ARecordIsWrittenAndSavedOnlyWhenEqualOrHigher) {
    struct Case {
        int stored;  // -1: never written
        int earned;
        bool writes;
        int after;
    };
    // An equal result counts as a write, as in 3 over 3, and so does a first result of 0 where
    // nothing was stored; only the lower 2 over 3 is turned away.
    const Case cases[] = {{-1, 0, true, 0}, {-1, 3, true, 3}, {3, 2, false, 3},
                          {3, 3, true, 3},  {3, 5, true, 5},  {0, 0, true, 0}};
    for (const Case& c : cases) {
        WriteFile(c.stored < 0 ? "" : "numstars2=" + std::to_string(c.stored) + "\n");
        EXPECT_EQ(ProgressRecords::UpdateStarRecord(2, c.earned), c.writes) << c.stored << " <- " << c.earned;
        EXPECT_EQ(OnDisk("numstars2"), c.after) << c.stored << " <- " << c.earned;
    }
}

TEST_F(ProgressRecordsTest, KeysFollowTheActivityIndex) {
    // Writes by key name and reads by index, so both forms have to lead to the same record.
    ProgressRecords::UpdateStarRecord("numstars4", 2);
    EXPECT_EQ(ProgressRecords::StoredStars(4), 2);
    EXPECT_EQ(ProgressRecords::StarKey(0), "numstars0");
    EXPECT_EQ(ProgressRecords::StarKey(4), "numstars4");
}

// Hand-edited or damaged files: odd values count as stored, but each adds only 0..5.
TEST_F(ProgressRecordsTest, TheStarTotalStaysSaneWhateverTheFileHolds) {
    // Three records of 2147483647 count 5 each and make 15, where a plain sum would overflow. A -7
    // counts 0, as do text and a number too long for an int. Index 9 belongs to no activity and is
    // left out. The maximum of 25 is five records of 5.
    struct Case {
        const char* file;
        int total;
    } const cases[] = {
        {"", 0},
        {"numstars0=3\nnumstars1=2\n", 5},
        {"numstars0=-7\nnumstars1=4\n", 4},
        {"numstars0=2147483647\nnumstars1=2147483647\nnumstars2=2147483647\n", 15},
        {"numstars0=-2147483648\nnumstars1=5\n", 5},
        {"numstars0=lots\nnumstars1=3\n\x01garbage line\n", 3},
        {"numstars0=99999999999999999999\nnumstars3=1\n", 1},
        {"numstars9=5\nnumstars1=1\n", 1},
    };
    for (const Case& c : cases) {
        WriteFile(c.file);
        int total = ProgressRecords::StarTotal();
        EXPECT_EQ(total, c.total) << c.file;
        EXPECT_EQ(ProgressRecords::StarTotalText(total, ProgressRecords::StarMaximum()),
                  std::to_string(c.total) + "/25");
    }
    WriteFile("numstars0=-7\n");
    EXPECT_EQ(ProgressRecords::StoredStars(0), 0) << "clamped into 0..5 when read";
    EXPECT_TRUE(ProgressRecords::UpdateStarRecord(0, 1)) << "any real result beats a negative record";
    WriteFile("numstars0=9\n");
    // The 9 is read as 5, and an equal result is written, so the file ends up with a real 5.
    EXPECT_TRUE(ProgressRecords::UpdateStarRecord(0, 5)) << "a stored 9 no longer blocks a real 5";
    EXPECT_EQ(OnDisk("numstars0"), 5);
}

// A record written outside 0..5 (a game's fault) is what the monkey checks after every input.
TEST_F(ProgressRecordsTest, ARecordOutsideTheRangeBreaksTheRecordsRule) {
    // Keeps only the message that begins with this rule's name, so other rules broken in this bare
    // setup do not matter. An empty string means the rule holds.
    auto recordsRule = [] {
        for (const std::string& b : Invariants::Broken("archery"))
            if (b.rfind("star records", 0) == 0) return b;
        return std::string();
    };
    Settings::SetInt("numstars2", 5);
    EXPECT_EQ(recordsRule(), "");
    // SetInt stores the value as given, without bringing it into range, so the rule can see the 7
    // and the -1 and has to name both.
    Settings::SetInt("numstars2", 7);
    Settings::SetInt("numstars4", -1);
    EXPECT_EQ(recordsRule(), "star records hold 0 to 5: numstars2 = 7, numstars4 = -1");
}

TEST_F(ProgressRecordsTest, TheRatingFlagIsWrittenOnce) {
    EXPECT_FALSE(ProgressRecords::HasRated());
    EXPECT_TRUE(ProgressRecords::MarkRated());
    // False means that nothing was written, because the flag was already set.
    EXPECT_FALSE(ProgressRecords::MarkRated());
    EXPECT_EQ(OnDisk("hasRated"), 1);
}

}  // namespace
}  // namespace tt::test
