#pragma once
#include <initializer_list>
#include <string_view>

namespace tt {

// What the game says out loud: a line of the spoken table by its key, with numbers spoken
// as words. Silent while sound effects are muted or the voice setting is off.
//
// A line is synthesised the first time it is needed. With a window that happens off the main
// thread and a line said cold starts a little late, or not at all if it is very late: Prepare
// what a screen will say when it starts, then Say or Queue it on time.
class Speech {
public:
    static constexpr const char* kVoiceSetting = "voiceOn";

    // Now, cutting whatever is being said.
    static void Say(std::string_view key, std::initializer_list<int> numbers = {});
    static void SayNumber(int n);
    // After the line being said and those already waiting: counts, then a verdict.
    static void Queue(std::string_view key, std::initializer_list<int> numbers = {});
    static void QueueNumber(int n);
    static void Prepare(std::string_view key, std::initializer_list<int> numbers = {});
    static void PrepareNumber(int n);

    // The stored voice setting, on unless a grown-up switched it off.
    static bool VoiceOn();
    static void SetVoiceOn(bool on);

private:
    static bool Silent();
};

}  // namespace tt
