/*
 * Ties a label's font size to half the height of the board it is stretched over: 100 high gives
 * 50, and 200 high gives 100 after a size tween.
 */
#include "EngineFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/anim/Tweens.h"
#include "widgets/FontFitsHeight.h"

namespace tt::test {
namespace {

class FontFitsHeightTest : public EngineFixture {};

TEST_F(FontFitsHeightTest, FontGrowsWithItsZoomingBoard) {
    GameObject* board = world().Create("Board");
    auto* rt = board->AddComponent<RectTransform>();
    rt->sizeDelta = {100, 100};
    GameObject* label = world().Create("Label", board);
    label->AddComponent<RectTransform>()->Stretch();
    auto* text = label->AddComponent<Text>();
    label->AddComponent<FontFitsHeight>()->share = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(text->fontSize, 50);
    Tweens::Size(board, {200, 200}, 0.5f);
    // Waits past the 0.5 s tween, so the board has its full height when the font is read.
    Wait(0.6);
    EXPECT_FLOAT_EQ(text->fontSize, 100);
}

}  // namespace
}  // namespace tt::test
