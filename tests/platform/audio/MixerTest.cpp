/*
 * Drives the mixer through two separate clocks: Advance moves game time, which decides IsPlaying,
 * and Render moves a cursor through the clip and produces the samples. Timing checks therefore use
 * a mixer that is never rendered, and sound checks often use one that is never advanced. With
 * SetRealtimeOutput(true) both clocks matter, since a voice that is over for the game is kept
 * until its remaining sound has been rendered or a grace time has passed. Each test builds its own
 * mixer, and the mixer reads the caller's clip in place, so a clip has to stay alive while the
 * mixer still holds its voice.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "AudioTestUtil.h"

namespace tt {
namespace {

using namespace audiotest;

// Rounded up, so that index kRampFrames is never inside a gain ramp: it is the first frame where a
// changed volume or mute must have settled.
const int kRampFrames = static_cast<int>(std::ceil(Mixer::kRampSeconds * kRate));

TEST(MixerVolume, ScalesEverySampleOnBothChannels) {
    const AudioClip clip = Sine(0.1, 441.0, 0.5f);
    for (float volume : {1.0f, 0.5f, 0.25f, 0.0f}) {
        SCOPED_TRACE(volume);
        Mixer mixer;
        mixer.Play(&clip, {.volume = volume});
        bool match = false;
        // Exactly one clip length is rendered at the default pitch, so out[i] and the clip's
        // sample i line up one to one.
        const std::vector<float> out = RenderLeft(mixer, static_cast<int>(clip.FrameCount()), &match);
        EXPECT_TRUE(match);
        for (std::size_t i = 0; i < out.size(); i += 97) ASSERT_NEAR(out[i], clip.Samples()[i] * volume, 1e-6f);
    }
}

TEST(MixerVolume, ChangeWhilePlayingGlidesToTheNewLevel) {
    const AudioClip clip = Constant(1.0, 0.5f);
    Mixer mixer;
    const VoiceId id = mixer.Play(&clip);
    // These frames play at the old level first, so the change below has a settled level to glide
    // away from.
    RenderLeft(mixer, 1000);
    mixer.SetVolume(id, 0.25f);
    const std::vector<float> out = RenderLeft(mixer, 1000);
    EXPECT_LT(out[0], 0.5f);
    EXPECT_GT(out[0], 0.125f);  // no jump: the first frame is still close to the old level
    for (std::size_t i = 1; i < out.size(); ++i) ASSERT_LE(out[i], out[i - 1] + 1e-7f);
    // The clip is a constant 0.5 and the volume 0.25, so the glide has to settle at 0.5 * 0.25 =
    // 0.125.
    EXPECT_NEAR(out[kRampFrames], 0.125f, 1e-6f);
    EXPECT_NEAR(out.back(), 0.125f, 1e-6f);
}

TEST(MixerPitch, StretchesPlayedTimeAndRenderedLengthAndShiftsTheTone) {
    const AudioClip clip = Sine(1.0, 441.0, 0.5f);
    for (float pitch : {0.5f, 0.85f, 1.0f, 1.2f, 2.0f}) {
        SCOPED_TRACE(pitch);
        Mixer logic;
        const VoiceId id = logic.Play(&clip, {.pitch = pitch});
        // PlayingUntil moves the game clock in steps of 0.001 s and can notice the end up to one
        // step late, hence the tolerance of 0.0011. At pitch 0.5 the 1 s clip lasts 2 s.
        EXPECT_NEAR(PlayingUntil(logic, id, 0.001), 1.0 / pitch, 0.0011);

        Mixer render;
        render.Play(&clip, {.pitch = pitch});
        // Three seconds leave silence after the longest case, 2 s at pitch 0.5, so SoundingEnd
        // finds the end of the clip and not the end of the buffer.
        const std::vector<float> out = RenderLeft(render, 3 * kRate);
        const double renderedSeconds = static_cast<double>(SoundingEnd(out)) / kRate;
        EXPECT_NEAR(renderedSeconds, 1.0 / pitch, 2.0 / kRate);
        // Same number of cycles over the stretched time: the tone moves by the pitch factor.
        const double hz = ZeroCrossings(out, 0, SoundingEnd(out)) / 2.0 / renderedSeconds;
        // A sine crosses zero twice a cycle, hence the halving. At pitch 2 the clip's 441 cycles
        // fit into half a second, which gives 882 Hz.
        EXPECT_NEAR(hz, 441.0 * pitch, 2.0);
    }
}

TEST(MixerPitch, InterpolatesLinearlyBetweenSamples) {
    const AudioClip clip = Ramp(1000);
    Mixer mixer;
    mixer.Play(&clip, {.pitch = 0.25f});
    // Frame j reads the clip at position j / 4. The last frame, 3995, reads position 998.75, which
    // still lies between two real samples, 998 and 999. Frame 2 lies halfway between samples 0 and
    // 1 and must give 2 / 8000 = 0.00025.
    const std::vector<float> out = RenderLeft(mixer, 3996);
    for (std::size_t j = 0; j < out.size(); ++j) ASSERT_NEAR(out[j], j / 8000.0f, 1e-6f) << j;
}

TEST(MixerPitch, ChangeWhilePlayingMovesBothClocks) {
    const AudioClip clip = Constant(1.0, 0.5f);
    Mixer mixer;
    const VoiceId id = mixer.Play(&clip);
    mixer.Advance(0.5);
    mixer.SetPitch(id, 0.5f);  // the remaining half second of clip now takes a whole second
    // PlayingUntil counts from its own call, so the half second already played is added back: 0.5
    // + 1.0 = 1.5.
    EXPECT_NEAR(0.5 + PlayingUntil(mixer, id, 0.001), 1.5, 0.0011);

    Mixer render;
    const VoiceId r = render.Play(&clip);
    RenderLeft(render, kRate / 2);
    render.SetPitch(r, 0.5f);
    // The buffer starts at the moment of the pitch change, so the end is expected at 1.0 s here
    // and not at 1.5 s. This mixer was never advanced, so the render cursor must have taken the
    // new pitch by itself.
    EXPECT_NEAR(static_cast<double>(SoundingEnd(RenderLeft(render, 2 * kRate))) / kRate, 1.0, 2.0 / kRate);
}

TEST(MixerDelay, VoiceStartsLateAndEndsLate) {
    const AudioClip clip = Constant(0.5, 0.5f);
    Mixer logic;
    // The voice covers 0.25 s to 0.75 s. The steps below stop at 0.1 s (still pending), 0.3 s
    // (started), 0.74 s (just before the end) and 0.76 s (just after it).
    const VoiceId id = logic.Play(&clip, {.delay = 0.25});
    logic.Advance(0.1);
    EXPECT_TRUE(logic.IsPlaying(id));
    EXPECT_TRUE(logic.IsPending(id));
    logic.Advance(0.2);
    EXPECT_TRUE(logic.IsPlaying(id));
    EXPECT_FALSE(logic.IsPending(id));
    logic.Advance(0.44);
    EXPECT_TRUE(logic.IsPlaying(id));
    logic.Advance(0.02);
    EXPECT_FALSE(logic.IsPlaying(id));

    Mixer render;
    render.Play(&clip, {.delay = 0.25});
    const std::vector<float> out = RenderLeft(render, kRate);
    const std::size_t start = kRate / 4;
    const std::size_t end = start + clip.FrameCount();
    EXPECT_EQ(out[start - 1], 0.0f);
    // Exact equality on the first frame also means that a voice starts at its full level, with no
    // fade in.
    EXPECT_EQ(out[start], 0.5f);
    EXPECT_EQ(out[end - 1], 0.5f);
    EXPECT_EQ(SoundingEnd(out), end);
}

TEST(MixerStop, StoppedVoiceIsSilentAtOnce) {
    const AudioClip clip = Constant(1.0, 0.5f);
    Mixer mixer;
    const VoiceId id = mixer.Play(&clip, {.loop = true});
    // This voice is still inside its delay when it is stopped, so Stop is also tried on a voice
    // that has not sounded yet.
    const VoiceId other = mixer.Play(&clip, {.delay = 0.1});
    EXPECT_GT(RenderLeft(mixer, 100)[50], 0.0f);
    mixer.Stop(id);
    mixer.Stop(other);
    EXPECT_FALSE(mixer.IsPlaying(id));
    // Without realtime output there is no fade to wait for, so the voices are gone before any
    // Advance.
    EXPECT_EQ(mixer.VoiceCount(), 0);
    EXPECT_EQ(SoundingEnd(RenderLeft(mixer, kRate)), 0u);
    mixer.Stop(id);  // stopping twice is harmless
}

TEST(MixerStop, WithRealtimeOutputFadesOutInsteadOfClicking) {
    const AudioClip clip = Constant(1.0, 0.5f);
    Mixer mixer;
    mixer.SetRealtimeOutput(true);
    const VoiceId id = mixer.Play(&clip, {.loop = true});
    RenderLeft(mixer, 100);
    mixer.Stop(id);
    // For the game the voice is over at once, although its fade is still to be rendered.
    EXPECT_FALSE(mixer.IsPlaying(id));
    const std::vector<float> out = RenderLeft(mixer, 1000);
    EXPECT_GT(out[0], 0.4f);
    for (std::size_t i = 1; i < out.size(); ++i) ASSERT_LE(out[i], out[i - 1]);
    EXPECT_LE(SoundingEnd(out), static_cast<std::size_t>(kRampFrames));
    // No game time passes here. The call gives the mixer the chance to drop a voice whose fade has
    // been rendered.
    mixer.Advance(0.0);
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST(MixerStop, StopAllEndsEveryVoice) {
    const AudioClip clip = Constant(1.0, 0.1f);
    Mixer mixer;
    std::vector<VoiceId> ids;
    // Looping and one-shot voices alternate, and the delays run from 0 to 0.09 s, so StopAll meets
    // voices that have started as well as voices still waiting.
    for (int i = 0; i < 10; ++i) ids.push_back(mixer.Play(&clip, {.loop = i % 2 == 0, .delay = i * 0.01}));
    mixer.StopAll();
    for (VoiceId id : ids) EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_EQ(SoundingEnd(RenderLeft(mixer, 1000)), 0u);
}

TEST(MixerLoop, KeepsPlayingAndRepeatsTheClipExactly) {
    const AudioClip clip = Sine(0.1, 100.0, 0.5f);  // ten whole cycles
    Mixer logic;
    const VoiceId id = logic.Play(&clip, {.loop = true});
    // 600 steps of 1/60 s are ten seconds, a hundred passes of the 0.1 s clip.
    for (int i = 0; i < 600; ++i) logic.Advance(1.0 / 60.0);
    EXPECT_TRUE(logic.IsPlaying(id));

    Mixer render;
    render.Play(&clip, {.loop = true});
    const std::vector<float> out = RenderLeft(render, kRate);
    for (std::size_t i = 0; i < out.size(); i += 37) {
        // One second holds ten passes. If the wrap lost or gained a single frame, the error would
        // add up and the last pass would be nine frames out.
        ASSERT_NEAR(out[i], clip.Samples()[i % clip.FrameCount()], 1e-6f) << i;
    }
}

TEST(MixerLoop, TurningLoopOffEndsAtTheEndOfTheCurrentPass) {
    const AudioClip clip = Constant(0.1, 0.5f);
    Mixer mixer;
    const VoiceId id = mixer.Play(&clip, {.loop = true});
    mixer.Advance(0.25);  // half way through the third pass
    mixer.SetLoop(id, false);
    // The third pass runs from 0.2 s to 0.3 s. This step reaches 0.29 s, still inside it, and the
    // next one reaches 0.31 s, where a voice that no longer loops must be over.
    mixer.Advance(0.04);
    EXPECT_TRUE(mixer.IsPlaying(id));
    mixer.Advance(0.02);
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST(MixerMute, SilencesOutputButKeepsEveryClockRunning) {
    const AudioClip clip = Ramp(kRate);
    Mixer mixer;
    const VoiceId id = mixer.Play(&clip);
    mixer.SetMuted(true);
    EXPECT_TRUE(mixer.IsMuted());
    const std::vector<float> muted = RenderLeft(mixer, kRate / 2);
    // The first kRampFrames frames are left out, because muting glides down like any other change
    // of level.
    for (std::size_t i = kRampFrames; i < muted.size(); ++i) ASSERT_EQ(muted[i], 0.0f);

    mixer.SetMuted(false);
    const std::vector<float> back = RenderLeft(mixer, 1000);
    // Playback resumes where it would have been: the render cursor ran on while muted.
    EXPECT_NEAR(back[999], clip.Samples()[kRate / 2 + 999], 1e-5f);

    // The rendering above did not move the game clock, which still stands at zero. The 1 s clip is
    // therefore playing at 0.99 s and over at 1.01 s, muted or not.
    mixer.SetMuted(true);
    mixer.Advance(0.99);
    EXPECT_TRUE(mixer.IsPlaying(id));
    mixer.Advance(0.02);
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST(MixerLimiter, LeavesNormalMixesAloneAndBendsLoudOnesBelowFullScale) {
    struct Case {
        int voices;
        float low, high;
    };
    // Each voice adds 0.1. Sums of 0.3 and 0.7 must come out unchanged, while 2.0 has to land
    // between 0.9 and 1.0, and 20.0 between 0.99 and 1.0.
    for (const Case c : {Case{3, 0.3f, 0.3f}, Case{7, 0.7f, 0.7f}, Case{20, 0.9f, 1.0f}, Case{200, 0.99f, 1.0f}}) {
        SCOPED_TRACE(c.voices);
        const AudioClip clip = Constant(0.1, 0.1f);
        Mixer mixer;
        for (int i = 0; i < c.voices; ++i) mixer.Play(&clip);
        const float level = RenderLeft(mixer, 100)[50];
        EXPECT_GE(level, c.low - 1e-5f);
        EXPECT_LE(level, c.high + 1e-5f);
    }
}

TEST(MixerVoices, FinishedVoicesAreRemovedAndIdsAreNeverReused) {
    const AudioClip clip = Constant(0.2, 0.01f);
    Mixer mixer;
    VoiceId last = kNoVoice;
    for (int i = 0; i < 300; ++i) {
        const VoiceId id = mixer.Play(&clip, {.delay = (i % 10) * 0.01});
        // Starting from kNoVoice, this also shows that a real id is never kNoVoice. Strictly
        // rising ids mean that an old id cannot come to name a newer voice.
        EXPECT_GT(id, last);
        last = id;
    }
    EXPECT_EQ(mixer.VoiceCount(), 300);
    // A voice ends at its delay plus 0.2 s. At 0.255 s the delays 0 to 0.05, six out of ten, are
    // finished, which leaves 4 * 30 = 120 voices. The last group ends at 0.29 s.
    mixer.Advance(0.255);
    EXPECT_EQ(mixer.VoiceCount(), 120);  // the ones delayed by 0.06 s or more are still playing
    mixer.Advance(0.1);
    EXPECT_EQ(mixer.VoiceCount(), 0);
    EXPECT_FALSE(mixer.IsPlaying(last));
}

TEST(MixerEdges, BadInputIsRefusedOrClampedNeverFatal) {
    const AudioClip empty("empty", {});
    const AudioClip clip = Constant(1.0, 0.5f);
    Mixer mixer;
    EXPECT_EQ(mixer.Play(nullptr), kNoVoice);
    // Looping is asked for on purpose: a clip without frames has no position to wrap to, so it
    // must be refused before it becomes a voice.
    EXPECT_EQ(mixer.Play(&empty, {.loop = true}), kNoVoice);
    EXPECT_FALSE(mixer.IsPlaying(kNoVoice));
    // No voice has this id, and the calls that take it must simply do nothing.
    mixer.Stop(12345);
    mixer.SetVolume(12345, 1.0f);
    mixer.SetPitch(12345, 1.0f);
    mixer.SetLoop(12345, true);
    mixer.Render(nullptr, 100);
    mixer.Advance(-1.0);
    mixer.Advance(std::numeric_limits<double>::quiet_NaN());

    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        PlayParams params;
        double seconds;  // how long the 1 s clip then plays
        float level;     // first rendered sample
    };
    // Volume is held to 0..1 and pitch to kMinPitch..kMaxPitch. Not-a-number means silence for the
    // volume but normal speed for the pitch. A negative or infinite delay counts as none, so an
    // infinite one does not leave a voice waiting forever.
    const Case cases[] = {
        {{.volume = 2.0f}, 1.0, 0.5f},
        {{.volume = -1.0f}, 1.0, 0.0f},
        {{.volume = nan}, 1.0, 0.0f},
        {{.pitch = nan}, 1.0, 0.5f},
        {{.pitch = 100.0f}, 1.0 / Mixer::kMaxPitch, 0.5f},
        {{.pitch = -3.0f}, 1.0 / Mixer::kMinPitch, 0.5f},
        {{.delay = -5.0}, 1.0, 0.5f},
        {{.delay = std::numeric_limits<double>::infinity()}, 1.0, 0.5f},
    };
    for (const Case& c : cases) {
        Mixer m;
        const VoiceId id = m.Play(&clip, c.params);
        // Rendering one frame does not move the game clock, so the duration measured next still
        // starts at zero.
        EXPECT_FLOAT_EQ(RenderLeft(m, 1)[0], c.level);
        EXPECT_NEAR(PlayingUntil(m, id, 0.01, 200.0), c.seconds, 0.011);
    }
}

TEST(MixerRealtime, GameTimingIsTheSameWithOrWithoutADevice) {
    const AudioClip shortClip = Constant(0.3, 0.2f);
    const AudioClip longClip = Constant(1.0, 0.2f);
    Mixer silent;
    Mixer device;
    device.SetRealtimeOutput(true);
    std::vector<float> buffer(2 * 512);
    std::vector<VoiceId> a, b;
    for (int frame = 0; frame < 180; ++frame) {
        if (frame % 20 == 0) {
            const PlayParams p{.pitch = 0.85f + 0.05f * (frame % 7), .delay = (frame % 3) * 0.1};
            a.push_back(silent.Play(frame % 40 ? &shortClip : &longClip, p));
            b.push_back(device.Play(frame % 40 ? &shortClip : &longClip, p));
        }
        // The third voice began at frame 40, about 0.67 s, with the long clip, a delay of 0.1 s
        // and pitch 1.1. It would last until about 1.68 s, so the stop at 1.5 s really cuts it
        // short.
        if (frame == 90) {
            silent.Stop(a[2]);
            device.Stop(b[2]);
        }
        // The device renders at its own pace: sometimes ahead, sometimes behind the game.
        for (int k = 0; k < frame % 3; ++k) device.Render(buffer.data(), 512);
        silent.Advance(1.0 / 60.0);
        device.Advance(1.0 / 60.0);
        // Voices that ended long ago are compared as well, so a finished voice may not come back
        // on either side.
        for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(silent.IsPlaying(a[i]), device.IsPlaying(b[i])) << frame;
    }
}

TEST(MixerRealtime, VoiceOutlivesItsLogicalEndUntilItsTailIsRendered) {
    const AudioClip clip = Constant(0.1, 0.5f);
    Mixer mixer;
    mixer.SetRealtimeOutput(true);
    const VoiceId id = mixer.Play(&clip);
    mixer.Advance(0.2);
    EXPECT_FALSE(mixer.IsPlaying(id));
    EXPECT_EQ(mixer.VoiceCount(), 1);
    EXPECT_TRUE(mixer.Holds(id)) << "its clip is still being read";
    // Nothing had been rendered when the game clock passed the end at 0.1 s, so the entire clip is
    // still owed to the device.
    EXPECT_EQ(SoundingEnd(RenderLeft(mixer, kRate / 5)), clip.FrameCount());
    mixer.Advance(0.0);
    EXPECT_EQ(mixer.VoiceCount(), 0);
    EXPECT_FALSE(mixer.Holds(id));

    // A device that has stalled doesn't keep voices forever.
    mixer.Play(&clip);
    // The voice ends for the game at 0.1 s and may then wait kTailGraceSeconds for a device. The
    // extra 0.01 s steps past that limit.
    mixer.Advance(0.1 + Mixer::kTailGraceSeconds + 0.01);
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST(MixerPending, AVoiceWaitsInSilenceForItsClipThenPlaysFromTheStart) {
    std::unique_ptr<AudioClip> tune = AudioClip::MakePending("tune");
    Mixer mixer;
    mixer.SetRealtimeOutput(true);
    const VoiceId id = mixer.Play(tune.get(), {.loop = true});
    ASSERT_NE(id, kNoVoice);
    mixer.Advance(0.5);
    EXPECT_TRUE(mixer.IsPlaying(id)) << "not started, so not over";
    // These silent frames must not move the render cursor, or the tune would begin 2000 samples in
    // once it is filled.
    for (float v : RenderLeft(mixer, 2000)) ASSERT_EQ(v, 0.0f);

    std::thread maker([&] { tune->Fill(Ramp(4000).Samples()); });  // made elsewhere, as a tune is
    // Joining before the next Render makes sure the clip is ready, so the result does not depend
    // on thread timing.
    maker.join();
    const std::vector<float> out = RenderLeft(mixer, 1000);
    for (int i = 0; i < 1000; i += 37) ASSERT_NEAR(out[i], tune->Samples()[i], 1e-6f) << i;

    // Stopped while still pending, a voice goes without a sound.
    std::unique_ptr<AudioClip> never = AudioClip::MakePending("never");
    const VoiceId gone = mixer.Play(never.get());
    mixer.Stop(gone);
    RenderLeft(mixer, 1000);
    mixer.Advance(0.0);
    // The clip is declared after the mixer and so is destroyed before it. The mixer must have let
    // go of it by now.
    EXPECT_FALSE(mixer.Holds(gone));
}

TEST(MixerDucking, MusicGlidesDownWhileSpeechSoundsAndBackAfterEffectsStay) {
    const AudioClip music = Constant(2.0, 0.4f);
    const AudioClip effect = Constant(2.0, 0.1f);
    // Silent speech must still lower the music, so ducking follows the presence of a speech voice
    // and not its loudness.
    const AudioClip words = Constant(0.5, 0.0f);  // silent words: what is heard is the rest
    Mixer mixer;
    mixer.Play(&music, {.loop = true, .bus = AudioBus::Music});
    mixer.Play(&effect, {.loop = true});
    EXPECT_NEAR(RenderLeft(mixer, 1000).back(), 0.5f, 1e-6f);

    mixer.Play(&words, {.bus = AudioBus::Speech});
    const int attack = static_cast<int>(Mixer::kDuckAttackSeconds * kRate);
    const std::vector<float> down = RenderLeft(mixer, attack + 2048);
    EXPECT_GT(down.front(), 0.49f) << "a glide, not a jump";
    for (std::size_t i = 1; i < down.size(); ++i) ASSERT_LE(down[i], down[i - 1] + 1e-6f) << i;
    // Only the music is scaled by kDuckGain. The effect keeps its 0.1.
    const float ducked = 0.4f * Mixer::kDuckGain + 0.1f;
    EXPECT_NEAR(down.back(), ducked, 1e-5f);
    EXPECT_NEAR(mixer.MusicDuck(), Mixer::kDuckGain, 1e-6f);

    // Still down to the last word, then back up slowly once the line is over.
    const std::vector<float> rest = RenderLeft(mixer, kRate / 2 - attack - 2048 - 1024);
    EXPECT_NEAR(rest.back(), ducked, 1e-5f);
    // The first 1024 frames finish the words and the other 1024 begin the way back up, so the next
    // buffer starts in the middle of the glide.
    RenderLeft(mixer, 1024 + 1024);
    const std::vector<float> up = RenderLeft(mixer, static_cast<int>(Mixer::kDuckReleaseSeconds * kRate));
    EXPECT_LT(up.front(), 0.5f - 0.01f);
    EXPECT_NEAR(up.back(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(mixer.MusicDuck(), 1.0f);
}

TEST(MixerThreads, RenderOnAnotherThreadWhileTheGameControlsVoices) {
    const AudioClip clip = Sine(0.05, 441.0, 0.1f);
    Mixer mixer;
    mixer.SetRealtimeOutput(true);
    std::atomic<bool> done{false};
    // A plain float is enough, because the audio thread alone touches it until the join, which
    // orders its writes before the read at the end.
    float peak = 0.0f;  // read after join
    std::thread audio([&] {
        std::vector<float> buffer(2 * 256);
        while (!done.load()) {
            mixer.Render(buffer.data(), 256);
            for (float s : buffer) peak = std::max(peak, std::fabs(s));
            std::this_thread::sleep_for(std::chrono::microseconds(200));  // like a device between buffers
        }
    });
    for (int frame = 0; frame < 2000; ++frame) {
        const VoiceId id = mixer.Play(&clip, {.pitch = 0.9f + (frame % 5) * 0.05f, .loop = frame % 7 == 0});
        if (frame % 3 == 0) mixer.Stop(id);
        if (frame % 11 == 0) mixer.SetVolume(id, 0.5f);
        if (frame % 13 == 0) mixer.SetMuted(frame % 2 == 0);
        mixer.Advance(0.004);
    }
    // Every seventh voice loops and would not end by itself, so the count could not reach zero
    // without this.
    mixer.StopAll();
    done.store(true);
    audio.join();
    // Nobody renders after the join, so fades that are still open can only go by running out their
    // grace time.
    mixer.Advance(Mixer::kTailGraceSeconds);
    EXPECT_EQ(mixer.VoiceCount(), 0);
    EXPECT_LE(peak, 1.0f);
}

}  // namespace
}  // namespace tt
