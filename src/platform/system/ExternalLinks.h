#pragma once
#include <optional>
#include <string>

namespace tt {

// Opens web pages and store pages in the device's browser. Only plain http(s) addresses are
// opened, since the addresses come from the settings file. Runs without a window in front
// of a user (headless, tests, scripts) only log "would open <url>", so nothing ever pops up.
class ExternalLinks {
public:
    // True when the address was handed to the system, or logged in a run without a window.
    static bool Open(const std::string& url);
    static bool IsSafeUrl(const std::string& url);

    // Whether a browser may be launched: by default only with a real video driver and a
    // focused window. A forced value wins (set by a host that knows better).
    static bool CanLaunch();
    static void ForceLaunch(std::optional<bool> allowed) { s_forced = allowed; }

    // The address last handed over (or logged) in this process, "" before any: what a script
    // checks with `expect link`.
    static const std::string& LastOpened() { return s_last; }
    static void ResetForTests() { s_last.clear(); }

private:
    static inline std::optional<bool> s_forced;
    static inline std::string s_last;
};

}  // namespace tt
