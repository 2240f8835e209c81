#pragma once
#include <string>

namespace tt {

// The game's speaking voice: one channel of its own, so a new line cuts the one before and
// two lines never overlap. Lines are plain text; what to say is the product's business.
class Voice {
public:
    static void Speak(const std::string& text);
    static void Stop();
    // The line being spoken now, or empty when the voice is quiet.
    static const std::string& Speaking();
    static void SetEnabled(bool enabled);
    static bool Enabled() { return s_enabled; }

private:
    static inline std::string s_current;
    static inline double s_endsAt = 0;
    static inline bool s_enabled = true;
};

}  // namespace tt
