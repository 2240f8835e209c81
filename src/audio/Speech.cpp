/*
 * Turns keys and numbers into spoken text through SpokenLines and hands it to Voice to speak now,
 * queue or prepare. Each of those calls first asks Silent, so nothing is looked up or sent while
 * effects are muted or the voice setting is off.
 */
#include "audio/Speech.h"

#include "audio/SoundManager.h"
#include "content/speech/SpokenLines.h"
#include "platform/audio/Voice.h"
#include "platform/system/Settings.h"

namespace tt {

bool Speech::Silent() { return SoundManager::IsSFXMuted() || !VoiceOn(); }

void Speech::Say(std::string_view key, std::initializer_list<int> numbers) {
    if (!Silent()) Voice::Speak(SpokenLines::Text(key, numbers));
}

void Speech::SayNumber(int n) {
    if (!Silent()) Voice::Speak(SpokenLines::NumberWords(n));
}

void Speech::Queue(std::string_view key, std::initializer_list<int> numbers) {
    if (!Silent()) Voice::Queue(SpokenLines::Text(key, numbers));
}

void Speech::QueueNumber(int n) {
    if (!Silent()) Voice::Queue(SpokenLines::NumberWords(n));
}

void Speech::Prepare(std::string_view key, std::initializer_list<int> numbers) {
    if (!Silent()) Voice::Prepare(SpokenLines::Text(key, numbers));
}

void Speech::PrepareNumber(int n) {
    if (!Silent()) Voice::Prepare(SpokenLines::NumberWords(n));
}

// A setting that was never stored reads as 1, so the voice starts out on.
bool Speech::VoiceOn() { return Settings::GetInt(kVoiceSetting, 1) != 0; }

void Speech::SetVoiceOn(bool on) {
    Settings::SetInt(kVoiceSetting, on ? 1 : 0);
    // Saved at once, so the choice does not wait for some later save.
    Settings::Save();
    if (!on) Voice::Stop();  // the setting alone decides; the voice just falls quiet
}

}  // namespace tt
