#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tt {

// One automation command, parsed from a line such as `tap Canvas/PlayButton` or
// `expect text ScoreText "Score : 5"`.
struct ScriptCommand {
    enum class Kind { Wait, Tap, Press, Release, Drag, TapWorld, TapScreen, Key, Swipe, Screenshot, Dump, Expect, Quit };
    Kind kind = Kind::Wait;
    std::vector<std::string> args;  // names, texts, keys; meaning depends on kind
    double number = 0;              // seconds for wait and drag
    double x = 0, y = 0;            // tap-world / tap-screen
    int line = 0;

    // The longest wait or drag a command may ask for: an hour of game time.
    static constexpr double kMaxSeconds = 3600;

    // Parses one line. Blank lines and '#' comments give nullopt with an empty error.
    static std::optional<ScriptCommand> Parse(const std::string& text, std::string& error);
    static std::vector<std::string> Tokenize(const std::string& text, std::string& error);
    static const char* Usage();
};

}  // namespace tt
