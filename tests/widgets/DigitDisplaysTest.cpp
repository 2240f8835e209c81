/*
 * Checks the one, two and three digit displays by reading the sprites they put up. The helpers
 * wire a display by hand, and Shown turns its places into a short text such as ".0 7" that a table
 * of cases can compare. Two rules recur: Value() returns whatever was set last, even when the
 * picture cannot show it, and a hidden leading place still carries its zero sprite. The last two
 * tests cover the scale-in tweens that bring a number on and off the screen.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/anim/SceneTween.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/NumberScript.h"
#include "widgets/ThreeDigitNumber.h"
#include "widgets/TwoDigitNumber.h"

namespace tt::test {
namespace {

// Entry i is the sprite for digit i, and its name ends in that digit, which Place depends on.
std::vector<std::string> Digits() {
    std::vector<std::string> d;
    for (int i = 0; i < 10; ++i) d.push_back("ui/digit_" + std::to_string(i));
    return d;
}

// What one digit place shows: '.' for hidden, followed by the digit its sprite is.
std::string Place(const Ref<SpriteRenderer>& r) {
    // A hidden place with ui/digit_0 gives ".0", a visible one with ui/digit_7 gives "7", and a
    // place without a sprite gives "?".
    std::string s = r->gameObject()->activeSelf() ? "" : ".";
    return s + (r->sprite.empty() ? "?" : r->sprite.substr(r->sprite.size() - 1));
}

class DigitDisplaysTest : public EngineFixture {
protected:
    SpriteRenderer* Renderer(GameObject* parent, const char* name) {
        return world().Create(name, parent)->AddComponent<SpriteRenderer>();
    }
    TwoDigitNumber* Two() {
        GameObject* go = world().Create("two");
        auto* n = go->AddComponent<TwoDigitNumber>();
        n->numberSprites = Digits();
        n->leftDigit = Renderer(go, "tens");
        n->rightDigit = Renderer(go, "ones");
        return n;
    }
    // Outside a build the component wakes before its digits are wired, so a test of the start-up
    // picture wraps this call in BeginBuild and EndBuild.
    ThreeDigitNumber* Three() {
        GameObject* go = world().Create("three");
        auto* n = go->AddComponent<ThreeDigitNumber>();
        n->numberSprites = Digits();
        n->hundredsDigit = Renderer(go, "hundreds");
        n->tensDigit = Renderer(go, "tens");
        n->onesDigit = Renderer(go, "ones");
        return n;
    }
    std::string Shown(TwoDigitNumber* n) { return Place(n->leftDigit) + " " + Place(n->rightDigit); }
    std::string Shown(ThreeDigitNumber* n) {
        return Place(n->hundredsDigit) + " " + Place(n->tensDigit) + " " + Place(n->onesDigit);
    }
};

TEST_F(DigitDisplaysTest, TwoDigitsHideTheLeadingZero) {
    struct Case {
        int num;
        const char* shown;
    };
    // Short and long numbers alternate, so the tens place has to hide and come back. Zero still
    // shows its ones digit.
    const Case cases[] = {{7, ".0 7"}, {40, "4 0"}, {0, ".0 0"}, {47, "4 7"}, {99, "9 9"}, {10, "1 0"}};
    TwoDigitNumber* n = Two();
    for (const Case& c : cases) {
        n->SetNumber(c.num);
        EXPECT_EQ(Shown(n), c.shown) << c.num;
        EXPECT_EQ(n->Value(), c.num);
    }
}

TEST_F(DigitDisplaysTest, ALoneOnesDigitCanStandInTheMiddleAndTheTextIsWhatIsShown) {
    TwoDigitNumber* n = Two();
    // Nothing has been set yet, so there is no text at all, which is not the same as an empty one
    // or "0".
    EXPECT_EQ(n->ShownText(), std::nullopt);
    n->centerSingleDigit = true;
    // The places stand evenly about 0, so a lone digit belongs at x = 0. The shared height 0.1
    // shows that centring leaves y alone.
    n->leftDigit->gameObject()->SetLocalPosition({-0.3f, 0.1f, 0});
    n->rightDigit->gameObject()->SetLocalPosition({0.3f, 0.1f, 0});
    struct Case {
        int num;
        float onesX;
        const char* text;  // a number out of range leaves the last one on show
    };
    // After 7 moves the ones digit to 0, 12 must bring it back to 0.3, so its home place has to be
    // remembered and not read from where it stands now. 120 changes neither the place nor the text
    // left by 3.
    const Case cases[] = {{7, 0, "7"}, {12, 0.3f, "12"}, {3, 0, "3"}, {120, 0, "3"}, {40, 0.3f, "40"}, {0, 0, "0"}};
    for (const Case& c : cases) {
        n->SetNumber(c.num);
        EXPECT_FLOAT_EQ(n->rightDigit->gameObject()->localPosition().x, c.onesX) << c.num;
        EXPECT_FLOAT_EQ(n->rightDigit->gameObject()->localPosition().y, 0.1f) << c.num;
        EXPECT_EQ(n->ShownText(), c.text) << c.num;
    }
}

TEST_F(DigitDisplaysTest, ThreeDigitsStartAtZeroAndHideLeadingZeros) {
    world().BeginBuild();  // as in a scene builder: wired first, woken after
    ThreeDigitNumber* n = Three();
    world().EndBuild();
    EXPECT_EQ(Shown(n), ".0 .0 0");
    struct Case {
        int num;
        const char* shown;
    };
    // 305 and 100 hold zeros that are not leading ones and must stay visible.
    const Case cases[] = {{47, ".0 4 7"}, {305, "3 0 5"}, {100, "1 0 0"}, {7, ".0 .0 7"}, {999, "9 9 9"}, {0, ".0 .0 0"}};
    for (const Case& c : cases) {
        n->SetNumber(c.num);
        EXPECT_EQ(Shown(n), c.shown) << c.num;
    }
}

TEST_F(DigitDisplaysTest, ThreeDigitsCanGatherInTheMiddleOfTheirPlaces) {
    ThreeDigitNumber* n = Three();
    n->centerDigits = true;
    const float home[3] = {-0.7f, 0, 0.7f};
    SpriteRenderer* places[3] = {n->hundredsDigit.get(), n->tensDigit.get(), n->onesDigit.get()};
    for (int i = 0; i < 3; ++i) places[i]->gameObject()->SetLocalPosition({home[i], 0.2f, 0});
    struct Case {
        int num;
        float tensX, onesX;
    };
    // A hidden place moves along with the shown ones.
    const Case cases[] = {{7, -0.7f, 0}, {98, -0.35f, 0.35f}, {305, 0, 0.7f}, {40, -0.35f, 0.35f}, {1000, -0.35f, 0.35f},
                          {0, -0.7f, 0}};
    // For 98 the shown places stand at 0 and 0.7, with their middle at 0.35, so all places move by
    // -0.35: tens to -0.35, ones to 0.35. For 7 the move is -0.7, which takes the hidden tens to
    // -0.7. 1000 is out of range and keeps the places of the 40 before it.
    for (const Case& c : cases) {
        n->SetNumber(c.num);
        EXPECT_FLOAT_EQ(places[1]->gameObject()->localPosition().x, c.tensX) << c.num;
        EXPECT_FLOAT_EQ(places[2]->gameObject()->localPosition().x, c.onesX) << c.num;
        EXPECT_FLOAT_EQ(places[2]->gameObject()->localPosition().y, 0.2f) << c.num;
    }
}

TEST_F(DigitDisplaysTest, NumbersOutsideTheRangeAreKeptButLeaveThePicture) {
    TwoDigitNumber* two = Two();
    ThreeDigitNumber* three = Three();
    GameObject* single = world().Create("single");
    auto* sr = single->AddComponent<SpriteRenderer>();
    auto* one = single->AddComponent<NumberScript>();
    one->numberSprites = Digits();
    // Puts up a known picture first, so that a bad number that altered it would be noticed.
    two->SetNumber(58);
    three->SetNumber(58);
    one->SetNumber(5);
    // -47 would read as 4 7 if the sign were dropped, and 100 is the first number too long for two
    // digits.
    for (int bad : {-1, -47, 100, 1000, 123456}) {
        two->SetNumber(bad);
        EXPECT_EQ(two->Value(), bad);
        EXPECT_EQ(Shown(two), "5 8") << bad;
        one->SetNumber(bad);
        EXPECT_EQ(one->Value(), bad);
        EXPECT_EQ(sr->sprite, "ui/digit_5") << bad;
    }
    // 100 is left out here because three digits can show it; 1000 is the first that does not fit.
    for (int bad : {-1, 1000, 4096}) {
        three->SetNumber(bad);
        EXPECT_EQ(three->Value(), bad);
        EXPECT_EQ(Shown(three), ".0 5 8") << bad;
    }
    // Only digits 0 to 3 have a sprite now, so 7 would index past the end of the list. The picture
    // stays at 5, whose entry is itself gone.
    one->numberSprites.resize(4);  // a short list from the scene
    one->SetNumber(7);
    EXPECT_EQ(sr->sprite, "ui/digit_5");
}

TEST_F(DigitDisplaysTest, OneDigitShowsReplaysEveryScaleInAndHides) {
    auto makeDisplay = [&](const char* name) {
        GameObject* go = world().Create(name);
        go->AddComponent<SpriteRenderer>();
        auto* n = go->AddComponent<NumberScript>();
        n->numberSprites = Digits();
        SceneTween* t = SceneTween::Add(go, "scalein", TweenKind::Scale, {1, 1, 1}, 0.5f);
        t->useFrom = true;
        t->from = {0, 0, 0};
        return n;
    };
    NumberScript* a = makeDisplay("a");
    NumberScript* b = makeDisplay("b");
    GameObject* other = world().Create("sign");
    // from is not set here, so the restart check below relies on its default being zero.
    SceneTween::Add(other, "scalein", TweenKind::Scale, {2, 2, 1}, 0.5f)->useFrom = true;
    SceneTween::Add(other, "movein", TweenKind::Move, {3, 0, 0}, 0.5f);
    Frames(1);

    a->SetNumber(7);
    a->SetNumber(12);
    EXPECT_EQ(a->Value(), 12);
    EXPECT_EQ(a->gameObject()->GetComponent<SpriteRenderer>()->sprite, "ui/digit_7");

    // Called on one display only, yet every "scalein" tween in the world restarts, including the
    // one on an object without a NumberScript.
    a->ShowNumber();
    for (GameObject* go : {a->gameObject(), b->gameObject(), other})
        EXPECT_EQ(go->localScale(), Vec3(0, 0, 0)) << go->name << " restarts from its start";
    // At 1/60 s a frame, 40 frames are about 0.67 s, enough for the tweens of 0.5 s to finish.
    Frames(40);
    EXPECT_EQ(b->gameObject()->localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(other->localScale(), Vec3(2, 2, 1));
    // Had the move been started as well, it would have ended at x = 3 by now.
    EXPECT_EQ(other->position(), Vec3(0, 0, 0)) << "only \"scalein\" tweens replay";

    b->SetNumber(3);
    // Hiding only sets the scale to zero, at once and without a tween; the value and the sprite
    // stay.
    b->HideNumber();
    EXPECT_EQ(b->gameObject()->localScale(), Vec3(0, 0, 0));
    EXPECT_EQ(b->Value(), 3);
    EXPECT_EQ(b->gameObject()->GetComponent<SpriteRenderer>()->sprite, "ui/digit_3");
}

TEST_F(DigitDisplaysTest, ShowOnStartPlaysTheScaleIn) {
    GameObject* go = world().Create("pop");
    go->AddComponent<SpriteRenderer>();
    go->AddComponent<NumberScript>()->showOnStart = true;
    SceneTween* t = SceneTween::Add(go, "scalein", TweenKind::Scale, {1, 1, 1}, 0.5f);
    t->useFrom = true;
    t->from = {0, 0, 0};
    t->delay = 1;
    // 30 frames are 0.5 s, half of the delay. The scale is zero already, so the restart applies
    // the starting scale before the delay runs out.
    Frames(30);
    EXPECT_EQ(go->localScale(), Vec3(0, 0, 0)) << "restarted, waiting out its delay";
    // Now 90 frames have passed, 1.5 s: the delay of 1 and the 0.5 of the tween.
    Frames(60);
    EXPECT_EQ(go->localScale(), Vec3(1, 1, 1));
}

}  // namespace
}  // namespace tt::test
