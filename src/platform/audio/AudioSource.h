#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Transient.h"

namespace tt {

class AudioClip;

// Plays a clip on the mixer from a scene object. Fields work like a live control panel:
// volume, pitch, loop and mute changes reach a playing voice at the end of the frame.
class AudioSource : public Component {
    TT_COMPONENT(AudioSource)
public:
    ~AudioSource() override;  // a copy starts without a voice, so only this needs care

    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    AudioBus bus = AudioBus::Effects;  // music sources duck while the voice speaks

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Describe(JsonWriter& out) const override;

    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    bool isPlaying() const;
    // Fire and forget on another voice; it keeps sounding if this source plays something else.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);

    void SyncVoice();  // pushes the fields to the playing voice (called once per frame)
    // Every source holding a voice, in any world: those SyncVoice has work for.
    static const std::vector<AudioSource*>& Voiced() { return s_voiced; }

private:
    void Hold(VoiceId voice);

    Transient<VoiceId> voice_;
    static inline std::vector<AudioSource*> s_voiced;
};

}  // namespace tt
