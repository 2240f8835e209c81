/*
 * Sends a line to up to three places, a capture list, a log file and stderr, as process-wide flags
 * decide. The public calls meet in Write, where the important flag forces a flush and opens the
 * way to stderr. Other file lines wait in the buffer for Flush.
 */
#include "platform/core/Log.h"

#include <algorithm>

namespace tt {
namespace {
FILE* g_file = nullptr;
bool g_verbose = false;
bool g_quiet = false;
bool g_capturing = false;
bool g_unflushed = false;
std::vector<std::string> g_captured;
}  // namespace

void Log::Write(std::string_view text, bool important) {
    if (g_capturing) g_captured.emplace_back(text);
    if (g_file) {
        std::fwrite(text.data(), 1, text.size(), g_file);
        std::fputc('\n', g_file);
        // Flushing an important line also pushes out the earlier buffered ones, so nothing stays
        // pending.
        g_unflushed = !important;
        if (important) std::fflush(g_file);
    }
    // Verbose wins over quiet.
    if (g_verbose || (important && !g_quiet)) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
}

void Log::Line(std::string_view text) {
    if (g_file || g_verbose || g_capturing) Write(text, false);
}
void Log::Warning(std::string_view text) { Write(std::string("warning: ") + std::string(text), true); }
void Log::Error(std::string_view text) { Write(std::string("error: ") + std::string(text), true); }

bool Log::OpenFile(const std::string& path) {
    Close();
    g_file = std::fopen(path.c_str(), "w");
    return g_file != nullptr;
}
void Log::Flush() {
    // The flag is set only with a file open and Close clears it, so g_file is not null below.
    if (!g_unflushed) return;
    g_unflushed = false;
    std::fflush(g_file);
}
void Log::SetVerbose(bool on) { g_verbose = on; }
void Log::SetQuiet(bool on) { g_quiet = on; }
void Log::Close() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
    g_unflushed = false;
}

void Log::StartCapture() {
    g_captured.clear();
    g_capturing = true;
}
std::vector<std::string> Log::StopCapture() {
    g_capturing = false;
    // The move empties the list, so Contains finds nothing afterwards.
    return std::move(g_captured);
}
const std::vector<std::string>& Log::Captured() { return g_captured; }
bool Log::Contains(std::string_view line) {
    // Matches whole lines, including any "warning: " prefix.
    return std::find(g_captured.begin(), g_captured.end(), line) != g_captured.end();
}

}  // namespace tt
