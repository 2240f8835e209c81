/*
 * Keeps named whole numbers and texts in memory, loads them from a file of key=value lines and
 * writes them back as a whole. Open clears the old values and calls Load, which reads the bytes,
 * parses them line by line and clamps numbers to their ranges; Save replaces the file by way of a
 * temporary one. All state is global to the process, so SetRanges must come before Open for the
 * limits to apply while loading. A file that cannot be read blocks Save until the next Reset.
 */
#include "platform/system/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/system/BrowserStorage.h"

namespace tt {
namespace {
std::string g_folder;
std::map<std::string, int> g_ints;
std::map<std::string, std::string> g_strings;
std::vector<Settings::Range> g_ranges;
bool g_untouchable = false;  // the file is there but could not be read: never replace it

// Leaves out '=', '#' and blanks, so a key written by Save is read back as the same key by
// ParseLine.
bool ValidKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!(isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-')) return false;
    return true;
}

// The result points into the caller's text and lives only as long as it does. The '\r' is dropped
// at the end alone, for files with Windows line endings.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// One line into the maps; false when the line is damaged.
bool ParseLine(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() == '#') return true;
    auto eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    std::string_view key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
    if (!ValidKey(key) || value.empty()) return false;
    // from_chars takes no plus sign; "+5" is a five all the same.
    std::string_view digits = value.size() > 1 && value[0] == '+' && isdigit(static_cast<unsigned char>(value[1]))
                                  ? value.substr(1)
                                  : value;
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // A number must fill the whole value; "12abc" stops early, goes on to the text checks and is
    // turned down there for its leading digit.
    if (ec == std::errc() && end == digits.data() + digits.size()) {
        g_ints[std::string(key)] = n;
        return true;
    }
    // A value such as 99999999999 has the form of a number but does not fit an int, so it counts
    // as damage and not as text.
    if (ec == std::errc::result_out_of_range) return false;
    // Text values (links) must be printable and must not look like a broken number.
    for (char c : value)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    if (isdigit(static_cast<unsigned char>(value.front())) || value.front() == '-' || value.front() == '+') return false;
    g_strings[std::string(key)] = std::string(value);
    return true;
}
enum class Read { Missing, Done, Refused };

// The whole file, read without blocking (a FIFO would hang start-up) and never past the size
// cap (a link to /dev/zero would grow without end).
Read ReadCapped(const std::string& path, std::string& text, std::string& why) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Only a file that does not exist counts as missing. Any other failure means there may be
        // records that Save must not overwrite.
        if (errno == ENOENT) return Read::Missing;
        why = std::strerror(errno);
        return Read::Refused;
    }
    struct stat st {};
    Read result = Read::Done;
    // Asks about the opened descriptor, not the path, so the check and the reads below concern the
    // same file. A directory can be opened for reading and is turned away here.
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
        result = Read::Refused;
    } else if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
        result = Read::Refused;
    }
    char buf[8192];
    while (result == Read::Done) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal interrupted the read before any data came; trying again loses nothing.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            result = Read::Refused;
        } else if (n == 0) {
            break;
        } else if (text.size() + static_cast<size_t>(n) > static_cast<size_t>(Settings::kMaxFileBytes)) {
            why = "larger than " + std::to_string(Settings::kMaxFileBytes) + " bytes";
            result = Read::Refused;
        } else {
            text.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return result;
}
}  // namespace

void Settings::SetRanges(std::vector<Range> ranges) { g_ranges = std::move(ranges); }

// The ranges stay, since they belong to the program and not to the folder.
void Settings::Reset() {
    g_folder.clear();
    g_ints.clear();
    g_strings.clear();
    g_untouchable = false;
}

void Settings::Open(const std::string& folder) {
    Reset();
    g_folder = folder;
    // Without a folder the settings live in memory only, and Save reports success without writing.
    if (g_folder.empty()) return;
    // Left by a save that was cut short; the file it was to replace is whole.
    std::error_code ec;
    if (std::filesystem::remove(FilePath() + ".tmp", ec))
        Log::Line("settings: removed settings.ini.tmp left by an interrupted save");
    Load();
}

const std::string& Settings::Folder() { return g_folder; }
std::string Settings::FilePath() { return (std::filesystem::path(g_folder) / "settings.ini").string(); }

