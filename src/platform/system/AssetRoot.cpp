/*
 * Finds the data folder by testing a short list of candidates in order, and remembers the answer
 * for the process in one global string.
 */
#include "platform/system/AssetRoot.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace tt {
namespace {
std::string g_path;

std::string ProgramDir() {
    // SDL may return null here; otherwise the caller owns the string and has to free it.
    char* base = SDL_GetBasePath();
    std::string dir = base ? base : "";
    SDL_free(base);
    return dir;
}
}  // namespace

std::string AssetRoot::FromProgram() { return TT_DATA_FROM_PROGRAM; }

std::string AssetRoot::Find(const std::string& programDir, const std::string& dataDir, const char* env) {
    namespace fs = std::filesystem;
    std::string candidates[4];
    int n = 0;
    if (!programDir.empty()) {
        candidates[n++] = (fs::path(programDir) / FromProgram()).lexically_normal().string();
        candidates[n++] = (fs::path(programDir) / "assets").lexically_normal().string();
    }
    if (!dataDir.empty()) candidates[n++] = dataDir;
    if (env && *env) candidates[n++] = env;
    // Passing an error code makes an unreadable folder count as a miss instead of throwing.
    std::error_code ec;
    for (int i = 0; i < n; ++i)
        if (fs::is_directory(fs::path(candidates[i]) / "sprites", ec)) return candidates[i];
    return n ? candidates[0] : "assets";
}

const std::string& AssetRoot::Path() {
    // Empty means not chosen yet, so Set with an empty string makes the next call search again.
    if (g_path.empty()) g_path = Find(ProgramDir(), TT_DATA_DIR, std::getenv("TT_ASSET_DIR"));
    return g_path;
}

void AssetRoot::Set(const std::string& dir) { g_path = dir; }

}  // namespace tt
