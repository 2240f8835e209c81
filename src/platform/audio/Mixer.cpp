/*
 * Keeps a list of voices that game time and audio output move forward separately. Play adds a
 * voice; Advance decides when it logically ends, while Render resamples it, applies its gain and
 * ducking, sums it into the buffer and limits the result. The two sides meet in the ended, stopped
 * and rendered flags, which decide when a voice may be dropped. Public methods take the mutex, and
 * the private helpers that touch voices or gains rely on their caller holding it, since it is not
 * recursive.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace tt {

namespace {

// Guards the end of a clip against rounding when frame times are summed.
constexpr double kTimeEpsilon = 1e-9;
// Largest gain change per output frame: 1 / (0.005 * 44100), about 0.0045, so a full fade takes
// 221 frames.
constexpr float kRampStep = static_cast<float>(1.0 / (Mixer::kRampSeconds * Mixer::kSampleRate));
constexpr int kReservedVoices = 64;

// NaN needs its own case: std::clamp would pass it through, and one such voice would spoil the
// whole mix.
float ClampVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float ClampPitch(float pitch) {
    return std::isnan(pitch) ? 1.0f : std::clamp(pitch, Mixer::kMinPitch, Mixer::kMaxPitch);
}

double ClampDelay(double delay) {
    return std::isfinite(delay) && delay > 0.0 ? delay : 0.0;
}

// Never oversteps the target, so a finished ramp rests on it exactly and tests such as gain <= 0
// can succeed.
float Approach(float value, float target, float step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

}  // namespace

// Up to this many voices, Play does not reallocate while holding the lock Render waits for.
Mixer::Mixer() { voices_.reserve(kReservedVoices); }

VoiceId Mixer::Play(const AudioClip* clip, const PlayParams& params) {
    // A clip still being made is accepted, as its length is not known yet; only a ready one can be
    // refused as empty.
    if (clip == nullptr || (clip->Ready() && clip->Empty())) return kNoVoice;
    Voice voice;
    voice.clip = clip;
    voice.volume = ClampVolume(params.volume);
    // Starts at the target, so the attack of the sound is not softened by a ramp.
    voice.gain = voice.volume;
    voice.pitch = ClampPitch(params.pitch);
    voice.loop = params.loop;
    voice.bus = params.bus;
    voice.delayLeft = ClampDelay(params.delay);
    // Both clocks get the same delay, here in output frames: 0.5 s becomes 22050.
    voice.renderDelay = std::llround(voice.delayLeft * kSampleRate);
    std::lock_guard lock(mutex_);
    voice.id = nextId_++;
    voices_.push_back(voice);
    return voice.id;
}

void Mixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(id)) StopVoice(*voice);
    RemoveFinished();
}

void Mixer::StopAll() {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) StopVoice(voice);
    RemoveFinished();
}

void Mixer::StopVoice(Voice& voice) {
    // A voice that has already reached its logical end is left alone: its tail plays out and its
    // grace time keeps counting.
    if (voice.ended) return;
    voice.ended = true;
    voice.stopped = true;
    voice.overdue = 0.0;
}

bool Mixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Find(id);
    return voice != nullptr && !voice->ended;
}

bool Mixer::IsPending(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* voice = Find(id);
    return voice != nullptr && !voice->ended && voice->delayLeft > 0.0;
}

bool Mixer::Holds(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return Find(id) != nullptr;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(id)) voice->volume = ClampVolume(volume);
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(id)) voice->pitch = ClampPitch(pitch);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(id)) voice->loop = loop;
}

void Mixer::SetMuted(bool muted) {
    std::lock_guard lock(mutex_);
    muted_ = muted;
}

bool Mixer::IsMuted() const {
    std::lock_guard lock(mutex_);
    return muted_;
}

void Mixer::SetPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

bool Mixer::IsPaused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

void Mixer::SetRealtimeOutput(bool on) {
    std::lock_guard lock(mutex_);
    realtime_ = on;
}

int Mixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

float Mixer::MusicDuck() const {
    std::lock_guard lock(mutex_);
    return duck_;
}

// The pointer holds only while the lock is held and voices_ is unchanged, as adding or erasing
// voices can move them.
Mixer::Voice* Mixer::Find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const {
    return const_cast<Mixer*>(this)->Find(id);
}

// ---- logical clock ----

void Mixer::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) return;
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) AdvanceVoice(voice, seconds);
    RemoveFinished();
}

void Mixer::AdvanceVoice(Voice& voice, double seconds) const {
    if (voice.ended) {
        voice.overdue += seconds;
        return;
    }
    if (!voice.clip->Ready()) return;  // waits for its samples, not yet started
    // A frame can cover the end of the delay and the start of the sound: with 0.04 s left and a
    // frame of 0.1 s, the clip moves on by 0.06 s times the pitch.
    const double waited = std::min(seconds, voice.delayLeft);
    voice.delayLeft -= waited;
    if (voice.delayLeft < kTimeEpsilon) voice.delayLeft = 0.0;
    if (voice.delayLeft > 0.0) return;

    voice.position += (seconds - waited) * voice.pitch;
    const double length = voice.clip->Length();
    if (voice.position < length - kTimeEpsilon) return;
    if (voice.loop) {
        // Keeps the overshoot so the loop stays in time: a 1 s clip at 1.1 goes on from 0.1.
        voice.position = std::fmod(voice.position, length);
        return;
    }
    voice.ended = true;
    // Turns the overshoot from clip time back into game time: 0.1 s past the end at pitch 2 is
    // 0.05 s overdue.
    voice.overdue = std::max(0.0, voice.position - length) / voice.pitch;
}

// Without real-time output there is no tail to wait for. With it, a voice whose samples ran out
// early still stays until its logical end, so IsPlaying follows game time.
bool Mixer::Removable(const Voice& voice) const {
    if (!voice.ended) return false;
    if (!realtime_) return true;
    return voice.rendered || voice.overdue >= kTailGraceSeconds;
}

void Mixer::RemoveFinished() {
    std::erase_if(voices_, [this](const Voice& v) { return Removable(v); });
}

// ---- rendering ----

void Mixer::Render(float* out, int frames) {
    if (out == nullptr || frames <= 0) return;
    std::fill(out, out + static_cast<std::size_t>(frames) * kChannels, 0.0f);
    std::lock_guard lock(mutex_);
    // Worked out once per block and stored after the loop, so every music voice glides between the
    // same two gains.
    const float duckTo = NextDuck(frames);
    for (Voice& voice : voices_) {
        const bool music = voice.bus == AudioBus::Music;
        MixVoice(voice, out, frames, music ? duck_ : 1.0f, music ? duckTo : 1.0f);
    }
    duck_ = duckTo;
    ApplyMaster(out, frames);
}

// Where the music gain stands at the end of this block: it glides down quickly when speech
// starts and comes back slowly after, so the tune never pumps between words.
float Mixer::NextDuck(int frames) const {
    // Looks at rendered rather than ended, so music stays down until the last word's tail is out.
    const bool speech = std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) {
        return v.bus == AudioBus::Speech && !v.rendered && !v.stopped;
    });
    const float target = speech ? kDuckGain : 1.0f;
    const double seconds = target < duck_ ? kDuckAttackSeconds : kDuckReleaseSeconds;
    // Scaled by block length, so the glide takes the same time for any buffer size: 441 frames
    // move the gain by 0.0625 going down and 0.0125 coming back.
    const float step = static_cast<float>((1.0 - kDuckGain) * frames / (seconds * kSampleRate));
    return Approach(duck_, target, step);
}

void Mixer::MixVoice(Voice& voice, float* out, int frames, float duckFrom, float duckTo) const {
    if (voice.rendered) return;
    // Stopped before it was ever heard, or its clip is still being made.
    if (!voice.clip->Ready() || (voice.stopped && voice.renderDelay > 0)) {
        // Nothing was heard, so there is nothing to fade; marking it rendered lets RemoveFinished
        // drop it.
        if (voice.stopped) voice.rendered = true;
        return;
    }
    const double length = static_cast<double>(voice.clip->FrameCount());
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 moves by 0.5, at pitch 2 by 1.
    const double step = voice.pitch * voice.clip->SampleRate() / static_cast<double>(kSampleRate);
    const float target = voice.stopped ? 0.0f : voice.volume;
    for (int i = ConsumeRenderDelay(voice, frames); i < frames; ++i) {
        if (voice.cursor >= length) {
            if (!voice.loop) {
                voice.rendered = true;
                return;
            }
            voice.cursor = std::fmod(voice.cursor, length);
        }
        voice.gain = Approach(voice.gain, target, kRampStep);
        // Counts from i + 1 so the last frame lands on duckTo, where the next block begins.
        const float duck = duckFrom + (duckTo - duckFrom) * static_cast<float>(i + 1) / static_cast<float>(frames);
        const float sample = Interpolate(voice) * voice.gain * duck;
        out[2 * i] += sample;
        out[2 * i + 1] += sample;
        voice.cursor += step;
        // The fade after a stop ends here, well before the clip might.
        if (voice.stopped && voice.gain <= 0.0f) {
            voice.rendered = true;
            return;
        }
    }
}

// Returns the first frame of the block to sound. With 100 frames of delay and blocks of 64, the
// first returns 64 and is silent, the second starts at 36.
int Mixer::ConsumeRenderDelay(Voice& voice, int frames) const {
    const long long skipped = std::min<long long>(voice.renderDelay, frames);
    voice.renderDelay -= skipped;
    return static_cast<int>(skipped);
}

// Blends linearly between neighbours: cursor 2.25 between 0.4 and 0.8 gives 0.5. The cursor must
// be below the clip's length, which MixVoice checks first.
float Mixer::Interpolate(const Voice& voice) {
    const std::vector<float>& samples = voice.clip->Samples();
    const std::size_t index = static_cast<std::size_t>(voice.cursor);
    const float fraction = static_cast<float>(voice.cursor - static_cast<double>(index));
    const float a = samples[index];
    float b = 0.0f;  // a one-shot fades into silence past its last sample
    if (index + 1 < samples.size()) b = samples[index + 1];
    else if (voice.loop) b = samples[0];
    return a + (b - a) * fraction;
}

// Mute and pause share one ramp, and the limiter comes last so it sees the level that is really
// sent out.
void Mixer::ApplyMaster(float* out, int frames) {
    const float target = muted_ || paused_ ? 0.0f : 1.0f;
    for (int i = 0; i < frames * kChannels; i += kChannels) {
        masterGain_ = Approach(masterGain_, target, kRampStep);
        out[i] = SoftLimit(out[i] * masterGain_);
        out[i + 1] = SoftLimit(out[i + 1] * masterGain_);
    }
}

float Mixer::SoftLimit(float x) {
    const float magnitude = std::fabs(x);
    if (magnitude <= kLimiterKnee) return x;
    const float room = 1.0f - kLimiterKnee;
    // The tanh curve leaves the knee with slope 1, so there is no kink, and approaches 1: an input
    // of 1.0 gives about 0.95.
    return std::copysign(kLimiterKnee + room * std::tanh((magnitude - kLimiterKnee) / room), x);
}

}  // namespace tt
