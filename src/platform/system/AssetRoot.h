#pragma once
#include <string>

namespace tt {

// The folder that holds the game's data (sprites/, speech/), chosen once per process. An
// installed program finds it from its own location; then comes the data folder it was built
// for, then TT_ASSET_DIR. A build tree links assets/ beside its programs. The working folder
// never counts, so the game looks the same whichever folder it is started from.
class AssetRoot {
public:
    static const std::string& Path();
    static void Set(const std::string& dir);  // tests and tools choose their own

    // The first of <programDir>/<FromProgram()>, <programDir>/assets, dataDir and env that
    // holds a sprites/ folder; the first of them when none does, so a missing file is
    // reported where the installed data belongs. Empty dataDir or env are skipped.
    static std::string Find(const std::string& programDir, const std::string& dataDir, const char* env);
    // Where installation puts the data, relative to the program's folder.
    static std::string FromProgram();
};

}  // namespace tt
