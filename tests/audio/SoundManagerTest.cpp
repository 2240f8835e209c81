/*
 * These tests drive the sound manager through its static calls and read the result back from the
 * audio sources themselves: one looping source for music, and one more for each effect while it
 * lives. The fixture starts each test in an empty scene and registers a second one, so a scene
 * change can be tried with no scene code touching the sound. Checks that depend on timing come
 * after Frames or Wait, with a small margin past the expected moment. Volumes are picked so that a
 * muted, default or scaled source can be told apart by its number.
 */
#include <gtest/gtest.h>

#include "app/ShellFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

namespace tt::test {
namespace {

class SoundManagerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        SceneManager::Register("soundtest_a", [] {});
        SceneManager::Register("soundtest_b", [] {});
        Load("soundtest_a");
    }
    // The clips are fetched while the test object is constructed, which is before SetUp runs and
    // before a scene is loaded.
    const AudioClip* menu = AudioSystem::Clip("music_menu");
    const AudioClip* archery = AudioSystem::Clip("music_archery");
    const AudioClip* click = AudioSystem::Clip("click");
};

TEST_F(SoundManagerTest, CreatesItselfOnceOnAnObjectThatSurvivesSceneLoads) {
    // This check has to stay ahead of GetInstance, because that call creates the object.
    EXPECT_EQ(world().FindAny("SoundManager"), nullptr);
    SoundManager* sm = SoundManager::GetInstance();
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(sm->gameObject()->name, "SoundManager");
    EXPECT_EQ(SoundManager::GetInstance(), sm);
    ASSERT_NE(Music(), nullptr);
    EXPECT_TRUE(Music()->loop);
    EXPECT_FALSE(Music()->isPlaying());

    // The tune is started before the scene change, so the checks after it cover both the manager
    // object and the music it is playing.
    SoundManager::PlayBGM(menu);
    Load("soundtest_b");
    Frames(30);
    EXPECT_EQ(SoundManager::GetInstance(), sm);
    EXPECT_TRUE(Music()->isPlaying()) << "music of the last screen goes on until a screen replaces it";
    EXPECT_EQ(ClipName(Music()), "music_menu");

    // A destroyed manager is made again on the next call.
    world().Destroy(sm->gameObject());
    Frames(1);
    SoundManager* again = SoundManager::GetInstance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->gameObject(), nullptr);
    // A count of one shows that the old manager is gone and that the new one was made once. The
    // new pointer is not compared with the old, since a new object may get the same address.
    EXPECT_EQ(world().FindObjectsOfType<SoundManager>(true).size(), 1u);
}

