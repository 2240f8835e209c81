#include "platform/system/Settings.h"

#include <cerrno>
#include <cstring>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/system/BrowserStorage.h"

namespace tt {
namespace {
std::string g_folder;
std::map<std::string, int> g_ints;
std::map<std::string, std::string> g_strings;

bool ValidKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!(isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-')) return false;
    return true;
}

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
    int n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec == std::errc() && end == value.data() + value.size()) {
        g_ints[std::string(key)] = n;
        return true;
    }
    if (ec == std::errc::result_out_of_range) return false;
    // Text values (links) must be printable and must not look like a broken number.
    for (char c : value)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    if (isdigit(static_cast<unsigned char>(value.front())) || value.front() == '-') return false;
    g_strings[std::string(key)] = std::string(value);
    return true;
}
}  // namespace

void Settings::Reset() {
    g_folder.clear();
    g_ints.clear();
    g_strings.clear();
}

void Settings::Open(const std::string& folder) {
    Reset();
    g_folder = folder;
    if (!g_folder.empty()) Load();
}

const std::string& Settings::Folder() { return g_folder; }
std::string Settings::FilePath() { return (std::filesystem::path(g_folder) / "settings.ini").string(); }

void Settings::Load() {
    std::ifstream in(FilePath(), std::ios::binary);
    if (!in) return;  // no file yet: defaults
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    bool damaged = text.find('\0') != std::string::npos;
    std::istringstream lines(text);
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
    if (!damaged && bad == 0) return;
    // Keep the damaged original for inspection; the readable lines stay in use so that one
    // bad line never costs a child every record.
    std::error_code ec;
    std::filesystem::copy_file(FilePath(), FilePath() + ".damaged",
                               std::filesystem::copy_options::overwrite_existing, ec);
    Log::Warning("settings file " + FilePath() + " is damaged (" + std::to_string(damaged ? lineNo + 1 : bad) +
                 " unreadable line(s)); kept a copy as settings.ini.damaged and read the rest as defaults");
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

bool Settings::Save() {
    if (g_folder.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(g_folder, ec);
    std::string target = FilePath(), temp = target + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        Log::Warning("could not save settings to " + target + ": " + std::strerror(errno));
        return false;
    }
    std::string text;
    for (auto& [k, v] : g_ints) text += k + "=" + std::to_string(v) + "\n";
    for (auto& [k, v] : g_strings) text += k + "=" + v + "\n";
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        Log::Warning("could not save settings to " + target + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    BrowserStorage::Persist();
    return true;
}

}  // namespace tt
