#include "platform/audio/Voice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "EngineFixture.h"
#include "platform/audio/FakeVoice.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/FliteSynthesiser.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SpokenClip.h"
#include "platform/audio/VoiceCache.h"

namespace tt::test {
namespace {

// The channel rules on a headless engine, with a stand-in voice whose lines have known lengths.
class VoiceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Voice::UseSynthesiser(fake);
    }
    void TearDown() override {
        fake->Release();
        Voice::Start(Voice::Preparation::Inline);  // joins a worker a test started
        Voice::UseSynthesiser(nullptr);
        EngineFixture::TearDown();
    }
    static int FramesOf(const std::string& text) { return static_cast<int>(std::lround(FakeVoice::Seconds(text) * 60)); }
    static int SpeechVoices() { return AudioSystem::SharedMixer().VoiceCount(); }

    std::shared_ptr<FakeVoice> fake = std::make_shared<FakeVoice>();
};

TEST_F(VoiceTest, ALineLastsItsOwnLengthAndANewOneCutsIt) {
    Voice::Prepare("one two");
    Voice::Prepare("three");
    ASSERT_TRUE(Voice::Speak("one two"));
    Frames(3);
    EXPECT_EQ(Voice::Speaking(), "one two");
    ASSERT_TRUE(Voice::Speak("three"));
    EXPECT_EQ(Voice::Speaking(), "three");
    EXPECT_EQ(SpeechVoices(), 1) << "never two lines at once";
    Frames(FramesOf("three") - 1);
    EXPECT_EQ(Voice::Speaking(), "three");
    Frames(1);
    EXPECT_EQ(Voice::Speaking(), "");
    EXPECT_EQ(SpeechVoices(), 0);
}

TEST_F(VoiceTest, QueuedLinesFollowOneAnotherAndASaidLineOrASceneChangeDropsThem) {
    SceneManager::Register("voice_next", [] {});
    EXPECT_TRUE(Voice::Speak("ready?")) << "without a worker a line is made when first asked for";
    Voice::Queue("one");
    Voice::Queue("two");
    EXPECT_EQ(Voice::Speaking(), "ready?");
    Frames(FramesOf("ready?"));
    EXPECT_EQ(Voice::Speaking(), "one") << "the next starts in the frame the last one ends";
    EXPECT_EQ(SpeechVoices(), 1);
    Frames(FramesOf("one"));
    EXPECT_EQ(Voice::Speaking(), "two");
    Frames(FramesOf("two"));
    EXPECT_EQ(Voice::Speaking(), "");

    Voice::Speak("one");
    Voice::Queue("two");
    Voice::Speak("ready?");
    Frames(FramesOf("ready?") + 1);
    EXPECT_EQ(Voice::Speaking(), "") << "saying a line drops those waiting";

    Voice::Speak("one");
    Voice::Queue("two");
    SceneManager::LoadNow("voice_next");
    EXPECT_EQ(Voice::Speaking(), "one") << "the line being said finishes";
    Frames(FramesOf("one") + 1);
    EXPECT_EQ(Voice::Speaking(), "");
}

// The frame never waits for the worker: a line it has not made yet starts late, once made,
// or not at all once it would be out of its moment.
TEST_F(VoiceTest, WithAWorkerALineNotReadyStartsLateOrIsSkippedNeverWaitedFor) {
    Voice::Start(Voice::Preparation::Worker);
    fake->Hold();
    EXPECT_FALSE(Voice::Speak("find five"));
    fake->WaitForCall(1);  // the worker is busy with it and stays busy
    Frames(3);
    EXPECT_EQ(Voice::Speaking(), "");
    fake->Release();
    Voice::WaitUntilPrepared();
    Frames(1);
    EXPECT_EQ(Voice::Speaking(), "find five");

    fake->Hold();
    Voice::Queue("one");
    Voice::Speak("too slow");  // drops "one", waits for the worker
    Frames(static_cast<int>(Voice::kLateSeconds * 60) + 2);
    fake->Release();
    Voice::WaitUntilPrepared();
    Frames(1);
    EXPECT_EQ(Voice::Speaking(), "") << "a line later than kLateSeconds is skipped";
    EXPECT_TRUE(Voice::IsReady("too slow")) << "and is ready next time";
    EXPECT_EQ(fake->Calls(), 3) << "each line made once";
    EXPECT_TRUE(Voice::Speak("too slow"));
}

