/*
 * Lays out real folders under the temporary directory and checks which one AssetRoot::Find picks
 * from the program's folder, a data folder and an environment value. A folder wins by holding
 * "sprites", in the order installed, beside, data, env. The fixture gives each candidate a short
 * name, and Chosen turns the path found back into that name for comparison.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/AssetRoot.h"

namespace tt::test {
namespace {

namespace fs = std::filesystem;

// A prefix with the program in games/ and whichever data folders a case lays out.
class AssetRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        top = fs::temp_directory_path() / ("tt_assetroot_" + std::to_string(::getpid()));
        fs::remove_all(top);
        program = top / "prefix" / "games";
        fs::create_directories(program);
        // The installed place is a path relative to the program. It is normalised because Chosen
        // compares paths by their text, without looking at the disk.
        places = {{"installed", (program / AssetRoot::FromProgram()).lexically_normal()},
                  {"beside", program / "assets"},
                  {"data", top / "data"},
                  {"env", top / "env"}};
    }
    void TearDown() override { fs::remove_all(top); }

    std::string Place(const std::string& name) const {
        for (const auto& [n, p] : places)
            if (n == name) return p.string();
        return "?";
    }
    // Falls back to the raw path when it matches no known place, so a failed check shows what was
    // found.
    std::string Chosen(const char* env) const {
        const std::string found = AssetRoot::Find(program.string() + "/", Place("data"), env);
        for (const auto& [n, p] : places)
            if (fs::path(found) == p) return n;
        return found;
    }

    fs::path top, program;
    std::vector<std::pair<std::string, fs::path>> places;
};

TEST_F(AssetRootTest, TheFirstFolderHoldingSpritesWins) {
    struct Case {
        std::vector<std::string> withSprites;
        std::string chosen;
    };
    const std::vector<Case> cases = {
        {{"installed", "beside", "data", "env"}, "installed"},
        {{"beside", "data", "env"}, "beside"},
        {{"data", "env"}, "data"},
        {{"env"}, "env"},
        // Nothing anywhere: missing files are then reported where the install puts them.
        {{}, "installed"},
    };
    for (const Case& c : cases) {
        // All four places are wiped first, or a folder from the case before could win.
        for (const auto& [n, p] : places) fs::remove_all(p);
        for (const std::string& n : c.withSprites) fs::create_directories(fs::path(Place(n)) / "sprites");
        const std::string env = Place("env");
        EXPECT_EQ(Chosen(env.c_str()), c.chosen) << "with sprites in " << ::testing::PrintToString(c.withSprites);
    }
}

TEST_F(AssetRootTest, AFolderWithoutSpritesOrAnUnsetPlaceIsPassedOver) {
    fs::create_directories(Place("installed"));  // a leftover data folder, emptied
    fs::create_directories(fs::path(Place("data")) / "sprites");
    // An environment value that is null or empty counts as unset, and the installed folder loses
    // although it exists.
    EXPECT_EQ(Chosen(nullptr), "data");
    EXPECT_EQ(Chosen(""), "data");

    fs::create_directories(fs::path(Place("env")) / "sprites");
    // Without a known program folder (the system could not tell) the data folder comes first.
    EXPECT_EQ(AssetRoot::Find("", Place("data"), Place("env").c_str()), Place("data"));
    // With neither a program nor a data folder given, the environment's folder is the one left.
    EXPECT_EQ(AssetRoot::Find("", "", Place("env").c_str()), Place("env"));
}

}  // namespace
}  // namespace tt::test
