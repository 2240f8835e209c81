#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class AudioClip;
class AudioSource;

// The one sound manager of the process: a looping music track and any number of one-shot
// effects, each on its own audio source that is removed when the effect is over. Every
// operation is static and creates the manager on first use, on an object of its own that
// survives scene loads, so music keeps playing until a screen replaces it. Volumes and mute
// switches live as long as the process.
class SoundManager : public Component {
    TT_COMPONENT(SoundManager)
public:
    static SoundManager* GetInstance();

    static void PlayBGM(const AudioClip* bgmClip);
    static void StopBGM();
    static void SetBGMVolume(float newVolume);
    static void SetSFXVolume(float newVolume);
    static void SetGlobalVolume(float newVolume);
    static void AdjustSoundImmediate();
    static float GetBGMVolume();
    static float GetSFXVolume();

    static void PlaySFX(const AudioClip* sfxClip, bool isVoiceOver = false);
    static void PlayDelayedSFX(const AudioClip* sfxClip, float delayInSecs, bool isVoiceOver = false);
    static void PlaySFXRandomized(const AudioClip* sfxClip);
    static void PlaySFXFixedDuration(const AudioClip* sfxClip, float duration, float volumeMultiplier = 1);

    static void DisableMusicImmediate();
    static void EnableMusicImmediate();
    static void DisableSoundImmediate();
    static void EnableSoundImmediate();
    static bool IsMusicMuted() { return isMusicMuted; }
    static bool IsSFXMuted() { return isSFXMuted; }

    static constexpr float kMinRandomPitch = 0.85f;
    static constexpr float kMaxRandomPitch = 1.2f;

    std::vector<Ref<AudioSource>> sfxSources;
    Ref<AudioSource> bgmSource;

    void OnDestroy() override;

    // Back to the values of a fresh process (tests).
    static void ResetForTests();

private:
    void Initialise();
    AudioSource* NewSfxSource();
    AudioSource* StartEffect(const AudioClip* clip, float volume);
    void ScheduleRemoval(AudioSource* source, float seconds);
    void RemoveSource(const Ref<AudioSource>& source);
    void SetEffectVolumes(float volume);

    static inline Ref<SoundManager> instance;
    static inline float CurrentVolumeNormalized_BGM = 1.0f;
    static inline float CurrentVolumeNormalized_SFX = 1.0f;
    static inline bool isSFXMuted = false;
    static inline bool isBGMusicPlaying = false;
    static inline bool isMusicMuted = false;
};

}  // namespace tt
