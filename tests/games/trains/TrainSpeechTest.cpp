// What a child who cannot read yet hears: the posts' numbers, the wagons as they couple on,
// a kind word at each go press and the stars at the end.
#include <gtest/gtest.h>

#include "TrainsFixture.h"
#include "content/speech/SpokenLines.h"

namespace tt::test {
namespace {

// Checks the exact line the voice is speaking after each move. SetUp waits for the round's own
// announcement to begin, then forces known wagons and numbers, so the expected sentences can be
// written out in full. Each check stops the voice first, so a line left from earlier cannot pass
// for a new one.
class TrainSpeechTest : public TrainsFixture {
protected:
    void SetUp() override {
        TrainsFixture::SetUp();
        LoadTrains();
        ASSERT_TRUE(WaitForPlay());
        Wait(0.5);  // the numbers have grown in
        // A known round: 2, 1 and 3 wagons for the numbers 3, 1 and 2.
        for (int i = 0; i < 3; ++i) {
            Train(i)->blankWagonId = -1;
            // Six wagons for numbers that add up to six, with trains 0 and 2 each one off.
            Train(i)->SetNumberOfWagons(std::array{2, 1, 3}[i]);
            Post(i)->SetNumber(std::array{3, 1, 2}[i]);
        }
    }
    static std::string Heard() { return Voice::Speaking(); }
};

TEST_F(TrainSpeechTest, TheNumbersAreSpokenWhenTheTrainsHaveArrived) {
    // A new load brings the arrival back, which SetUp has already played past.
    LoadTrains();
    Voice::Stop();
    Frames(30);
    EXPECT_EQ(Heard(), "") << "nothing to read out while the trains pull in";
    ASSERT_TRUE(WaitForPlay());
    EXPECT_EQ(Heard(), "Look at the signs: " + SpokenLines::NumberWords(Target(0)) + ", " +
                           SpokenLines::NumberWords(Target(1)) + " and " + SpokenLines::NumberWords(Target(2)) + " wagons!");
}

TEST_F(TrainSpeechTest, EachMoveIsSpoken) {
    struct Case {
        const char* what;
        std::function<void()> act;
        std::string heard;
    };
    // The cases share one scene and must run in this order. Wagons go from 2, 1, 3 to 3, 1, 2 with
    // the first carry and to 3, 0, 3 when train 1 is emptied. The last carry gives 3, 1, 2, so
    // train 2 matches its post.
    const Case cases[] = {
        {"a post is tapped", [&] { Run("tap TrafficPost0"); }, "This train needs three wagons."},
        {"the post of one", [&] { Run("tap TrafficPost1"); }, "This train needs one wagon."},
        {"a wagon couples on", [&] { Carry(2, 0, {Over(0)}); }, "three wagons!"},
        {"a wagon comes back home", [&] { Carry(0, 0, {kOutside}); }, "three wagons!"},
        {"the last wagon is taken off", [&] { Carry(1, 0, {Over(2)}); }, "three wagons!"},
        {"a wrong press", [&] { PressGo(2); }, "This train has three wagons. It needs two. Let's try again!"},
        {"a wrong press with no wagons", [&] { Post(1)->SetNumber(2); PressGo(1); },
         "This train has no wagons. It needs two. Let's try again!"},
        {"a right press", [&] { Carry(2, 0, {Over(1)}); PressGo(2); }, "Yes! Two wagons. Off it goes!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Voice::Stop();
        c.act();
        EXPECT_EQ(Heard(), c.heard);
    }
}

TEST_F(TrainSpeechTest, APostSaysNothingOnceItsTrainIsRight) {
    // Brings train 0 from two wagons to the three its post asks for.
    Carry(2, 0, {Over(0)});
    PressGo(0);
    Voice::Stop();
    Run("tap TrafficPost0");
    EXPECT_EQ(Heard(), "");
}

TEST_F(TrainSpeechTest, MutedEffectsSilenceTheVoice) {
    SoundManager::DisableSoundImmediate();
    Voice::Stop();
    Run("tap TrafficPost0");
    EXPECT_EQ(Heard(), "");
    // Sound is switched on again so the mute does not outlast this test.
    SoundManager::EnableSoundImmediate();
}

}  // namespace
}  // namespace tt::test
