#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

namespace tt {

class AudioClip;

using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

// What a voice carries: music ducks under speech; effects are left alone.
enum class AudioBus : std::uint8_t { Effects, Music, Speech };

struct PlayParams {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback rate: 0.5 sounds an octave lower and lasts twice as long
    bool loop = false;
    double delay = 0.0;   // seconds before the voice starts sounding
    AudioBus bus = AudioBus::Effects;
};

// Mixes any number of voices into interleaved stereo float at kSampleRate.
//
// Every voice keeps two clocks. Its logical clock moves only with Advance(), which the main
// loop calls once per frame with the frame's game time; IsPlaying() reads that clock, so game
// logic sees the same timing with a real device, with the silent backend and in tests. Its
// render cursor moves with Render(), which the audio callback calls on its own thread. The two
// threads share one mutex; Render() never allocates or frees.
//
// Clips are borrowed: a clip must outlive every voice that plays it.
class Mixer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    // Volume changes, stops and mute glide over this time instead of clicking.
    static constexpr double kRampSeconds = 0.005;
    // With real-time output a voice waits at most this long after its logical end for the
    // device to finish rendering its tail.
    static constexpr double kTailGraceSeconds = 0.5;
    // The mix stays linear below this level and is bent smoothly towards full scale above it.
    static constexpr float kLimiterKnee = 0.8f;
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 16.0f;
    // While a speech voice sounds, music plays at this gain, so words stay clear over a tune.
    static constexpr float kDuckGain = 0.5f;
    static constexpr double kDuckAttackSeconds = 0.08;
    static constexpr double kDuckReleaseSeconds = 0.4;

    Mixer();

    // Returns kNoVoice for a null or empty clip.
    VoiceId Play(const AudioClip* clip, const PlayParams& params = {});
    void Stop(VoiceId id);
    void StopAll();

    // True from Play (delay included) until the logical end of the clip or Stop.
    bool IsPlaying(VoiceId id) const;
    // True while a playing voice is still waiting out its delay.
    bool IsPending(VoiceId id) const;
    // True while the mixer still holds the voice, its rendered tail included: its clip must live.
    bool Holds(VoiceId id) const;

    // Unknown or finished voices are ignored.
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);

    // Master mute silences the output; every clock keeps running.
    void SetMuted(bool muted);
    bool IsMuted() const;
    // Held by the device while the window is minimised: silent like mute, but kept apart so
    // neither switch undoes the other.
    void SetPaused(bool paused);
    bool IsPaused() const;

    // Set by a device that pulls audio in real time: voices then outlive their logical end until
    // their tail is rendered, and a stop fades out over kRampSeconds instead of cutting.
    void SetRealtimeOutput(bool on);

    // Moves every logical clock by this much game time and drops finished voices.
    void Advance(double seconds);
    // Mixes the next frames of every voice into the buffer (overwritten, 2 floats per frame).
    void Render(float* interleavedStereo, int frames);

    // Voices still held, including those whose tail is still being rendered.
    int VoiceCount() const;
    // The gain music is rendered at now: 1, or on its way to kDuckGain while speech sounds.
    float MusicDuck() const;

private:
    struct Voice {
        VoiceId id = kNoVoice;
        const AudioClip* clip = nullptr;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        AudioBus bus = AudioBus::Effects;
        // logical clock (main thread)
        double delayLeft = 0.0;
        double position = 0.0;  // seconds into the clip
        bool ended = false;
        bool stopped = false;
        double overdue = 0.0;   // seconds since the logical end
        // render cursor (audio thread)
        long long renderDelay = 0;  // frames
        double cursor = 0.0;        // clip frames
        float gain = 1.0f;          // volume as actually applied, ramps towards the target
        bool rendered = false;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void AdvanceVoice(Voice& voice, double seconds) const;
    bool Removable(const Voice& voice) const;
    void StopVoice(Voice& voice);
    void RemoveFinished();
    void MixVoice(Voice& voice, float* out, int frames, float duckFrom, float duckTo) const;
    float NextDuck(int frames) const;
    int ConsumeRenderDelay(Voice& voice, int frames) const;
    void ApplyMaster(float* out, int frames);

    static float Interpolate(const Voice& voice);
    static float SoftLimit(float x);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    float masterGain_ = 1.0f;
    float duck_ = 1.0f;  // render side
    bool muted_ = false;
    bool paused_ = false;
    bool realtime_ = false;
};

}  // namespace tt
