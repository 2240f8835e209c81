/*
 * Plays a clip through the shared mixer and keeps the id of the voice it started. Hold is the one
 * place where that id changes, which keeps the static list s_voiced in step with the sources that
 * have a voice. SyncVoice copies later changes of the public fields to that voice.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/JsonWriter.h"

namespace tt {

// The list holds plain pointers, so the source must leave it before its memory goes.
AudioSource::~AudioSource() { Hold(kNoVoice); }

// A source is listed exactly while its id is not kNoVoice, so the find below succeeds. Swapping
// one voice for another leaves the list alone.
void AudioSource::Hold(VoiceId voice) {
    const bool was = voice_.value != kNoVoice;
    voice_ = voice;
    if (was == (voice != kNoVoice)) return;
    if (was)
        s_voiced.erase(std::find(s_voiced.begin(), s_voiced.end(), this));
    else
        s_voiced.push_back(this);
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (!clip) return;
    // A muted source still gets a voice at volume 0, so its position advances and unmuting brings
    // it in partway through. Negative delays count as 0.
    Hold(AudioSystem::SharedMixer().Play(clip, {mute ? 0.f : volume, pitch, loop, seconds > 0 ? seconds : 0.0, bus}));
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::Stop() {
    if (voice_.value != kNoVoice) AudioSystem::SharedMixer().Stop(voice_.value);
    Hold(kNoVoice);
}

bool AudioSource::isPlaying() const {
    return voice_.value != kNoVoice && AudioSystem::SharedMixer().IsPlaying(voice_.value);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    // The voice id is not kept, so Stop and SyncVoice do not reach a one-shot, and overlapping
    // ones do not cut each other off.
    if (oneShot && !mute) AudioSystem::SharedMixer().Play(oneShot, {volume * volumeScale, pitch, false, 0, bus});
}

// Clip, bus and delay are fixed when the voice starts; only volume, pitch and looping follow the
// fields here.
void AudioSource::SyncVoice() {
    if (voice_.value == kNoVoice) return;
    Mixer& m = AudioSystem::SharedMixer();
    m.SetVolume(voice_.value, mute ? 0.f : volume);
    m.SetPitch(voice_.value, pitch);
    m.SetLoop(voice_.value, loop);
}

void AudioSource::Describe(JsonWriter& out) const {
    out.Field("clip", clip ? clip->Name() : std::string());
    out.Field("playing", isPlaying());
    out.Field("volume", static_cast<double>(volume));
}

}  // namespace tt
