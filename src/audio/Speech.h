#pragma once
#include <initializer_list>
#include <string_view>

namespace tt {

// What the game says out loud: a line of the spoken table by its key, with numbers spoken
// as words. Silent while sound effects are muted.
class Speech {
public:
    static void Say(std::string_view key, std::initializer_list<int> numbers = {});
    static void SayNumber(int n);
};

}  // namespace tt
