#include "platform/audio/Voice.h"

#include "platform/core/GameTime.h"

namespace tt {
namespace {
// Until lines are synthesised, a line lasts about as long as it takes to say it.
constexpr double kSecondsPerCharacter = 0.07;
const std::string kQuiet;
}  // namespace

void Voice::Speak(const std::string& text) {
    if (!s_enabled || text.empty()) return;
    s_current = text;
    s_endsAt = GameTime::time() + 0.3 + kSecondsPerCharacter * static_cast<double>(text.size());
}

void Voice::Stop() { s_current.clear(); }

const std::string& Voice::Speaking() {
    if (!s_current.empty() && GameTime::time() >= s_endsAt) s_current.clear();
    return s_current.empty() ? kQuiet : s_current;
}

void Voice::SetEnabled(bool enabled) {
    s_enabled = enabled;
    if (!enabled) Stop();
}

}  // namespace tt
