#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace tt {

// The product's spoken lines: a table of key = text, one file per language
// (assets/speech/en.txt). A text may hold {0}, {1}, ... for numbers, which are spoken as
// words. A key may have a variant for one exact number, "key#1", for a singular or a
// special case; it wins over the plain key when the first number matches.
class SpokenLines {
public:
    // The line for `key` with its numbers filled in, or empty for an unknown key (logged once).
    static std::string Text(std::string_view key, std::initializer_list<int> numbers = {});
    // 0..1000 in British English words: 375 -> "three hundred and seventy-five".
    static std::string NumberWords(int n);
    // Reads a table (replacing the current one); false and the reason when it cannot.
    static bool Load(const std::string& path, std::string& error);
    static bool Has(std::string_view key);
};

}  // namespace tt
