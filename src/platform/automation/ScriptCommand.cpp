/*
 * Turns a line of script text into a ScriptCommand, or into an error that says what was expected.
 * Parse splits the line into tokens, picks a branch by the first one, and checks count and values
 * there before storing them. The checks set the error themselves, so a branch just returns nullopt
 * when one fails. Code that executes commands indexes args without checking, and so relies on the
 * counts enforced here.
 */
#include "platform/automation/ScriptCommand.h"

#include <cmath>
#include <cstdlib>

namespace tt {
namespace {
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The number must fill the whole token, so "1.5s" fails at the s. The finite test turns away
    // "inf" and "nan", which strtod accepts.
    return end && *end == '\0' && std::isfinite(out);
}
}  // namespace

const char* ScriptCommand::Usage() {
    return "wait SECONDS | tap NAME | press NAME | release | drag NAME to NAME [over SECONDS] | "
           "tap-world X Y | tap-screen X Y | key back|space|left|right | swipe left|right | "
           "screenshot FILE | dump | expect scene NAME | expect active NAME | expect inactive NAME | "
           "expect text NAME \"TEXT\" | expect setting KEY VALUE | expect speech \"TEXT\" | expect link \"URL\" | quit";
}

// Splits at blanks, except inside quotes. A quote counts only at the start of a token: ab"c d"
// gives two tokens, ab"c and d". An empty pair of quotes gives an empty token, so a script can
// expect an empty text.
std::vector<std::string> ScriptCommand::Tokenize(const std::string& text, std::string& error) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') {
            ++i;
            continue;
        }
        std::string tok;
        if (text[i] == '"') {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char c = text[i++];
                if (c == '\\' && i < text.size()) {
                    char n = text[i++];
                    // A backslash and n make a line break; before other characters the backslash
                    // is dropped, which is how a quote or a backslash gets into the text.
                    tok += n == 'n' ? '\n' : n;
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    tok += c;
                }
            }
            if (!closed) {
                error = "unterminated quoted text";
                return {};
            }
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') tok += text[i++];
        }
        out.push_back(tok);
    }
    return out;
}

