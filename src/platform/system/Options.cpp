/*
 * Turns the command line into an Options value, or into an error text when something does not fit.
 * Parse walks the arguments once, storing each option as it comes, so a repeated option keeps its
 * last value. Combinations are judged only after the walk, which makes the order of options
 * irrelevant to those checks.
 */
#include "platform/system/Options.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace tt {
namespace {
// Succeeds only when the number fills the whole text: "12" passes, while "12x", " 12" and "" fail.
// A failed call may already have changed out, as "12x" stores 12, so callers give up on the
// result.
template <class T>
bool ParseInt(std::string_view s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}
}  // namespace

std::string Options::Usage(const std::string& command) {
    // Lines up the continuation lines: "usage: " is 7 characters and the space after the command
    // is the eighth.
    const std::string pad(command.size() + 8, ' ');
    return "usage: " + command + " [--windowed|--fullscreen] [--size WxH] [--mute] [--data-dir DIR] [--seed N]\n" +
           pad + "[--scene NAME] [--headless] [--script FILE | --control] [--frames N]\n" + pad +
           "[--renderer auto|gpu|software]\n" + pad +
           "[--screenshot FILE] [--log FILE] [--verbose] [--version] [--help]\n" + pad +
           "[--monkey SCENE [--inputs N]]\n";
}

std::optional<Options> Options::Parse(int argc, const char* const* argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the next argument as the current option's value and moves i past it, so the loop
        // does not read it as an option. At the end of the list it sets error and returns null,
        // and the caller only has to return.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--windowed") {
            o.fullscreen = false;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--control") {
            o.control = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--renderer") {
            const char* v = value("auto, gpu or software");
            if (!v) return std::nullopt;
            const std::string_view r = v;
            if (r == "auto") {
                o.renderer = RendererChoice::Auto;
            } else if (r == "gpu") {
                o.renderer = RendererChoice::Gpu;
            } else if (r == "software") {
                o.renderer = RendererChoice::Software;
            } else {
                error = "--renderer needs auto, gpu or software, got \"" + std::string(r) + "\"";
                return std::nullopt;
            }
        } else if (a == "--size") {
            const char* v = value("a size such as 1280x720");
            if (!v) return std::nullopt;
            std::string_view s = v;
            auto x = s.find('x');
            // For "1280x720" the x is at 4, giving "1280" and "720". A second x, as in
            // "1280x720x2", fails because "720x2" is not wholly a number. The limits are tested
            // last, once both numbers are known to be parsed.
            if (x == std::string_view::npos || !ParseInt(s.substr(0, x), o.width) ||
                !ParseInt(s.substr(x + 1), o.height) || o.width < 64 || o.height < 64 || o.width > 16384 ||
                o.height > 16384) {
                error = "--size needs WIDTHxHEIGHT between 64 and 16384, got \"" + std::string(s) + "\"";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            const char* v = value("a number");
            uint64_t n = 0;
            // The type is unsigned, so "-1" fails to parse. When v is null the error is already
            // set by value, hence the test before writing another.
            if (!v || !ParseInt(std::string_view(v), n)) {
                if (v) error = "--seed needs a whole number, got \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--frames") {
            const char* v = value("a number of frames");
            long n = 0;
            // Zero is accepted and still counts as given, since frames is optional and the later
            // checks ask only whether it holds a value.
            if (!v || !ParseInt(std::string_view(v), n) || n < 0) {
                if (v) error = "--frames needs a number of 0 or more, got \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--inputs") {
            const char* v = value("a number of inputs");
            if (!v || !ParseInt(std::string_view(v), o.inputs) || o.inputs < 1) {
                if (v) error = "--inputs needs a number of 1 or more, got \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (a == "--data-dir" || a == "--scene" || a == "--script" || a == "--log" || a == "--screenshot" ||
                   a == "--monkey") {
            const char* v = value(a == "--scene" || a == "--monkey" ? "a scene name" : a == "--data-dir" ? "a folder" : "a file");
            if (!v) return std::nullopt;
            if (!*v) {
                error = std::string(a) + " needs a non-empty value";
                return std::nullopt;
            }
            // Screenshot is the last resort of this chain, so another option added to the
            // condition above needs its own arm here, or its value would land in screenshot.
            std::string& dst = a == "--data-dir" ? o.dataDir
                             : a == "--scene"    ? o.scene
                             : a == "--script"   ? o.script
                             : a == "--log"      ? o.logFile
                             : a == "--monkey"   ? o.monkey
                                                 : o.screenshot;
            dst = v;
        } else {
            error = "unknown option \"" + std::string(a) + "\"";
            return std::nullopt;
        }
    }
    if (o.control && !o.script.empty()) {
        error = "--script and --control cannot be used together";
        return std::nullopt;
    }
    if (!o.monkey.empty() && (o.control || !o.script.empty() || o.frames)) {
        error = "--monkey plays on its own: not with --script, --control or --frames";
        return std::nullopt;
    }
    // The picture is tied to a frame number, so the option has no meaning without one.
    if (!o.screenshot.empty() && !o.frames) {
        error = "--screenshot needs --frames N (the frame to save)";
        return std::nullopt;
    }
    return o;
}

}  // namespace tt
