/*
 * Checks the finished sounds as data: loudness, peaks, lengths, silent ends and loop joins are
 * measured on the samples of the clips that SoundBank makes. One bank is filled before the first
 * test and shared by the suite, and the tests read from it by name through Clip. The static calls
 * Names, Contains and IsLoop say which sounds exist and which rules apply to them, so a sound
 * added to the catalogue is measured without a change here. The deferred test builds a second
 * bank, because in the shared one everything is already made.
 */
#include "platform/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/sounds/EffectBook.h"
#include "content/sounds/Loudness.h"
#include "content/sounds/SoundCatalog.h"
#include "content/sounds/TuneBook.h"

namespace tt {
namespace {

// Synthesising the whole bank takes a moment, so the suite shares one.
class SoundBankTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The catalogue belongs to the class and not to one bank, and it has to be in place before
        // Preload can make the sounds it lists.
        SoundBank::SetCatalog(SoundCatalog());
        bank_ = new SoundBank();
        bank_->Preload();
    }
    static void TearDownTestSuite() {
        delete bank_;
        bank_ = nullptr;
    }
    static const AudioClip& Clip(const std::string& name) {
        const AudioClip* clip = bank_->Get(name);
        EXPECT_NE(clip, nullptr) << name;
        return *clip;
    }
    static bool IsMusic(const std::string& name) { return name.starts_with("music_"); }

    static SoundBank* bank_;
};

SoundBank* SoundBankTest::bank_ = nullptr;

float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float x : s) sum += double(x) * x;
    // Dividing by at least one makes an empty clip give 0 instead of a division by zero. The
    // squares are summed in double, so long tunes don't lose precision.
    return static_cast<float>(std::sqrt(sum / std::max<std::size_t>(1, s.size())));
}

TEST_F(SoundBankTest, HasEverySoundTheGamesAskFor) {
    const char* wanted[] = {"click", "pop", "bow_pull", "arrow_release", "correct", "wrong", "game_complete",
                            "coin_clink", "train_whistle", "train_engine", "star_collect", "apple_drop", "jump",
                            "collect", "door", "car_engine", "swoosh", "lock_shake", "button_press",
                            "music_menu", "music_archery", "music_trains", "music_apples", "music_foodvan",
                            "music_applejump", "music_bricksum", "music_icecream"};
    const std::vector<std::string>& names = SoundBank::Names();
    for (const char* name : wanted) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        EXPECT_TRUE(SoundBank::Contains(name)) << name;
    }
    EXPECT_TRUE(SoundBank::IsLoop("train_engine"));
    EXPECT_TRUE(SoundBank::IsLoop("car_engine"));
    EXPECT_TRUE(SoundBank::IsLoop("music_menu"));
    EXPECT_FALSE(SoundBank::IsLoop("pop"));
}

TEST_F(SoundBankTest, EverySoundIsAudibleLevelledAndNeverAtFullScale) {
    for (const std::string& name : SoundBank::Names()) {
        SCOPED_TRACE(name);
        const AudioClip& clip = Clip(name);
        EXPECT_EQ(clip.Name(), name);
        EXPECT_EQ(clip.SampleRate(), 44100);
        EXPECT_GT(Rms(clip.Samples()), 0.01f);
        const double loudness = Loudness::Integrated(clip.Samples());
        if (IsMusic(name)) {
            EXPECT_LE(clip.Peak(), TuneBook::kCeiling + 1e-4f);
            // A tune whose peaks reach the ceiling first may stay a little under the level.
            EXPECT_NEAR(loudness, TuneBook::kLoudness - 1, 1.5);
        } else {
            EXPECT_LE(clip.Peak(), EffectBook::kCeiling + 1e-4f);
            // Effects may be up to 15 quieter than the set level but hardly louder, so small
            // sounds such as a click need not be as loud as the praise.
            EXPECT_LE(loudness, EffectBook::kLoudness + 0.5);
            EXPECT_GE(loudness, EffectBook::kLoudness - 15);
        }
    }
    EXPECT_NEAR(Loudness::Integrated(Clip("correct").Samples()), EffectBook::kLoudness, 0.5) << "the praise sets the level";
}

TEST_F(SoundBankTest, AWrongAnswerIsASoftShortLowBoopWellUnderThePraise) {
    const std::vector<float>& wrong = Clip("wrong").Samples();
    const std::vector<float>& correct = Clip("correct").Samples();
    EXPECT_LE(Loudness::RmsDb(wrong), Loudness::RmsDb(correct) - 6);
    EXPECT_LE(Loudness::Integrated(wrong), Loudness::Integrated(correct) - 6);
    EXPECT_LE(Clip("wrong").Length(), 0.5);
    // Low: a note under about 300 Hz crosses zero fewer than 600 times a second.
    int crossings = 0;
    for (std::size_t i = 1; i < wrong.size(); ++i) crossings += (wrong[i - 1] < 0) != (wrong[i] < 0);
    EXPECT_LT(crossings / Clip("wrong").Length(), 600);
}

