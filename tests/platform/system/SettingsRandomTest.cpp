/*
 * Checks the settings store against real files on disk, and the random generator against fixed
 * seeds. The store, the log and the generator are reached through static calls, so their state
 * outlives a test; the fixture clears the declared ranges and starts capturing the log before each
 * settings test, and resets the store afterwards. Most settings tests write raw bytes to
 * settings.ini, open the folder, and then compare the values read, the log and the files left
 * beside it. The random tests seed first, so that a result repeats on each run.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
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
        Settings::SetRanges({});
        // The process id and the test name keep the path apart from other test processes running
        // at the same time, which would otherwise delete each other's files.
        dir = fs::temp_directory_path() / ("tt_settings_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown can leave a folder of the same name once its process id
        // is used again. Removing a path that does not exist is no error.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        Log::StopCapture();
        Log::SetQuiet(false);
        Settings::Reset();
        fs::remove_all(dir);
    }
    // Binary mode puts "\r\n" and NUL bytes on disk exactly as given. The temporary stream closes
    // at the end of the statement, so the text is complete before Open reads it.
    void Write(const std::string& text) { std::ofstream(dir / "settings.ini", std::ios::binary) << text; }
    std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        // The empty braces make an end-of-stream iterator. A file that cannot be opened reads as
        // an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Opens a records file of this text and checks the two records read and whether it was set aside.
    void ExpectReads(const std::string& text, int numstars0, int numstars1, bool damaged) {
        // A copy set aside by an earlier case would satisfy the exists check below, so it goes
        // first.
        fs::remove(dir / "settings.ini.damaged");
        Write(text);
        Settings::Open(dir.string());
        EXPECT_EQ(Settings::GetInt("numstars0", 0), numstars0) << text;
        EXPECT_EQ(Settings::GetInt("numstars1", 0), numstars1) << text;
        EXPECT_EQ(fs::exists(dir / "settings.ini.damaged"), damaged) << text;
    }
    fs::path dir;
};

TEST_F(SettingsTest, SavesOneLinePerKeyAtomicallyAndReadsBack) {
    Settings::Open(dir.string());
    // The folder is still empty, so the fallback comes back; -1 cannot be mistaken for a stored
    // count.
    EXPECT_EQ(Settings::GetInt("numstars0", -1), -1);
    Settings::SetInt("numstars0", 4);
    Settings::SetInt("hasRated", 1);
    ASSERT_TRUE(Settings::Save());
    // hasRated was set second but is expected first: the lines follow key order, not the order of
    // the SetInt calls.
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
    // Blank lines, # lines, "\r\n" endings and spaces around the = are well formed. A line without
    // a key and value, or a number too big for an int, sets the file aside but costs only that
    // line. The last text passes its length because a plain literal would end at the NUL: 11
    // characters of "numstars0=3" and 3 more bytes make 14.
    const Case cases[] = {
        {"numstars0=3\nnumstars1=2\n", 3, 2, false},
        {"numstars0=3\r\n# comment\n\nnumstars1 = 2\n", 3, 2, false},
        {"numstars0=3\ngarbage line\nnumstars1=2\n", 3, 2, true},
        {"numstars0=99999999999999999999\nnumstars1=2\n", 0, 2, true},
        {"numstars0=-7\nnumstars1=2000000000\n", -7, 2000000000, false},  // stored as is; readers judge
        {std::string("numstars0=3\0\x01\xff", 14), 0, 0, true},
    };
    for (const Case& c : cases) ExpectReads(c.text, c.numstars0, c.numstars1, c.damaged);
}

TEST_F(SettingsTest, BinaryGarbageReadsAsDefaultsWithAWarning) {
    // The length keeps the two NULs in the string: 1 + 3 + 2 + 7 = 13 bytes, the size the kept
    // copy must have.
    Write(std::string("\x89PNG\0\0garbage", 13));
    Settings::Open(dir.string());
    EXPECT_EQ(Settings::GetInt("numstars0", 0), 0);
    EXPECT_TRUE(fs::exists(dir / "settings.ini.damaged"));
    EXPECT_EQ(Read(dir / "settings.ini.damaged").size(), 13u);
    // Stops here when nothing was logged, since back() on an empty container is undefined.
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

// A file the game could not read may still hold a child's stars: it is never replaced, and
// the run goes on with its records in memory. None of these may block start-up.
TEST_F(SettingsTest, AFileThatCannotBeReadIsLeftAsItIs) {
    const fs::path file = dir / "settings.ini";
    const std::string records = "numstars0=5\nnumstars1=4\n";
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    // A plain read would go wrong in different ways here: opening a FIFO waits for a writer,
    // /dev/zero never ends, and a link to itself never resolves. The oversized file starts with
    // valid records, and its comment line alone passes the limit, so its size is the only reason
    // to refuse it.
    std::vector<Case> cases = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a link to itself", [&] { fs::create_symlink(file.filename(), file); }},
        {"a folder", [&] { fs::create_directory(file); }},
        {"far too large", [&] { Write(records + "# " + std::string(Settings::kMaxFileBytes, 'x') + "\n"); }},
    };
    if (::geteuid() != 0)  // root reads every file whatever its permissions
        cases.push_back({"without permission", [&] {
                             Write(records);
                             fs::permissions(file, fs::perms::none);
                         }});
    for (const Case& c : cases) {
        // The last case may have left a folder, which remove_all takes too. It removes a link
        // itself and not the target, so /dev/zero is untouched.
        fs::remove_all(file);
        c.make();
        // symlink_status describes the link and does not follow it, so a link replaced by a
        // regular file would show up in the type check below.
        const auto status = fs::symlink_status(file);
        const auto size = fs::is_regular_file(status) ? fs::file_size(file) : 0;
        Log::StartCapture();
        Settings::Open(dir.string());
        EXPECT_TRUE(std::any_of(Log::Captured().begin(), Log::Captured().end(),
                                [](const std::string& l) { return l.find("cannot be read") != std::string::npos; }))
            << c.what;
        // 1 is neither the 5 in the records nor the fallback 0, so the GetInt below passes only on
        // the value set here.
        Settings::SetInt("numstars0", 1);
        EXPECT_FALSE(Settings::Save()) << c.what;
        EXPECT_EQ(Settings::GetInt("numstars0", 0), 1) << c.what << ": the run keeps its value in memory";
        EXPECT_EQ(fs::symlink_status(file).type(), status.type()) << c.what;
        if (fs::is_regular_file(status)) {
            EXPECT_EQ(fs::file_size(file), size) << c.what;
        }
        EXPECT_FALSE(fs::exists(dir / "settings.ini.damaged")) << c.what;
    }
}

TEST_F(SettingsTest, OddStoredValuesAreRepairedVisibly) {
    // The final check expects the warning from Open alone, with no GetInt in between, so the
    // ranges must be declared before the file is opened.
    Settings::SetRanges({{"numstars0", 0, 5}, {"numstars1", 0, 5}});
    struct Case {
        std::string text;
        int numstars0, numstars1;
        bool damaged;  // a copy of the file as it was is kept beside
    };
    // A number outside its range moves to the nearer end, 9 to 5 and -3 to 0, and counts as
    // damage. "+-5" is no number at all, so it gives the fallback 0 and not a clamped value.
    const Case cases[] = {
        {"\xEF\xBB\xBFnumstars0=3\nnumstars1=2\n", 3, 2, false},  // a byte-order mark costs no line
        {"numstars0=+5\nnumstars1= +4\n", 5, 4, false},
        {"numstars0=+-5\nnumstars1=2\n", 0, 2, true},
        {"numstars0=9\nnumstars1=2\n", 5, 2, true},
        {"numstars0=-3\nnumstars1=2000000000\n", 0, 5, true},
        {"numstars0=5\nnumstars1=0\nnumstars7=9\n", 5, 0, false},  // no range declared: kept as it is
    };
    for (const Case& c : cases) {
        ExpectReads(c.text, c.numstars0, c.numstars1, c.damaged);
        if (c.damaged) {
            // The copy holds the text from before the repair, so the odd value can still be looked
            // up.
            EXPECT_EQ(Read(dir / "settings.ini.damaged"), c.text);
        }
    }
    Write("numstars0=9\n");
    Log::StartCapture();
    Settings::Open(dir.string());
    EXPECT_TRUE(Log::Contains("warning: settings: numstars0 was 9, outside 0 to 5; it now reads 5"));
}

TEST_F(SettingsTest, ATempFileLeftByAnInterruptedSaveIsRemovedAtStart) {
    Write("numstars0=4\n");
    // The text stops in the middle of a line. Were it taken for the settings, numstars0 would not
    // read 4 below.
    std::ofstream(dir / "settings.ini.tmp") << "numstars0=";
    Settings::Open(dir.string());
    EXPECT_FALSE(fs::exists(dir / "settings.ini.tmp"));
    EXPECT_EQ(Settings::GetInt("numstars0", 0), 4);
}

TEST(RandomTest, IntegerRangeExcludesUpperBoundAndShuffleIsAPermutation) {
    Random::Seed(42);
    std::set<int> seen;
    // With 2000 even draws, the chance of missing one of four values is practically nil, and the
    // fixed seed gives the same draws each time.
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
    // Puts the generator back to the state it had before the first shuffle; without this the
    // second would carry on from where the first stopped.
    Random::Seed(7);
    auto second = a;
    Random::Shuffle(second);
    EXPECT_EQ(first, second) << "same seed, same shuffle";
    // One order in 10! = 3628800 leaves ten items as they were; the fixed seed keeps this from
    // failing now and then.
    EXPECT_NE(first, a);
    // Sorting back to 0 to 9 shows that no element was lost or doubled.
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, a);

    // The float overload may return its upper bound, whereas the integer one above must stay below
    // it.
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
