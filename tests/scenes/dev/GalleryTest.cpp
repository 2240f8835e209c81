/*
 * Works the gallery scene through scripted taps and raw pointer input, and checks what it shows.
 * SetUp gives the engine a headless presenter, so that frames can be drawn and their errors read
 * without a window, and then loads the scene. The coverage test walks the sprite folder and the
 * sound names instead of a fixed list, so a new asset missing from the gallery fails it. The
 * scrolling tests wait after each input, because the board moves over several frames.
 */
#include <filesystem>

#include "EngineFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/HeadlessPresenter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/audio/SoundBank.h"
#include "platform/render/SpriteLibrary.h"
#include "scenes/dev/GalleryBoard.h"
#include "scenes/dev/GalleryScene.h"

namespace tt::test {
namespace {

class GalleryTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The engine takes ownership, so the plain pointer is taken before the move; it is valid
        // only while the engine keeps this presenter.
        auto p = std::make_unique<HeadlessPresenter>();
        presenter = p.get();
        engine->SetPresenter(std::move(p));
        SceneManager::Register("gallery", GalleryScene::Build);
        SceneManager::LoadNow("gallery");
        Frames(1);
        board = world().Find("Board")->GetComponent<GalleryBoard>();
    }
    bool Interactable(const std::string& name) { return world().Find(name)->GetComponent<Button>()->interactable; }
    HeadlessPresenter* presenter = nullptr;
    GalleryBoard* board = nullptr;
};

TEST_F(GalleryTest, EverySpriteFileAndEverySoundIsOnShow) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& f : fs::recursive_directory_iterator(fs::path(SpriteLibrary::Root()) / "sprites")) {
        if (f.path().extension() != ".svg" && f.path().extension() != ".png") continue;
        ++files;
        // A file ui/digit_7.svg becomes ui/digit_7 and then Sprite_ui_digit_7. generic_string
        // gives forward slashes on each platform, which the replace below relies on.
        std::string name = fs::relative(f.path(), fs::path(SpriteLibrary::Root()) / "sprites").replace_extension().generic_string();
        std::replace(name.begin(), name.end(), '/', '_');
        EXPECT_TRUE(world().FindAny("Sprite_" + name)) << name;
    }
    // With a wrong or nearly empty folder the loop would pass having checked almost nothing.
    EXPECT_GT(files, 50);
    for (const std::string& sound : SoundBank::Names()) EXPECT_TRUE(world().FindAny("Sound_" + sound)) << sound;
}

TEST_F(GalleryTest, EverySpriteDrawsWithoutAnError) {
    // Step down the whole board so each sprite is rasterised at least once.
    std::string error;
    // Draws before scrolling, so the top of the board is covered. It ends only when the board is
    // within 1 unit of its end and the down button is disabled too.
    do {
        ASSERT_TRUE(presenter->DrawFrame(error)) << error;
        board->ScrollDown();
        Wait(0.5);
    } while (board->Scroll() < board->MaxScroll() - 1 || Interactable("ScrollDownButton"));
    // The loop scrolls after it draws, so the last position reached has not been drawn yet.
    ASSERT_TRUE(presenter->DrawFrame(error)) << error;
    for (const std::string& line : Log::Captured()) EXPECT_EQ(line.find("error"), std::string::npos) << line;
}

TEST_F(GalleryTest, TheWidgetCornerKeepsClearOfItsCaptionAndTheTopBar) {
    Run("tap WidgetsTab");
    // Maps the two corners of the world bounds to design units, to compare them with the caption.
    // It captures nothing, hence World::Current() in place of the fixture's world().
    auto designRect = [](const char* name) {
        const Rect w = *World::Current().Find(name)->GetComponent<SpriteRenderer>()->Bounds();
        return Rect{Camera::main()->WorldToDesign(w.min), Camera::main()->WorldToDesign(w.max)};
    };
    const Rect caption = *world().Find("Canvas/WidgetsPage/WidgetArea/Caption")->GetComponent<RectTransform>()->Bounds();
    // Design y grows upwards, so the lower edge of a bar 100 units high is the full height less
    // 100.
    const float barBottom = Screen::kDesignHeight - 100;
    const Rect sun = designRect("WinkingSun");
    // Being below the caption or to the right of it is enough; either one rules out an overlap.
    EXPECT_TRUE(sun.max.y < caption.min.y || sun.min.x > caption.max.x) << "the sun keeps off the caption";
    for (const char* cloud : {"Cloud1", "Cloud2"}) EXPECT_LT(designRect(cloud).max.y, barBottom) << cloud;
}

