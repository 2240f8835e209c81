/*
 * Runs the window presenter on synthetic SDL events. Events are pushed into SDL's queue,
 * PumpEvents turns them into Input state, screen size and foreground state, and Present draws a
 * frame when the picture has changed. A test pushes, pumps and then reads Input; Input::BeginFrame
 * goes between steps so that one step's presses and releases are not seen in the next.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "EngineFixture.h"
#include "SoftwareTarget.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/render/SdlPresenter.h"

namespace tt::test {
namespace {

// The real window on SDL's dummy video driver: events in, frames out.
class SdlPresenterTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Must come before the window is created, as SDL picks its driver when video starts. The 0
        // leaves a driver already set in the environment in place.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        Options options;
        options.width = 640;
        options.height = 360;
        std::string error;
        window = SdlPresenter::Create(options, error);
        // A skip in SetUp leaves out the test body but still runs TearDown, which therefore has to
        // cope with a null window.
        if (!window) GTEST_SKIP() << "no video: " << error;
        Pump();  // whatever the driver says about the new window
        Input::BeginFrame();
    }
    void TearDown() override {
        // The window goes while the engine is still up, and the screen size it set is put back for
        // later tests.
        window.reset();
        Screen::SetSize(1280, 720);
        EngineFixture::TearDown();
    }
    void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        // SDL copies the event into its queue, so a local one is enough.
        SDL_PushEvent(&e);
    }
    bool Pump() { return window->PumpEvents(); }
    void WindowEvent(Uint8 what, int a = 0, int b = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        // The event carries the id of the window under test. For events with values, a and b are
        // the two data fields.
        e.window.windowID = SDL_GetWindowID(window->window());
        e.window.event = what;
        e.window.data1 = a;
        e.window.data2 = b;
        Push(e);
    }
    // Fills the button part of the event union, so type must be a button press or release; motion
    // and wheel events are laid out differently. The field which tells a real mouse from the one
    // SDL makes up for touches.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // Here x and y run from 0 to 1 across the window, not in pixels, and touch names the device
    // the finger is on.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    void KeyPress(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        // Only the keycode is filled in, no scancode, so the presenter has to recognise keys by
        // keycode.
        e.key.keysym.sym = k;
        Push(e);
    }
    // The smallest scene with something to draw: a camera, a stretched canvas and a rounded panel
    // of 300 x 200 design units. The panel is returned so that a test can move it.
    GameObject* Panel() {
        GameObject* cam = world().Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        GameObject* canvas = world().Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Stretch();
        GameObject* panel = world().Create("Panel", canvas);
        panel->AddComponent<RectTransform>()->sizeDelta = {300, 200};
        panel->AddComponent<Image>()->cornerRadius = 20;
        return panel;
    }
    std::unique_ptr<SdlPresenter> window;
};

TEST_F(SdlPresenterTest, AStillFrameIsNotDrawnAgain) {
    GameObject* panel = Panel();
    window->Present();
    window->Present();
    // The second Present found the same picture and drew nothing.
    EXPECT_EQ(window->drawnFrames(), 1);
    panel->GetComponent<RectTransform>()->anchoredPosition = {10, 0};
    window->Present();
    window->Present();
    EXPECT_EQ(window->drawnFrames(), 2);
    // Uncovered or resized, the window needs its picture again even though nothing moved.
    WindowEvent(SDL_WINDOWEVENT_EXPOSED);
    Pump();
    window->Present();
    EXPECT_EQ(window->drawnFrames(), 3);
    window->Present();
    EXPECT_EQ(window->drawnFrames(), 3);
    SDL_SetWindowSize(window->window(), 800, 600);
    // The new size reaches Screen through the window's events, so it is not visible before this
    // call.
    Pump();
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    window->Present();
    EXPECT_EQ(window->drawnFrames(), 4);
}

TEST_F(SdlPresenterTest, AChangedFrameIsDrawnOverTheLastWhereItChanged) {
    GameObject* panel = Panel();
    window->Present();
    if (!window->renderer()->DrawsPartially()) GTEST_SKIP() << "the window has a GPU renderer";
    // The first Present drew everything; this move gives the second one a small difference to
    // redraw.
    panel->GetComponent<RectTransform>()->anchoredPosition = {40, 10};
    window->Present();
    EXPECT_FALSE(window->renderer()->drewWhole());
    ASSERT_FALSE(window->renderer()->changed().empty());
    // At 640 x 360 a design unit is half a pixel, so the panel is 150 x 100 pixels and moves by 20
    // and 5. Old and new place together fit in 170 x 105 = 17850 pixels, far below half the
    // window, 115200.
    for (const PixelRect& r : window->renderer()->changed()) EXPECT_LT(r.Area(), Screen::width() * Screen::height() / 2);

    // What the window holds now is the whole frame.
    SoftwareTarget reference(Screen::width(), Screen::height(), SDL_PIXELFORMAT_RGB888);
    // The same scene drawn from nothing on a fresh target. Any trace of the panel's old place left
    // in the window would show as a difference.
    DrawList list;
    list.Build();
    reference.renderer->Draw(list);
    SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, Screen::width(), Screen::height(), 32, SDL_PIXELFORMAT_RGB888);
    // Read back in the reference's format, so that the comparison is exact.
    ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(window->window()), nullptr, SDL_PIXELFORMAT_RGB888, shown->pixels,
                                   shown->pitch),
              0);
    PixelDifference d = PixelDifference::Of(reference.Drawn(), shown);
    EXPECT_EQ(d.pixels, 0) << d;
    SDL_FreeSurface(shown);
}

TEST_F(SdlPresenterTest, LeftMouseAndTheFirstFingerAreThePrimaryPointer) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    Pump();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 50));
    Input::BeginFrame();
    Mouse(SDL_MOUSEBUTTONUP, 120, 60);
    Pump();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    Input::BeginFrame();

    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // SDL's copy of a touch
    Pump();
    // Neither the right button nor the press that stands for a touch counts as the primary
    // pointer.
    EXPECT_FALSE(Input::GetMouseButtonDown());

    // Fingers come as fractions of the window.
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger is not the pointer
    Pump();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // 0.5 of 640 and 0.25 of 360.
    EXPECT_EQ(Input::mousePosition(), Vec2(320, 90));
    Input::BeginFrame();
    // The second finger moves and lifts around the first one's motion. The pointer must still end
    // at 0.25 of 640 and 0.5 of 360, and stay pressed.
    Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f);
    Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f);
    Finger(SDL_FINGERUP, 8, 0.1f, 0.1f);
    Pump();
    EXPECT_EQ(Input::mousePosition(), Vec2(160, 180));
    EXPECT_FALSE(Input::GetMouseButtonUp());
    Finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);  // SDL's copy of a mouse press
    Pump();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    // The made-up finger went down after the real one lifted. Had it been taken as a new first
    // finger, the button would be held again here.
    EXPECT_FALSE(Input::GetMouseButton());
}

TEST_F(SdlPresenterTest, KeysReachInput) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    // Escape and Android's back key share one game key.
    const Case cases[] = {{SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back}, {SDLK_SPACE, Key::Space},
                          {SDLK_LEFT, Key::Left},   {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},
                          {SDLK_DOWN, Key::Down}};
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        // Clears the previous case's press; otherwise the second Back case would pass without its
        // own key arriving.
        Input::BeginFrame();
        KeyPress(c.sdl);
        Pump();
        EXPECT_TRUE(Input::GetKeyDown(c.key));
    }
}

// A calm screen's wait ends at the first input, which is left for the frame to read.
TEST_F(SdlPresenterTest, AWaitEndsAtAKeyAndLeavesItForTheFrame) {
    Input::BeginFrame();
    // Pushed but not pumped, so the key is still in SDL's queue when the wait begins.
    KeyPress(SDLK_ESCAPE);
    window->WaitForInput(3600);  // returns at once: the key is there
    Pump();
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
}

TEST_F(SdlPresenterTest, MinimisedOrUnfocusedIsBackgroundAndClosingEndsTheLoop) {
    EXPECT_TRUE(window->IsForeground());
    // Each loss is followed by its return, so every step starts from the opposite state and must
    // change it by its own event.
    const std::pair<Uint8, bool> steps[] = {{SDL_WINDOWEVENT_MINIMIZED, false}, {SDL_WINDOWEVENT_RESTORED, true},
                                            {SDL_WINDOWEVENT_FOCUS_LOST, false}, {SDL_WINDOWEVENT_FOCUS_GAINED, true}};
    for (auto [event, foreground] : steps) {
        WindowEvent(event);
        // Going to the background does not end the loop; PumpEvents returns false for the close
        // event below.
        EXPECT_TRUE(Pump());
        EXPECT_EQ(window->IsForeground(), foreground) << int(event);
    }
    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(Pump());
}

TEST_F(SdlPresenterTest, ScreenshotSavesTheWindowPicture) {
    Panel();
    auto path = std::filesystem::temp_directory_path() / ("tt-window-" + std::to_string(getpid()) + ".png");
    std::string error;
    // No Present comes before this, so the screenshot must not depend on a frame already shown.
    ASSERT_TRUE(window->SaveScreenshot(path.string(), error)) << error;
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, Screen::width());
    EXPECT_EQ(png->h, Screen::height());
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
    EXPECT_FALSE(window->SaveScreenshot("/no/such/folder/x.png", error));
    // The message has to name the path, so that whoever reads it knows which file failed.
    EXPECT_NE(error.find("/no/such/folder/x.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace tt::test
