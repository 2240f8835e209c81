/*
 * These tests check when the game speaks and when it must stay silent, using a fake synthesiser
 * that counts its calls and gives a known sound level. Lines go through Speech, which obeys the
 * effects mute and the stored voice setting, and the outcome is read from Voice. The last test
 * goes below Speech and renders the shared mixer by hand to measure music and voice together.
 */
#include "audio/Speech.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/ShellFixture.h"
#include "platform/audio/FakeVoice.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Voice.h"

namespace tt::test {
namespace {

// The product's rules for the voice: effects muted or the voice setting off mean silence.
class SpeechTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The fake is installed before the scene loads and taken out again before the base fixture
        // shuts down, so it serves this test alone.
        Voice::UseSynthesiser(fake);
        SceneManager::Register("speechtest", [] {});
        Load("speechtest");
    }
    void TearDown() override {
        Voice::UseSynthesiser(nullptr);
        ShellFixture::TearDown();
    }
    // Prepare and Say must get the same key and numbers, as they have to mean the same line.
    static void SayStars(int n) {
        Speech::Prepare("gameover_stars", {n});
        Speech::Say("gameover_stars", {n});
    }
    std::shared_ptr<FakeVoice> fake = std::make_shared<FakeVoice>();
};

TEST_F(SpeechTest, MutedEffectsSilenceTheVoiceAndCutALineMidWay) {
    SayStars(4);
    EXPECT_EQ(Voice::Speaking(), "You got four stars!");
    SoundManager::DisableSoundImmediate();
    EXPECT_EQ(Voice::Speaking(), "");
    SayStars(4);
    // Lines asked for while muted are dropped, not held back: after unmuting, the next line heard
    // is the new one about one star.
    Speech::Queue("gameover_stars", {4});
    Speech::QueueNumber(3);
    Frames(1);
    EXPECT_EQ(Voice::Speaking(), "");
    SoundManager::EnableSoundImmediate();
    SayStars(1);
    EXPECT_EQ(Voice::Speaking(), "You got one star!");
}

TEST_F(SpeechTest, TheVoiceSettingIsOnByDefaultStoredAndSilencesEveryLine) {
    EXPECT_TRUE(Speech::VoiceOn());
    SayStars(2);
    Speech::SetVoiceOn(false);
    // The fallback of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(Settings::GetInt(Speech::kVoiceSetting, -1), 0);
    EXPECT_EQ(Voice::Speaking(), "") << "switching off stops the line being said";
    const int calls = fake->Calls();
    SayStars(5);
    Speech::PrepareNumber(9);
    Speech::QueueNumber(9);
    Frames(1);
    EXPECT_EQ(Voice::Speaking(), "");
    EXPECT_EQ(fake->Calls(), calls) << "nothing is synthesised for a voice that is off";

    Settings::Reset();  // a fresh install: on again
    SayStars(2);
    EXPECT_EQ(Voice::Speaking(), "You got two stars!");
    Speech::SetVoiceOn(true);
    EXPECT_EQ(Settings::GetInt(Speech::kVoiceSetting, -1), 1);
}

// The game's music and the voice share the mixer: the tune dips under the words.
TEST_F(SpeechTest, TheGamesMusicDucksWhileALineIsSaid) {
    const AudioClip tune("tune", std::vector<float>(Mixer::kSampleRate, 0.4f));
    SoundManager::SetBGMVolume(1);
    SoundManager::PlayBGM(&tune);
    Frames(1);
    Mixer& mixer = AudioSystem::SharedMixer();
    // Samples are interleaved in stereo, so 4096 frames need twice as many floats and index 2 *
    // 1000 is the first channel of frame 1000.
    std::vector<float> block(2 * 4096);
    mixer.Render(block.data(), 1024);
    EXPECT_NEAR(block[2 * 1000], 0.4f, 1e-4f);

    Voice::Prepare("a long line to say");
    Voice::Speak("a long line to say");
    mixer.Render(block.data(), 4096);  // past the duck's glide
    mixer.Render(block.data(), 1024);
    // The tune's constant 0.4 is scaled by the duck gain and the voice's constant level is added
    // on top, so one sample is enough to check the mix.
    EXPECT_NEAR(block[2 * 1000], 0.4f * Mixer::kDuckGain + FakeVoice::kLevel, 1e-4f);
    // The clip is a local object, so the music is stopped before it goes out of scope.
    SoundManager::StopBGM();
}

}  // namespace
}  // namespace tt::test