TEST_F(SoundBankTest, MusicAtAGamesVolumeSitsAboutEightDecibelsUnderTheEffects) {
    // About -6.9 dB. A tune therefore has to lie between roughly 0.4 dB above and 3.6 dB below the
    // praise before this volume is applied, to end up within the limits below.
    const double gameMusicVolumeDb = 20 * std::log10(0.45);  // what the games set
    const double praise = Loudness::Integrated(Clip("correct").Samples());
    for (const std::string& name : SoundBank::Names()) {
        if (!IsMusic(name)) continue;
        SCOPED_TRACE(name);
        const double under = praise - (Loudness::Integrated(Clip(name).Samples()) + gameMusicVolumeDb);
        EXPECT_GE(under, 6.5);
        EXPECT_LE(under, 10.5);
    }
}

TEST_F(SoundBankTest, OneShotsStartAndEndOnSilence) {
    for (const std::string& name : SoundBank::Names()) {
        if (SoundBank::IsLoop(name)) continue;
        SCOPED_TRACE(name);
        const std::vector<float>& s = Clip(name).Samples();
        // A one-shot that began or ended away from zero would step there and click. Loops are left
        // out because their end runs on into their start.
        EXPECT_LT(std::fabs(s.front()), 1e-3f);
        EXPECT_LT(std::fabs(s.back()), 1e-3f);
        EXPECT_LT(Clip(name).Length(), 4.0);
    }
}

TEST_F(SoundBankTest, EveryLoopJoinsWithoutAClick) {
    // Across the loop point the wave must move no more than it does just before it: a loop whose
    // note tails were cut off at the end (instead of wrapped into the start) jumps here.
    const std::size_t window = 441;  // 10 ms
    for (const std::string& name : SoundBank::Names()) {
        if (!SoundBank::IsLoop(name)) continue;
        SCOPED_TRACE(name);
        const std::vector<float>& s = Clip(name).Samples();
        ASSERT_GT(s.size(), window);
        float stepBefore = 0.0f;
        for (std::size_t i = s.size() - window; i + 1 < s.size(); ++i) {
            stepBefore = std::max(stepBefore, std::fabs(s[i + 1] - s[i]));
        }
        // This is the step a listener gets when the last sample is followed by the first. It has a
        // fixed limit and one relative to the clip's own movement, so a quiet, smooth loop is held
        // to a stricter measure than a lively one.
        const float seamStep = std::fabs(s.front() - s.back());
        EXPECT_LT(seamStep, 0.02f);
        EXPECT_LE(seamStep, 2.0f * stepBefore);
    }
}

TEST_F(SoundBankTest, TunesLastAFewBarsEach) {
    for (const std::string& name : SoundBank::Names()) {
        if (!IsMusic(name)) continue;
        SCOPED_TRACE(name);
        EXPECT_TRUE(SoundBank::IsLoop(name));
        EXPECT_GE(Clip(name).Length(), 8.0);
        EXPECT_LE(Clip(name).Length(), 16.0);
    }
}

TEST_F(SoundBankTest, ClipsAreCachedAndAllDifferent) {
    const std::vector<std::string>& names = SoundBank::Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Addresses are compared, not contents: asking again must give the same clip object, since
        // voices keep reading from it.
        EXPECT_EQ(bank_->Get(names[i]), &Clip(names[i]));
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            // Each pair is compared once, sample by sample, which catches two names that were
            // given the same recipe.
            EXPECT_NE(Clip(names[i]).Samples(), Clip(names[j]).Samples()) << names[i] << " = " << names[j];
        }
    }
}

TEST_F(SoundBankTest, DeferredSoundsAreTheSameSoundsMadeLater) {
    SoundBank later;
    later.SetMakingDeferred(true);
    const AudioClip* tune = later.Get("music_menu");
    const AudioClip* click = later.Get("click");
    // The pointer handed out while making is deferred is the final one. The samples are filled in
    // behind it later, so callers don't have to ask again.
    ASSERT_NE(tune, nullptr);
    EXPECT_FALSE(tune->Ready());
    EXPECT_EQ(later.Get("music_menu"), tune) << "asked again, still the one clip";
    later.SetMakingDeferred(false);
    // Waiting comes before the samples are read, because until then the clips may still be in the
    // making.
    later.WaitForDeferred();
    ASSERT_TRUE(tune->Ready() && click->Ready());
    // Equal samples from two separate banks also mean that making a sound gives the same result
    // each time, whichever way it is made.
    EXPECT_EQ(tune->Samples(), Clip("music_menu").Samples());
    EXPECT_EQ(click->Samples(), Clip("click").Samples());
    EXPECT_TRUE(later.Get("pop")->Ready()) << "made at once again";
}

TEST_F(SoundBankTest, UnknownNameGivesNullAndOneLine) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(bank_->Get("no_such_sound"), nullptr);
    // The second request must stay quiet, so the bank has to remember names it has already
    // reported. As the bank is shared, another test asking for this name first would use up the
    // one line.
    EXPECT_EQ(bank_->Get("no_such_sound"), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("no_such_sound"), std::string::npos) << err;
    EXPECT_FALSE(SoundBank::Contains("no_such_sound"));
    EXPECT_FALSE(SoundBank::IsLoop("no_such_sound"));
}

}  // namespace
}  // namespace tt
