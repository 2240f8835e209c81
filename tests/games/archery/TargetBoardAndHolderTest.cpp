// The target board's zoom cycle and the arrow holder's reload.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "games/archery/ArrowGameManager.h"
#include "games/archery/ArrowHolderScript.h"
#include "games/archery/ArrowScript.h"
#include "games/archery/TargetCountBoardScript.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/anim/SceneTween.h"
#include "platform/ui/Text.h"

namespace tt::test {
namespace {

// Checks two timed sequences that report back to the game manager: the target board's zoom to the
// centre and back, and the flight of a new arrow from the holder to the bow. The base fixture
// supplies the manager that both use. HolderTest adds the bow, the arrow template, four spare
// icons and a looping tween, and runs a frame once they are wired. The tests then start a sequence
// and look just before and just after the moment it should finish, so changing a duration in the
// scripts means changing the waits here.
class TargetBoardAndHolderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = world().Create("Manager")->AddComponent<ArrowGameManager>();
    }
    ArrowGameManager* manager = nullptr;
};

TEST_F(TargetBoardAndHolderTest, BoardZoomsInRestsAndTellsTheManagerWhenHome) {
    GameObject* canvas = world().Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    GameObject* boardGo = world().Create("TargetBoard", canvas);
    auto* rt = boardGo->AddComponent<RectTransform>();
    rt->anchoredPosition = {-560, 290};
    rt->sizeDelta = {105, 105};
    auto* board = boardGo->AddComponent<TargetCountBoardScript>();
    GameObject* label = world().Create("TargetText", boardGo);
    label->AddComponent<RectTransform>()->Stretch();
    board->targetText = label->AddComponent<Text>();
    board->centerPos = {0, 40, 0};
    board->gameManager = manager;
    Frames(1);
    // The home position is taken before the zoom starts, and the board must have stored the same
    // point in initPos to find its way back.
    const Vec2 home = rt->DesignCenter();
    EXPECT_EQ(board->initPos.xy(), home);

    board->ShowTargetZoomed(7);
    // The test raises this flag itself, so that its later fall can only come from the board.
    manager->isTargetCountShowing = true;
    EXPECT_EQ(board->targetText->text, "7");
    // By 1.1 s the board has its full size of 190 and has reached centerPos. It then rests there
    // before going home.
    Wait(1.1);
    EXPECT_NEAR(rt->sizeDelta.x, 190, 0.01f);
    EXPECT_NEAR(rt->anchoredPosition.y, 40, 0.01f);
    Wait(2.8);  // 3.9 s: zooming out, not home yet
    EXPECT_TRUE(manager->isTargetCountShowing);
    // This brings the total to 4.1 s. The flag was still up at 3.9 s, so the whole cycle has to
    // end within that gap of 0.2 s.
    Wait(0.2);
    EXPECT_FALSE(manager->isTargetCountShowing);
    EXPECT_NEAR(rt->sizeDelta.x, 105, 0.01f);
    EXPECT_NEAR(rt->DesignCenter().x, home.x, 0.01f);
    EXPECT_NEAR(rt->DesignCenter().y, home.y, 0.01f);
}

