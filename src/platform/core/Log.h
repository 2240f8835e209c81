#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// The developer log. Diagnostic lines are written only when a log file or --verbose is set;
// errors and warnings always reach stderr as well. Warnings and errors reach the file at once,
// other lines at the end of the frame, so a killed game loses at most one frame's lines.
class Log {
public:
    static void Line(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    static bool OpenFile(const std::string& path);
    static void Flush();  // what was written since the last flush; nothing to do costs nothing
    static void SetVerbose(bool on);
    static void SetQuiet(bool on);  // keep warnings and errors off stderr (unit tests)
    static void Close();

    // Lines are kept in memory while capturing, so tests can read them back.
    static void StartCapture();
    static std::vector<std::string> StopCapture();
    static const std::vector<std::string>& Captured();
    static bool Contains(std::string_view line);

private:
    static void Write(std::string_view text, bool important);
};

}  // namespace tt
