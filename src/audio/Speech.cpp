#include "audio/Speech.h"

#include "audio/SoundManager.h"
#include "content/speech/SpokenLines.h"
#include "platform/audio/Voice.h"

namespace tt {

void Speech::Say(std::string_view key, std::initializer_list<int> numbers) {
    if (SoundManager::IsSFXMuted()) return;
    Voice::Speak(SpokenLines::Text(key, numbers));
}

void Speech::SayNumber(int n) {
    if (SoundManager::IsSFXMuted()) return;
    Voice::Speak(SpokenLines::NumberWords(n));
}

}  // namespace tt