TEST_F(SoundManagerTest, MusicChangesOnlyThroughStopThenPlay) {
    SoundManager::PlayBGM(menu);
    SoundManager::PlayBGM(archery);
    Frames(2);
    EXPECT_EQ(ClipName(Music()), "music_menu") << "a second PlayBGM without StopBGM keeps the first tune";

    SoundManager::StopBGM();
    EXPECT_FALSE(Music()->isPlaying());
    // The volume is set while no tune plays, and the next PlayBGM must start at it rather than at
    // full volume.
    SoundManager::SetBGMVolume(0.45f);
    SoundManager::PlayBGM(archery);
    Frames(2);
    EXPECT_EQ(ClipName(Music()), "music_archery");
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_FLOAT_EQ(Music()->volume, 0.45f);

    // Without a clip nothing is flagged as playing, so the next screen can still start its tune.
    SoundManager::StopBGM();
    SoundManager::PlayBGM(nullptr);
    // No StopBGM stands between this call and the null one. If the null clip had counted as
    // playing music, this call would be ignored, just as the second PlayBGM at the top of the test
    // was.
    SoundManager::PlayBGM(menu);
    Frames(1);
    EXPECT_EQ(ClipName(Music()), "music_menu");
    EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(SoundManagerTest, MutedMusicStaysSilentThroughVolumeChangesAndComesBackAtFullVolume) {
    SoundManager::PlayBGM(menu);
    SoundManager::DisableMusicImmediate();
    EXPECT_TRUE(SoundManager::IsMusicMuted());
    // While muted, the requested 0.45 is replaced by 0, both on the source and in the log. It is
    // not remembered either: unmuting below gives 1.0, not 0.45.
    SoundManager::SetBGMVolume(0.45f);
    EXPECT_FLOAT_EQ(Music()->volume, 0.0f);
    EXPECT_TRUE(Log::Contains("BGM Volume: 0"));
    EXPECT_TRUE(Log::Contains("BGM Volume is now: 0"));
    Frames(5);
    EXPECT_TRUE(Music()->isPlaying()) << "muted music keeps running silently";

    SoundManager::EnableMusicImmediate();
    EXPECT_FLOAT_EQ(Music()->volume, 1.0f) << "full volume until the next screen sets its own";
    SoundManager::SetBGMVolume(0.65f);
    EXPECT_FLOAT_EQ(Music()->volume, 0.65f);
    EXPECT_TRUE(Log::Contains("BGM Volume: 0.65"));
    EXPECT_TRUE(Log::Contains("BGM Volume is now: 0.65"));
}

TEST_F(SoundManagerTest, EachEffectGetsItsOwnSourceThatIsRemovedWhenItsTimeIsUp) {
    const double len = click->Length();
    SoundManager::PlaySFX(click);
    SoundManager::PlaySFX(click);
    // The same clip played twice gives two sources, so the second call neither restarts nor cuts
    // off the first.
    ASSERT_EQ(Effects().size(), 2u);
    EXPECT_TRUE(Effects()[0]->isPlaying());
    EXPECT_FLOAT_EQ(Effects()[0]->volume, 1.0f);
    Wait(len + 0.05);
    EXPECT_TRUE(Effects().empty());
    // Counting the components on the object proves that the finished sources were removed from it,
    // not just dropped from the manager's list.
    EXPECT_EQ(SoundManager::GetInstance()->gameObject()->GetComponents<AudioSource>().size(), 1u)
        << "only the music source is left";
}

TEST_F(SoundManagerTest, EffectsWhileMutedAreSilentButStillRemovedAndVoiceOversAreHeard) {
    // 0.8 differs from both the default 1.0 and the muted 0, so each volume read below has one
    // possible cause.
    SoundManager::SetSFXVolume(0.8f);
    SoundManager::DisableSoundImmediate();
    SoundManager::PlaySFX(click);
    // The second argument marks the effect as a voice-over.
    SoundManager::PlaySFX(click, true);
    ASSERT_EQ(Effects().size(), 2u);
    EXPECT_FLOAT_EQ(Effects()[0]->volume, 0.0f);
    EXPECT_FLOAT_EQ(Effects()[1]->volume, 0.8f) << "a voice-over ignores the effects switch";

    // This effect runs for 5 seconds, so it outlives the wait below and is the one source left at
    // the end. Its factor of 0.5 plays no part once sound is enabled: all live effects go to 0.8,
    // where 0.8 * 0.5 would give 0.4.
    SoundManager::PlaySFXFixedDuration(click, 5, 0.5f);
    SoundManager::EnableSoundImmediate();
    for (AudioSource* s : Effects()) EXPECT_FLOAT_EQ(s->volume, 0.8f) << "live effects come back at once";
    Wait(click->Length() + 0.05);
    EXPECT_EQ(Effects().size(), 1u) << "the muted effect was removed on time";
}

TEST_F(SoundManagerTest, RandomisedPitchStaysInRangeAndTheSourceGoesAtTheNominalLength) {
    SoundManager::PlaySFXRandomized(click);
    SoundManager::PlaySFXRandomized(click);
    auto fx = Effects();
    ASSERT_EQ(fx.size(), 2u);
    for (AudioSource* s : fx) {
        EXPECT_GE(s->pitch, SoundManager::kMinRandomPitch);
        EXPECT_LE(s->pitch, SoundManager::kMaxRandomPitch);
    }
    // The pitch is drawn anew for each call, so two effects in a row must differ.
    EXPECT_NE(fx[0]->pitch, fx[1]->pitch);
    Wait(click->Length() + 0.05);
    EXPECT_TRUE(Effects().empty()) << "removed at the clip's length even when a low pitch would last longer";
}

TEST_F(SoundManagerTest, DelayedAndFixedDurationEffectsKeepTheirOwnTiming) {
    const double len = click->Length();
    SoundManager::PlayDelayedSFX(click, 1.0f);
    // The source already exists during the delay, before the clip is heard. The two waits add up
    // to 1.1 + len, just past the removal time of 1.0 + len.
    Wait(0.5);
    ASSERT_EQ(Effects().size(), 1u);
    Wait(0.6 + len);
    EXPECT_TRUE(Effects().empty()) << "removed after the delay plus the length";

    SoundManager::SetSFXVolume(0.6f);
    // The volume is the effects volume times the last argument: 0.6 * 0.5 = 0.3. The extra 0.5 s
    // puts the check at 3 * len inside the duration, and the further 0.6 s ends 0.1 s after it.
    SoundManager::PlaySFXFixedDuration(click, 3 * len + 0.5, 0.5f);
    ASSERT_EQ(Effects().size(), 1u);
    AudioSource* fixed = Effects()[0];
    EXPECT_TRUE(fixed->loop);
    EXPECT_FLOAT_EQ(fixed->volume, 0.3f);
    Wait(3 * len);
    EXPECT_TRUE(fixed->isPlaying()) << "loops for the whole duration";
    Wait(0.6);
    EXPECT_TRUE(Effects().empty());
}

TEST_F(SoundManagerTest, RemovalsScheduledInOneSceneCompleteInTheNext) {
    SoundManager::PlaySFX(click);
    // The scene changes while the effect is still sounding, so its pending removal has to outlive
    // the scene it was started in.
    Load("soundtest_b");
    ASSERT_EQ(Effects().size(), 1u);
    Wait(click->Length() + 0.05);
    EXPECT_TRUE(Effects().empty());
}

TEST_F(SoundManagerTest, GlobalVolumeSetsBothChannels) {
    SoundManager::PlayBGM(menu);
    // Both channels are live before the global volume is set, so the call must reach running
    // sources as well as the stored effects volume. The factor of 1 leaves the effect at exactly
    // 0.3.
    SoundManager::PlaySFXFixedDuration(click, 2, 1);
    SoundManager::SetGlobalVolume(0.3f);
    EXPECT_FLOAT_EQ(Music()->volume, 0.3f);
    EXPECT_FLOAT_EQ(Effects()[0]->volume, 0.3f);
    EXPECT_FLOAT_EQ(SoundManager::GetSFXVolume(), 0.3f);
}

}  // namespace
}  // namespace tt::test