void Settings::Load() {
    std::string text, why;
    switch (ReadCapped(FilePath(), text, why)) {
        case Read::Missing: return;  // no file yet: defaults
        case Read::Refused:
            g_untouchable = true;
            Log::Warning("settings file " + FilePath() + " cannot be read (" + why +
                         "); the game keeps its records in memory and leaves the file as it is");
            return;
        case Read::Done: break;
    }
    std::string_view body = text;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);  // a byte-order mark from an editor
    // A zero byte does not belong in a text file, so the whole content is given up: no line is
    // parsed and the defaults apply.
    bool damaged = body.find('\0') != std::string_view::npos;
    std::istringstream lines{std::string(body)};
    std::string line;
    int lineNo = 0, bad = 0;
    while (!damaged && std::getline(lines, line)) {
        ++lineNo;
        if (!ParseLine(line)) ++bad;
    }
    if (damaged) {
        g_ints.clear();
        g_strings.clear();
    }
    // Runs after all lines are in, so when a key appears twice only the value that won is checked.
    const int outside = ApplyRanges();
    if (!damaged && bad == 0 && outside == 0) return;
    // Keep the damaged original for inspection; the readable lines stay in use so that one
    // bad line never costs a child every record.
    if (damaged || bad > 0)
        KeepDamaged(text, std::to_string(damaged ? lineNo + 1 : bad) + " unreadable line(s), read as defaults");
    else
        KeepDamaged(text, std::to_string(outside) + " value(s) out of range, clamped");
}

// Touches only keys that were loaded; an absent key stays absent and GetInt gives its default.
// With a range of 0 to 10, a stored 15 becomes 10 and adds one to the count.
int Settings::ApplyRanges() {
    int outside = 0;
    for (const Range& r : g_ranges) {
        auto it = g_ints.find(r.key);
        if (it == g_ints.end() || (it->second >= r.min && it->second <= r.max)) continue;
        const int was = it->second;
        it->second = std::clamp(was, r.min, r.max);
        ++outside;
        Log::Warning("settings: " + r.key + " was " + std::to_string(was) + ", outside " + std::to_string(r.min) +
                     " to " + std::to_string(r.max) + "; it now reads " + std::to_string(it->second));
    }
    return outside;
}

// Writes the copy only; the settings file itself stays as it is until the next Save. An earlier
// copy is overwritten.
void Settings::KeepDamaged(const std::string& text, const std::string& what) {
    // The bytes as read, not a second copy of the path: it may have changed since.
    const std::string copy = FilePath() + ".damaged";
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the last bytes, so it has to come before the stream is tested for the
    // message below.
    out.close();
    Log::Warning("settings file " + FilePath() + " is damaged (" + what + "); " +
                 (out ? "kept a copy as settings.ini.damaged" : "could not keep a copy"));
}

int Settings::GetInt(const std::string& key, int defaultValue) {
    auto it = g_ints.find(key);
    return it == g_ints.end() ? defaultValue : it->second;
}

void Settings::SetInt(const std::string& key, int value) {
    if (!ValidKey(key)) {
        Log::Warning("ignored a setting with an unusable key \"" + key + "\"");
        return;
    }
    // Drops a text under the same key, so that Save does not write the key twice.
    g_strings.erase(key);
    g_ints[key] = value;
}

bool Settings::HasKey(const std::string& key) { return g_ints.count(key) || g_strings.count(key); }
void Settings::DeleteKey(const std::string& key) {
    g_ints.erase(key);
    g_strings.erase(key);
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    auto it = g_strings.find(key);
    return it == g_strings.end() ? defaultValue : it->second;
}

// Returns false when the records did not reach the disk; the values in memory stay usable either
// way.
bool Settings::Save() {
    if (g_folder.empty()) return true;
    if (g_untouchable) {
        Log::Warning("settings not saved: " + FilePath() + " could not be read at start and is left as it is");
        return false;
    }
    std::error_code ec;
    // A failure here is not checked, because opening the temporary file then fails and is
    // reported.
    std::filesystem::create_directories(g_folder, ec);
    // The temporary file sits in the same folder, so the rename stays within one file system and
    // swaps the file in one step.
    std::string target = FilePath(), temp = target + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        Log::Warning("could not save settings to " + target + ": " + std::strerror(errno));
        return false;
    }
    std::string text;
    // The file is rebuilt from the maps alone, so comments and unreadable lines are not carried
    // over; the copy made by KeepDamaged still has them.
    for (auto& [k, v] : g_ints) text += k + "=" + std::to_string(v) + "\n";
    for (auto& [k, v] : g_strings) text += k + "=" + v + "\n";
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The call stands before "&& ok" so that it runs even after an earlier failure; for fclose
    // this keeps the handle from leaking.
    ok = std::fflush(f) == 0 && ok;
    // The data must be on disk before the rename, or a power cut could leave the real name on an
    // incomplete file.
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        Log::Warning("could not save settings to " + target + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    // Comes after the rename, so the browser's copy is taken from the finished file.
    BrowserStorage::Persist();
    return true;
}

}  // namespace tt