std::optional<ScriptCommand> ScriptCommand::Parse(const std::string& text, std::string& error) {
    // Cleared first, because callers read an empty error with nullopt as "nothing to do".
    error.clear();
    size_t first = text.find_first_not_of(" \t\r");
    // A '#' starts a comment only as the first character after blanks; further on it is part of a
    // token.
    if (first == std::string::npos || text[first] == '#') return std::nullopt;
    std::vector<std::string> t = Tokenize(text, error);
    // Has to come before t[0] is read, since a failed split returns no tokens. Past this point
    // there is at least one, as the line holds something other than blanks.
    if (!error.empty()) return std::nullopt;
    ScriptCommand c;
    const std::string& verb = t[0];
    // The count includes the verb, so "wait 2" is 2 tokens.
    auto want = [&](size_t n, const char* shape) {
        if (t.size() == n) return true;
        error = std::string("expected `") + shape + "`";
        return false;
    };
    auto number = [&](const std::string& s, double& out, const char* what) {
        if (ParseNumber(s, out)) return true;
        error = std::string("expected ") + what + ", got \"" + s + "\"";
        return false;
    };
    // A span past an hour would run for ages or overflow the frame count.
    auto span = [&](const std::string& s, double& out) {
        if (!number(s, out, "a number of seconds")) return false;
        if (out >= 0 && out <= kMaxSeconds) return true;
        error = verb + " needs 0 to 3600 seconds, got \"" + s + "\"";
        return false;
    };
    if (verb == "wait") {
        c.kind = Kind::Wait;
        if (!want(2, "wait SECONDS") || !span(t[1], c.number)) return std::nullopt;
    } else if (verb == "tap" || verb == "press") {
        c.kind = verb == "tap" ? Kind::Tap : Kind::Press;
        if (!want(2, verb == "tap" ? "tap NAME" : "press NAME")) return std::nullopt;
        c.args = {t[1]};
    } else if (verb == "release") {
        c.kind = Kind::Release;
        if (!want(1, "release")) return std::nullopt;
    } else if (verb == "drag") {
        c.kind = Kind::Drag;
        // Stays in force for the four-token form, which gives no time.
        c.number = 0.5;
        // The size is tested first, so t[2] and t[4] exist when read. In "drag A to B over 2" they
        // are "to" and "over", and t[5] is the time.
        bool shape = (t.size() == 4 || t.size() == 6) && t[2] == "to" && (t.size() == 4 || t[4] == "over");
        if (!shape) return error = "expected `drag NAME to NAME [over SECONDS]`", std::nullopt;
        if (t.size() == 6 && !span(t[5], c.number)) return std::nullopt;
        c.args = {t[1], t[3]};
    } else if (verb == "tap-world" || verb == "tap-screen") {
        c.kind = verb == "tap-world" ? Kind::TapWorld : Kind::TapScreen;
        // The order matters: the count is checked before t[1] and t[2] are read, and the first
        // failure leaves its message. Coordinates need only be finite; negative ones pass.
        if (!want(3, verb == "tap-world" ? "tap-world X Y" : "tap-screen X Y") || !number(t[1], c.x, "a number X") ||
            !number(t[2], c.y, "a number Y"))
            return std::nullopt;
    } else if (verb == "key") {
        c.kind = Kind::Key;
        if (!want(2, "key back|space|left|right")) return std::nullopt;
        static const char* keys[] = {"back", "space", "left", "right", "up", "down", "enter"};
        bool known = false;
        // A word added here also needs a case where keys are executed, or it would act as Enter.
        for (const char* k : keys) known = known || t[1] == k;
        if (!known) return error = "expected a key (back, space, left, right, up, down, enter), got \"" + t[1] + "\"", std::nullopt;
        c.args = {t[1]};
    } else if (verb == "swipe") {
        c.kind = Kind::Swipe;
        if (!want(2, "swipe left|right")) return std::nullopt;
        if (t[1] != "left" && t[1] != "right") return error = "expected `swipe left` or `swipe right`", std::nullopt;
        c.args = {t[1]};
    } else if (verb == "screenshot") {
        c.kind = Kind::Screenshot;
        if (!want(2, "screenshot FILE")) return std::nullopt;
        c.args = {t[1]};
    } else if (verb == "dump") {
        c.kind = Kind::Dump;
        if (!want(1, "dump")) return std::nullopt;
    } else if (verb == "quit") {
        c.kind = Kind::Quit;
        if (!want(1, "quit")) return std::nullopt;
    } else if (verb == "expect") {
        c.kind = Kind::Expect;
        // A bare "expect" gives an empty word, which falls through to the message listing the
        // choices.
        std::string what = t.size() > 1 ? t[1] : "";
        if (what == "scene" || what == "active" || what == "inactive") {
            if (!want(3, ("expect " + what + " NAME").c_str())) return std::nullopt;
        } else if (what == "text" || what == "setting") {
            if (!want(4, what == "text" ? "expect text NAME \"TEXT\"" : "expect setting KEY VALUE")) return std::nullopt;
        } else if (what == "speech" || what == "link") {
            if (!want(3, what == "speech" ? "expect speech \"TEXT\"" : "expect link \"URL\"")) return std::nullopt;
        } else {
            return error = "expected `expect scene|active|inactive|text|setting|speech|link ...`", std::nullopt;
        }
        // Drops the verb and keeps the rest in order: expect text Score "5" gives text, Score, 5,
        // so the object's name is args[1] and the wanted text args[2].
        c.args.assign(t.begin() + 1, t.end());
    } else {
        error = "unknown command \"" + verb + "\"; expected one of: " + Usage();
        return std::nullopt;
    }
    return c;
}

}  // namespace tt