// A window holds preparation while its first frame is drawn: nothing is made meanwhile, and a
// line asked for then starts once it is let go and made.
TEST_F(VoiceTest, AHeldWorkerMakesNothingUntilLetGo) {
    Voice::Start(Voice::Preparation::Worker);
    Voice::HoldPreparation(true);
    Voice::Prepare("ready?");
    EXPECT_FALSE(Voice::Speak("find five"));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // time enough for a free worker
    Frames(3);
    EXPECT_EQ(fake->Calls(), 0);
    Voice::HoldPreparation(false);
    for (int i = 0; i < 2000 && !Voice::IsReady("find five"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Frames(1);
    EXPECT_EQ(Voice::Speaking(), "find five");
}

TEST_F(VoiceTest, SwitchedOffItStopsAndSaysNothing) {
    Voice::Prepare("hello");
    Voice::Speak("hello");
    Voice::SetEnabled(false);
    EXPECT_EQ(Voice::Speaking(), "");
    EXPECT_FALSE(Voice::Speak("hello"));
    Voice::Queue("hello");
    Frames(1);
    EXPECT_EQ(Voice::Speaking(), "");
    Voice::SetEnabled(true);
    EXPECT_TRUE(Voice::Speak("hello"));
}

TEST(VoiceCache, KeepsToItsBudgetDroppingTheLeastRecentlyUsedWithoutCuttingAHeldClip) {
    auto clip = [](const char* name) { return std::make_shared<const AudioClip>(name, std::vector<float>(250, 0.1f)); };
    VoiceCache cache(3000);  // three lines of 1000 bytes
    cache.Insert("a", clip("a"));
    cache.Insert("b", clip("b"));
    cache.Insert("c", clip("c"));
    std::shared_ptr<const AudioClip> held = cache.Find("a");  // "a" is now the most recent
    cache.Insert("d", clip("d"));
    EXPECT_FALSE(cache.Contains("b"));
    EXPECT_TRUE(cache.Contains("a"));
    EXPECT_EQ(cache.Bytes(), 3000u);
    cache.Insert("e", clip("e"));
    cache.Insert("f", clip("f"));
    EXPECT_FALSE(cache.Contains("a"));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->FrameCount(), 250u) << "a dropped line lives on with whoever holds it";

    cache.Insert("huge", std::make_shared<const AudioClip>("huge", std::vector<float>(5000, 0.1f)));
    EXPECT_EQ(cache.Lines(), 1u) << "the newest stays even when it alone is over the budget";
    cache.Insert("huge", clip("huge"));
    EXPECT_EQ(cache.Bytes(), 1000u) << "a replaced line counts once";
}

TEST(SpokenClip, TrimsTheLongSilencesAtTheEndsOnly) {
    const int rate = 16000;
    std::vector<float> s(rate, 0.0f);                               // one second of silence
    for (int i = 4000; i < 8000; ++i) s[i] = (i % 2 ? 0.3f : -0.3f);  // with a quarter second of sound
    s[6000] = 0.0f;                                                  // a hush inside stays
    SpokenClip::TrimSilence(s, rate);
    const auto lead = static_cast<std::size_t>(SpokenClip::kLeadSeconds * rate);
    const auto tail = static_cast<std::size_t>(SpokenClip::kTailSeconds * rate);
    ASSERT_EQ(s.size(), lead + 4000 + tail);
    EXPECT_EQ(s[lead - 1], 0.0f);
    EXPECT_NE(s[lead], 0.0f);
    EXPECT_EQ(s[lead + 2000], 0.0f);

    std::vector<float> quiet(rate, 0.001f);
    SpokenClip::TrimSilence(quiet, rate);
    EXPECT_TRUE(quiet.empty());
}

// The real voice: a line comes out at the mixer's rate, freed of its long silences, as long
// as it takes to say it, and the voice reports it for exactly that long.
using BuiltInVoice = EngineFixture;
TEST_F(BuiltInVoice, SpeaksARealLineForItsOwnLength) {
    FliteSynthesiser flite;
    std::shared_ptr<const AudioClip> one = SpokenClip::Make("one", flite);
    std::shared_ptr<const AudioClip> target = SpokenClip::Make("Find the row with seven balloons", flite);
    EXPECT_EQ(target->SampleRate(), Mixer::kSampleRate);
    EXPECT_GT(target->Length(), 1.0);
    EXPECT_LT(target->Length(), 4.0);
    EXPECT_GT(target->Peak(), 0.2f);
    EXPECT_LT(one->Length(), 0.7) << "a count is short, without the voice's quarter second of silence";
    EXPECT_TRUE(SpokenClip::Make("", flite)->Empty());

    Voice::Prepare("Find the row with seven balloons");
    ASSERT_TRUE(Voice::Speak("Find the row with seven balloons"));
    const int frames = static_cast<int>(target->Length() * 60);
    Frames(frames - 1);
    EXPECT_EQ(Voice::Speaking(), "Find the row with seven balloons");
    Frames(2);
    EXPECT_EQ(Voice::Speaking(), "");
}

// Without its library (a machine missing libflite1) the game goes on silent, and says why once.
TEST_F(BuiltInVoice, WithoutItsLibraryTheGameSaysWhyOnceAndSpeaksNoLine) {
    auto missing = std::make_shared<FliteSynthesiser>("libflite_no_such_voice.so.1");
    EXPECT_NE(missing->Problem().find("libflite_no_such_voice.so.1"), std::string::npos) << missing->Problem();
    std::vector<float> samples;
    int rate = 0;
    EXPECT_FALSE(missing->Synthesise("one", samples, rate));

    Voice::UseSynthesiser(missing);
    EXPECT_FALSE(Voice::Speak("one"));
    Frames(2);
    EXPECT_FALSE(Voice::Speak("two"));
    Frames(2);
    int lines = 0;
    for (const std::string& line : Log::Captured()) lines += line.find("libflite_no_such_voice") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Voice::Speaking(), "");
    Voice::UseSynthesiser(nullptr);
}

}  // namespace
}  // namespace tt::test
