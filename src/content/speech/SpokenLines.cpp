/*
 * Turns a key and some numbers into a line to be spoken. The table lives in one static map, which
 * the first lookup fills from the asset file unless Load has already done so. Text() picks the
 * entry, Fill() puts the numbers in, and NumberWords() spells them.
 */
#include "content/speech/SpokenLines.h"

#include <array>
#include <cctype>
#include <fstream>
#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/system/AssetRoot.h"

namespace tt {
namespace {
using Table = std::map<std::string, std::string, std::less<>>;

Table& Lines() {
    static Table table;
    return table;
}

bool& Loaded() {
    static bool loaded = false;
    return loaded;
}

void EnsureLoaded() {
    if (Loaded()) return;
    // Set before the attempt, so a missing file is logged once and not read again at each lookup.
    Loaded() = true;
    std::string error;
    if (!SpokenLines::Load(AssetRoot::Path() + "/speech/en.txt", error)) Log::Error("speech: " + error);
}

std::string Trim(const std::string& s) {
    // `\r` goes too, so files with Windows line ends give the same keys and texts.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// A number after the end of a sentence gets its capital ("Yes! Seven balloons!"). One at the
// very start stays as the word, so a line that is only a number is the same line, and the
// same cached clip, as SayNumber's.
bool StartsSentence(const std::string& text, std::size_t at) {
    while (at > 0 && text[at - 1] == ' ') --at;
    return at > 0 && std::string_view(".!?").find(text[at - 1]) != std::string_view::npos;
}

std::string Fill(std::string text, std::initializer_list<int> numbers) {
    int index = 0;
    for (int n : numbers) {
        std::string mark(1, '{');
        mark.append(std::to_string(index++)).push_back('}');
        // Replaces the mark wherever it occurs; this ends because number words hold no braces.
        // With 3 and 12, {0} becomes "three" and {1} "twelve".
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
            std::string words = SpokenLines::NumberWords(n);
            if (StartsSentence(text, at)) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
            text.replace(at, mark.size(), words);
        }
    }
    return text;
}
}  // namespace

bool SpokenLines::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the spoken lines " + path;
        return false;
    }
    // Filled aside and moved in at the end, so a bad line leaves the current table as it was.
    Table table;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const std::string t = Trim(line);
        if (t.empty() || t[0] == '#') continue;
        // Split at the first `=`, so a text may hold more of them. A key given twice keeps its
        // last text.
        const auto eq = t.find('=');
        if (eq == std::string::npos) {
            error = path + ":" + std::to_string(n) + ": expected `key = text`";
            return false;
        }
        table[Trim(t.substr(0, eq))] = Trim(t.substr(eq + 1));
    }
    Lines() = std::move(table);
    Loaded() = true;
    return true;
}

bool SpokenLines::Has(std::string_view key) {
    EnsureLoaded();
    return Lines().find(key) != Lines().end();
}

std::string SpokenLines::Text(std::string_view key, std::initializer_list<int> numbers) {
    EnsureLoaded();
    const Table& table = Lines();
    if (numbers.size() > 0) {
        // For the numbers 1 and 5 this looks for "key#1"; the variant's text is filled too, so it
        // may still hold {0} and {1}.
        const std::string exact = std::string(key) + "#" + std::to_string(*numbers.begin());
        if (auto it = table.find(exact); it != table.end()) return Fill(it->second, numbers);
    }
    if (auto it = table.find(key); it != table.end()) return Fill(it->second, numbers);
    static std::set<std::string, std::less<>> reported;
    if (reported.emplace(key).second) Log::Error("speech: no spoken line \"" + std::string(key) + "\"");
    return {};
}

std::string SpokenLines::NumberWords(int n) {
    static constexpr std::array<const char*, 20> kSmall = {
        "zero",    "one",     "two",       "three",    "four",     "five",    "six",
        "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
        "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
    static constexpr std::array<const char*, 10> kTens = {"",      "",      "twenty",  "thirty", "forty",
                                                          "fifty", "sixty", "seventy", "eighty", "ninety"};
    // -375 gives "minus three hundred and seventy-five"; below -1000 the result is digits.
    if (n < 0) return n >= -1000 ? "minus " + NumberWords(-n) : std::to_string(n);  // -n may not exist
    if (n < 20) return kSmall[n];
    // 40 gives "forty", 42 "forty-two"; the empty entries of kTens are not reached, since n is at
    // least 20 here.
    if (n < 100) return std::string(kTens[n / 10]) + (n % 10 ? std::string("-") + kSmall[n % 10] : "");
    if (n < 1000) {
        std::string words = std::string(kSmall[n / 100]) + " hundred";
        return n % 100 ? words + " and " + NumberWords(n % 100) : words;
    }
    if (n == 1000) return "one thousand";
    return std::to_string(n);
}

}  // namespace tt
