/*
 * Plays music through one looping source and each effect through a source of its own, all held by
 * a manager object that is made on demand. The static calls fetch that object with GetInstance and
 * do nothing audible when it is null, while volumes and mute flags sit in statics and so can be
 * set before a manager exists. An effect passes through StartEffect, then a play call, then
 * ScheduleRemoval, which later has RemoveSource drop and destroy its source. Volume changes reach
 * sources that are already sounding through bgmSource and the sfxSources list.
 */
#include "audio/SoundManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Voice.h"
#include "platform/core/Log.h"
#include "platform/system/Random.h"
#include "platform/core/Routines.h"
#include "platform/core/World.h"

namespace tt {
namespace {
// Uses the shortest text that reads back as the same float, so 0.8f is logged as 0.8. If the
// conversion reports an error, std::to_string steps in.
std::string VolumeText(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}
}  // namespace

// Returns null when no world is current, so callers must check the result. Otherwise the first
// call builds the object, stores the handle and runs Initialise, and later calls return early for
// as long as that handle resolves.
SoundManager* SoundManager::GetInstance() {
    if (SoundManager* existing = instance.get()) return existing;
    if (!World::HasCurrent()) return nullptr;
    World& world = World::Current();
    GameObject* go = world.Create("SoundManager");
    SoundManager* made = go->AddComponent<SoundManager>();
    instance = made;
    made->Initialise();
    return made;
}

// The starting volume comes from GetBGMVolume, so a volume or mute chosen before the manager
// existed already applies to the new source.
void SoundManager::Initialise() {
    auto* source = gameObject()->AddComponent<AudioSource>();
    source->loop = true;
    source->playOnAwake = false;
    source->bus = AudioBus::Music;
    source->volume = GetBGMVolume();
    bgmSource = source;
    World::Current().DontDestroyOnLoad(gameObject());
}

void SoundManager::OnDestroy() {
    // The check keeps the destruction of one manager from clearing a handle that already points to
    // another.
    if (instance.get() == this) instance = nullptr;
}

void SoundManager::ResetForTests() {
    instance = nullptr;
    CurrentVolumeNormalized_BGM = CurrentVolumeNormalized_SFX = 1.0f;
    isSFXMuted = isBGMusicPlaying = isMusicMuted = false;
}

// --- music

void SoundManager::PlayBGM(const AudioClip* bgmClip) {
    SoundManager* sm = GetInstance();
    // While the flag is set, a request for another track is ignored, so a screen that wants
    // different music calls StopBGM first.
    if (!sm || isBGMusicPlaying) return;
    // A missing clip would flag music as playing with nothing to stop, and no later screen
    // could start its music again.
    if (!bgmClip) {
        Log::Warning("PlayBGM without a clip; music unchanged");
        return;
    }
    isBGMusicPlaying = true;
    if (AudioSource* bgm = sm->bgmSource.get()) {
        bgm->clip = bgmClip;
        bgm->Play();
    }
}

void SoundManager::StopBGM() {
    SoundManager* sm = GetInstance();
    AudioSource* bgm = sm ? sm->bgmSource.get() : nullptr;
    if (!bgm || !bgm->isPlaying()) return;
    bgm->Stop();
    isBGMusicPlaying = false;
}

void SoundManager::SetBGMVolume(float newVolume) {
    // The value is stored before the manager is looked up, so it is kept even if there is no
    // source to apply it to yet.
    CurrentVolumeNormalized_BGM = newVolume;
    AdjustSoundImmediate();
}

void SoundManager::SetSFXVolume(float newVolume) {
    CurrentVolumeNormalized_SFX = newVolume;
    AdjustSoundImmediate();
}

void SoundManager::SetGlobalVolume(float newVolume) {
    CurrentVolumeNormalized_BGM = CurrentVolumeNormalized_SFX = newVolume;
    AdjustSoundImmediate();
}

// Copies the effective volumes, which are zero for a muted channel, onto the sources that exist
// now. The setters rely on it after storing their values, so a change made while muted stays
// inaudible.
void SoundManager::AdjustSoundImmediate() {
    SoundManager* sm = GetInstance();
    if (!sm) return;
    sm->SetEffectVolumes(GetSFXVolume());
    Log::Line("BGM Volume: " + VolumeText(GetBGMVolume()));
    if (AudioSource* bgm = sm->bgmSource.get()) bgm->volume = GetBGMVolume();
    Log::Line("BGM Volume is now: " + VolumeText(GetBGMVolume()));
}

float SoundManager::GetBGMVolume() { return isMusicMuted ? 0.0f : CurrentVolumeNormalized_BGM; }
float SoundManager::GetSFXVolume() { return isSFXMuted ? 0.0f : CurrentVolumeNormalized_SFX; }

void SoundManager::DisableMusicImmediate() {
    SoundManager* sm = GetInstance();
    if (sm)
        if (AudioSource* bgm = sm->bgmSource.get()) bgm->volume = 0.0f;
    // Only the flag changes here, not the stored volume, so GetBGMVolume gives the old level again
    // once music is unmuted.
    isMusicMuted = true;
}

void SoundManager::EnableMusicImmediate() {
    SoundManager* sm = GetInstance();
    // Full volume until the next screen sets its own.
    if (sm)
        if (AudioSource* bgm = sm->bgmSource.get()) bgm->volume = 1.0f;
    isMusicMuted = false;
}

// --- effects

void SoundManager::DisableSoundImmediate() {
    if (SoundManager* sm = GetInstance()) sm->SetEffectVolumes(0.0f);
    isSFXMuted = true;
    Voice::Stop();  // the voice follows the effects switch
}

void SoundManager::EnableSoundImmediate() {
    isSFXMuted = false;
    if (SoundManager* sm = GetInstance()) sm->SetEffectVolumes(CurrentVolumeNormalized_SFX);
}

void SoundManager::SetEffectVolumes(float volume) {
    for (const Ref<AudioSource>& s : sfxSources)
        if (AudioSource* source = s.get()) source->volume = volume;
}

AudioSource* SoundManager::NewSfxSource() {
    auto* source = gameObject()->AddComponent<AudioSource>();
    source->loop = false;
    source->playOnAwake = false;
    source->volume = GetSFXVolume();
    // Being in this list is what lets later mute and volume changes reach the source while it
    // plays.
    sfxSources.emplace_back(source);
    return source;
}

// Prepares a source but does not play it: the caller may still set pitch or looping, then starts
// it and must schedule its removal, or it would stay in the list.
AudioSource* SoundManager::StartEffect(const AudioClip* clip, float volume) {
    AudioSource* source = NewSfxSource();
    source->volume = volume;
    source->clip = clip;
    return source;
}

void SoundManager::ScheduleRemoval(AudioSource* source, float seconds) {
    // The callback holds a handle instead of the raw pointer, so RemoveSource can tell whether the
    // source still exists when the time is up.
    Ref<AudioSource> handle(source);
    Routines::After(this, seconds, [this, handle] { RemoveSource(handle); }, "RemoveSfxSource");
}

void SoundManager::RemoveSource(const Ref<AudioSource>& source) {
    // The entry leaves the list before the source is destroyed, so volume updates no longer visit
    // it.
    sfxSources.erase(std::remove(sfxSources.begin(), sfxSources.end(), source), sfxSources.end());
    if (AudioSource* s = source.get()) World::Current().Destroy(s);
}

void SoundManager::PlaySFX(const AudioClip* sfxClip, bool isVoiceOver) {
    SoundManager* sm = GetInstance();
    if (!sm || !sfxClip) return;
    // A voice-over must be heard even while effects are muted.
    AudioSource* source = sm->StartEffect(sfxClip, isVoiceOver ? CurrentVolumeNormalized_SFX : GetSFXVolume());
    source->Play();
    sm->ScheduleRemoval(source, sfxClip->Length());
}

void SoundManager::PlayDelayedSFX(const AudioClip* sfxClip, float delayInSecs, bool isVoiceOver) {
    SoundManager* sm = GetInstance();
    if (!sm || !sfxClip) return;
    AudioSource* source = sm->StartEffect(sfxClip, isVoiceOver ? CurrentVolumeNormalized_SFX : GetSFXVolume());
    source->PlayDelayed(delayInSecs);
    // The wait counts towards the source's life: a 2 s clip delayed by 0.5 s is removed after 2.5
    // s, not cut at 2 s.
    sm->ScheduleRemoval(source, sfxClip->Length() + delayInSecs);
}

void SoundManager::PlaySFXRandomized(const AudioClip* sfxClip) {
    SoundManager* sm = GetInstance();
    if (!sm || !sfxClip) return;
    AudioSource* source = sm->StartEffect(sfxClip, GetSFXVolume());
    source->pitch = Random::Range(kMinRandomPitch, kMaxRandomPitch);
    source->Play();
    // The nominal length, not stretched by the pitch: a low pitch is cut at that point.
    sm->ScheduleRemoval(source, sfxClip->Length());
}

void SoundManager::PlaySFXFixedDuration(const AudioClip* sfxClip, float duration, float volumeMultiplier) {
    SoundManager* sm = GetInstance();
    if (!sm || !sfxClip) return;
    AudioSource* source = sm->StartEffect(sfxClip, GetSFXVolume() * volumeMultiplier);
    // Looping fills a duration longer than the clip, so a 0.5 s clip with a duration of 2 s plays
    // about four times. Only the scheduled removal ends it.
    source->loop = true;
    source->Play();
    sm->ScheduleRemoval(source, duration);
}

}  // namespace tt
