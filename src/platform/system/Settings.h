#pragma once
#include <map>
#include <string>
#include <vector>

namespace tt {

// Integers by key, persisted as one "key=value" line per key in settings.ini.
// Saving is atomic; a damaged file is kept beside as settings.ini.damaged. A file that is there
// but cannot be read (no permission, not a regular file, far too large) is never overwritten:
// the run keeps its values in memory.
class Settings {
public:
    // A stored integer that must lie in [min, max]; one read outside is damage, clamped on load.
    struct Range {
        std::string key;
        int min = 0, max = 0;
    };
    static constexpr long kMaxFileBytes = 1 << 20;

    // Declared by the product before Open; kept across Reset.
    static void SetRanges(std::vector<Range> ranges);

    // Binds the store to a folder and reads settings.ini from it. An empty folder keeps
    // the store in memory only (unit tests).
    static void Open(const std::string& folder);
    static void Reset();  // in-memory, empty

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static bool Save();  // false (and a warning) when the file could not or must not be written

    // Text settings (links, ad identifiers) live in the same file; they are read only.
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    static const std::string& Folder();
    static std::string FilePath();

private:
    static void Load();
    static int ApplyRanges();
    static void KeepDamaged(const std::string& text, const std::string& what);
};

}  // namespace tt
