/*
 * Adds a verdict mark to a text label and checks that its icon and badge follow the label's words:
 * a tick for "Correct", a cross for "Wrong", and neither for empty text. The label is changed
 * first and one frame is run, after which the mark must agree.
 */
#include "EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "widgets/VerdictMark.h"

namespace tt::test {
namespace {

class VerdictMarkTest : public EngineFixture {};

TEST_F(VerdictMarkTest, FollowsTheLabelWithATickOrACross) {
    GameObject* labelGo = world().Create("InfoText");
    labelGo->AddComponent<RectTransform>()->sizeDelta = {400, 100};
    auto* label = labelGo->AddComponent<Text>();
    VerdictMark* mark = VerdictMark::AddTo(label);
    struct Case {
        const char* text;
        bool shown;
        const char* icon;
    };
    const Case cases[] = {{"Correct", true, "ui/icon_tick"}, {"Wrong", true, "ui/icon_cross"}, {"", false, ""}};
    for (const Case& c : cases) {
        label->text = c.text;
        Frames(1);
        EXPECT_EQ(mark->icon->enabled, c.shown) << c.text;
        EXPECT_EQ(mark->badge->enabled, c.shown) << c.text;
        // While the mark is hidden its sprite does not matter, so the empty name in the last case
        // is not compared.
        if (c.shown) {
            EXPECT_EQ(mark->icon->sprite, c.icon);
        }
    }
    // It lives under the label, so hiding the label hides the mark.
    labelGo->SetActive(false);
    // Asks for the state including parents, since the mark itself was not switched off.
    EXPECT_FALSE(mark->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace tt::test
