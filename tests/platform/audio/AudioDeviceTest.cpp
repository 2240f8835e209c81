/*
 * Checks how the audio device drives the mixer with no output, with SDL's dummy driver and while
 * paused. Voices end by game time, which Advance moves on, while rendering pulls the samples
 * through Fill or the device's callback. The SDL driver is picked through an environment variable,
 * which has to be set before Open.
 */
#include "platform/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "AudioTestUtil.h"

namespace tt {
namespace {

using namespace audiotest;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before setenv, which may invalidate the pointer from getenv. An empty optional
        // means the variable was unset, so the destructor removes it instead of leaving an empty
        // value.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

int CountLines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST(AudioDevice, SilentBackendKeepsTheSameTiming) {
    const AudioClip clip = Constant(0.5, 0.5f);
    Mixer mixer;
    AudioDevice device(mixer);
    EXPECT_EQ(device.Open(true), AudioDevice::Backend::Silent);
    EXPECT_TRUE(device.IsSilent());
    // Half pitch stretches the 0.5 s clip to 1 s, and the delay makes 1.2 s. The tolerance is just
    // over one 0.001 s step.
    const VoiceId id = mixer.Play(&clip, {.pitch = 0.5f, .delay = 0.2});
    EXPECT_NEAR(PlayingUntil(mixer, id, 0.001), 1.2, 0.0011);
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST(AudioDevice, UnavailableDriverFallsBackToSilenceWithOneLine) {
    // Declared before the device, so it is destroyed after it and the variable holds for the
    // device's whole life.
    const ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    Mixer mixer;
    AudioDevice device(mixer);
    testing::internal::CaptureStderr();
    const AudioDevice::Backend backend = device.Open(false);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(backend, AudioDevice::Backend::Silent);
    EXPECT_EQ(CountLines(err), 1) << err;
    EXPECT_NE(err.find("audio"), std::string::npos) << err;

    const AudioClip clip = Constant(0.1, 0.5f);
    const VoiceId id = mixer.Play(&clip);
    EXPECT_NEAR(PlayingUntil(mixer, id, 0.001), 0.1, 0.0011);
}

TEST(AudioDevice, RealDeviceRendersVoicesThroughItsCallback) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Mixer mixer;
    AudioDevice device(mixer);
    if (device.Open(false) != AudioDevice::Backend::Sdl) GTEST_SKIP() << "SDL's dummy audio driver is missing";
    EXPECT_FALSE(device.IsSilent());

    const AudioClip clip = Constant(0.05, 0.5f);
    const VoiceId id = mixer.Play(&clip);
    // Past the clip's 0.05 s, so the voice no longer counts as playing, though it can still be
    // held for rendering.
    mixer.Advance(0.06);
    EXPECT_FALSE(mixer.IsPlaying(id));
    // Game time stands still from here: only the device rendering the tail can free the voice.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer.VoiceCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A zero step gives the mixer its turn without moving game time.
        mixer.Advance(0.0);
    }
    EXPECT_EQ(mixer.VoiceCount(), 0);

    EXPECT_EQ(device.Open(false), AudioDevice::Backend::Sdl);  // reopening is fine
    device.Close();
    device.Close();
    EXPECT_EQ(device.CurrentBackend(), AudioDevice::Backend::Closed);
}

TEST(AudioDevice, PausedOutputFadesToSilenceWhilePlaybackMovesOn) {
    const AudioClip clip = Ramp(kRate);
    Mixer mixer;
    AudioDevice device(mixer);
    // Opened silent, so the test calls Fill itself and knows exactly which blocks were rendered.
    device.Open(true);
    mixer.Play(&clip);
    // Interleaved stereo: frame i has its left sample at 2 * i and its right at 2 * i + 1.
    std::vector<float> buffer(2 * 1024);
    const int ramp = static_cast<int>(std::ceil(Mixer::kRampSeconds * kRate));

    device.SetPaused(true);
    device.SetPaused(true);
    EXPECT_TRUE(device.IsPaused());
    device.Fill(buffer.data(), 1024);
    // Not frame 0, because the ramp clip starts at 0 and would read as silence anyway.
    EXPECT_GT(buffer[2 * 10], 0.0f);  // fades rather than cuts
    for (int i = ramp; i < 1024; ++i) ASSERT_EQ(buffer[2 * i], 0.0f);

    // Unpausing leaves a user mute in force, and the reverse.
    mixer.SetMuted(true);
    // Pause and mute each silence the output on their own, so sound returns only when both are
    // off.
    device.SetPaused(false);
    device.Fill(buffer.data(), 1024);
    EXPECT_EQ(buffer[2 * 1023], 0.0f);
    mixer.SetMuted(false);
    // The last frame is compared, once the fade back in is over: two blocks of 1024 went before,
    // so it is sample 2048 + 1023 = 3071.
    device.Fill(buffer.data(), 1024);
    // The cursor ran on while silent: this is the clip's third block.
    EXPECT_NEAR(buffer[2 * 1023 + 1], clip.Samples()[2 * 1024 + 1023], 1e-6f);
}

}  // namespace
}  // namespace tt