class HolderTest : public TargetBoardAndHolderTest {
protected:
    void SetUp() override {
        TargetBoardAndHolderTest::SetUp();
        GameObject* arrowTemplate = world().CreateTemplate("Arrow");
        arrowTemplate->tag = "Arrow";
        arrowTemplate->AddComponent<ArrowScript>();
        GameObject* start = world().Create("ArrowStart");
        start->SetPosition({-8, -2, 0});
        // The start is turned by 90 degrees so that the test can see the arrow take over this
        // rotation and lose it on the way to the bow.
        start->SetRotation(90);
        GameObject* end = world().Create("ArrowEnd");
        end->SetPosition({-5, 1, 0});
        bow = world().Create("Bow");
        manager->Bow = bow;
        holder = world().Create("Holder")->AddComponent<ArrowHolderScript>();
        holder->ArrowTemplate = arrowTemplate;
        holder->ArrowStartPosReference = start;
        holder->ArrowEndPosReference = end;
        holder->manager = manager;
        for (int i = 0; i < 4; ++i) holder->ReloadArrows.emplace_back(world().Create("Spare" + std::to_string(i)));
        holder->ReloadText = world().Create("ReloadText");
        GameObject* yoyo = world().Create("Yoyo");
        wait = SceneTween::Add(yoyo, "YOYO", TweenKind::Scale, {2, 2, 2}, 0.5f);
        wait->delay = 0.25f;
        wait->loop = LoopMode::PingPong;
        Frames(1);
    }
    // Counts each icon's own active flag, which is what the holder switches off as spares are
    // used.
    int SparesShown() const {
        int n = 0;
        for (auto& icon : holder->ReloadArrows) n += icon->activeSelf() ? 1 : 0;
        return n;
    }
    GameObject* bow = nullptr;
    ArrowHolderScript* holder = nullptr;
    SceneTween* wait = nullptr;
};

TEST_F(HolderTest, ReloadSpendsASpareAndFliesTheArrowOntoTheBow) {
    EXPECT_FALSE(holder->ReloadText->activeSelf());
    holder->ReloadArrow();
    EXPECT_EQ(manager->numArrowsRemaining, 3);
    EXPECT_EQ(SparesShown(), 3);
    GameObject* arrow = holder->newArrow.get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->rotation(), 90);
    Wait(0.7);
    // The arrow exists from the start of the reload, but the manager must not receive it before it
    // lands, which happens between 0.7 and 0.8 s.
    EXPECT_EQ(manager->activeArrow.get(), nullptr);
    Wait(0.1);
    EXPECT_TRUE(Log::Contains("Arrow Tween Completed"));
    EXPECT_EQ(manager->activeArrow.get(), arrow->GetComponent<ArrowScript>());
    EXPECT_EQ(arrow->parent(), bow);
    EXPECT_NEAR(arrow->position().y, 1, 1e-4f);
    EXPECT_NEAR(arrow->rotation(), 0, 1e-3f);
    EXPECT_FLOAT_EQ(arrow->localScale().x, 1.78f);
    EXPECT_FLOAT_EQ(manager->activeArrow->initXPos, -5);  // where it landed, before the draw began
}

TEST_F(HolderTest, EmptyQuiverHidesEveryIconAndStillReloads) {
    for (int spent : {1, 2, 3, 4, 5}) {
        holder->ReloadArrow();
        // The icons shown go 3, 2, 1, 0 and then stay at 0, while the manager's number carries on
        // down to -1.
        EXPECT_EQ(SparesShown(), std::max(0, 4 - spent));
        // Long enough for each arrow to land before the next reload begins.
        Wait(0.8);
    }
    EXPECT_EQ(manager->numArrowsRemaining, -1);
    EXPECT_EQ(manager->activeArrow.get(), holder->newArrow->GetComponent<ArrowScript>());
}

TEST_F(HolderTest, WaitingTweensRestartWithTheirDelayAndRewindOnReload) {
    GameObject* yoyo = wait->gameObject();
    holder->EnableInput();
    Wait(0.2);  // still in the start delay
    EXPECT_FLOAT_EQ(yoyo->localScale().x, 1);
    Wait(0.4);
    // 0.6 s after the start, less the delay of 0.25 s, the tween is 0.35 s into its growth of 0.5
    // s from 1 to 2. The loose bound of 1.2 leaves the exact curve open.
    EXPECT_GT(yoyo->localScale().x, 1.2f);
    holder->ReloadArrow();
    EXPECT_FLOAT_EQ(yoyo->localScale().x, 1);
    Wait(1);
    // The reload must stop the tween as well as rewind it. If it were still looping, the scale
    // would have left 1 again once the delay of 0.25 s was over.
    EXPECT_FLOAT_EQ(yoyo->localScale().x, 1);
}

}  // namespace
}  // namespace tt::test