TEST_F(GalleryTest, TappingASoundNamePlaysItUntilStopped) {
    Run("tap SoundsTab");
    Run("expect active SoundsPage");
    Run("expect inactive SpritesPage");
    Run("tap Sound_pop");
    auto* player = world().Find("Gallery")->GetComponent<AudioSource>();
    EXPECT_TRUE(player->isPlaying());
    Run("expect text NowPlaying \"Playing: pop\"");
    // Tapped while pop is the current sound: the new name must take over without a stop in
    // between.
    Run("tap Sound_music_menu");
    Run("expect text NowPlaying \"Playing: music_menu\"");
    Run("tap StopSoundButton");
    EXPECT_FALSE(player->isPlaying());
    // The player stops within the tap, but the label gets a frame to catch up.
    Frames(1);
    Run("expect text NowPlaying \"Tap a name to hear it\"");
}

TEST_F(GalleryTest, BoardScrollsByButtonsAndByDragWithinItsLength) {
    EXPECT_FALSE(Interactable("ScrollUpButton")) << "already at the top";
    Run("tap ScrollDownButton");
    Wait(0.5);
    EXPECT_NEAR(board->Scroll(), board->pageStep, 1);
    EXPECT_TRUE(Interactable("ScrollUpButton"));
    Run("tap ScrollUpButton");
    Wait(0.5);
    EXPECT_NEAR(board->Scroll(), 0, 0.5);

    // Dragging up by 150 design units moves the board with the finger.
    const float ppd = Screen::PixelsPerDesignUnit();
    // Pointer input is in pixels and Scroll() in design units, hence the factor ppd. Screen y
    // grows downwards, so subtracting moves the finger up.
    Vec2 at = Screen::DesignToScreen({500, 200});
    Input::PointerDown(at);
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
        // Each position is counted from the press, giving 30, 60 and so on to 150 units, so
        // rounding does not add up.
        Input::PointerMove(at - Vec2{0, 30 * ppd * i});
        Frames(1);
    }
    EXPECT_NEAR(board->Scroll(), 150, 1);
    // Let go while moving: it coasts on a little and comes to rest.
    Input::PointerUp(at - Vec2{0, 150 * ppd});
    Wait(2);
    float rest = board->Scroll();
    // The finger covered 150, so more than 160 shows that the board coasted on.
    EXPECT_GT(rest, 160);
    Frames(5);
    // Compared exactly: a board still creeping towards its rest would fail.
    EXPECT_EQ(board->Scroll(), rest);

    // A long drag stops at the end of the board.
    Input::PointerDown(at);
    Frames(1);
    Input::PointerMove(at - Vec2{0, 100000});
    Frames(1);
    Input::PointerUp(at - Vec2{0, 100000});
    Wait(1);
    EXPECT_NEAR(board->Scroll(), board->MaxScroll(), 0.5);
    EXPECT_FALSE(Interactable("ScrollDownButton"));
}

TEST_F(GalleryTest, TabsShowOnePageAtATime) {
    Run("tap WidgetsTab");
    Run("expect active WidgetsPage");
    Run("expect active WidgetCornerArea");
    Run("expect inactive ScrollButtons");
    Run("expect inactive SpritesPage");
    Run("tap SpritesTab");
    Run("expect active ScrollButtons");
    Run("expect inactive WidgetCornerArea");
}

}  // namespace
}  // namespace tt::test
