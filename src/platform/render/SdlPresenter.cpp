#include "platform/render/SdlPresenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/GpuProbe.h"
#include "platform/render/InputWaiter.h"
#include "platform/core/Log.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererChoice.h"
#include "platform/ui/Screen.h"

namespace tt {
namespace {
Key KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Back;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
        default: return Key::Other;
    }
}
}  // namespace

std::unique_ptr<SdlPresenter> SdlPresenter::Create(const Options& options, std::string& error) {
    std::unique_ptr<SdlPresenter> p(new SdlPresenter());
    if (!p->Open(options, error)) return nullptr;
    return p;
}

bool SdlPresenter::Open(const Options& options, std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Without a GPU renderer SDL would otherwise hand each software frame to an OpenGL texture,
    // which costs a whole-window upload and draw per frame and ignores partial updates.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // One renderer for the window's life, chosen before this process loads any OpenGL library.
    RendererChoice::Decision choice = RendererChoice::Decide(options.renderer);
    // A render node can still lead to a CPU OpenGL (a virtual GPU without a driver). That is
    // asked in a child process: started here, its driver's threads would run beside the game
    // all along and lose their code when it unloads at quit.
    if (!choice.software && options.renderer == Options::RendererChoice::Auto && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) &&
        !GpuProbe::HasGpu())
        choice = {true, "the OpenGL driver runs on the CPU"};
    if (!StartVideo()) {
        error = SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    if (!choice.software) {
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!sdl_) choice = {true, std::string("no GPU renderer: ") + SDL_GetError()};
    }
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return false;
    }
    renderer_ = std::make_unique<Renderer>(sdl_, SDL_GetWindowPixelFormat(window_));
    renderer_->SetLazyRasterising(true);
    UpdateScreenSize();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl_, &info) == 0)
        Log::Line(std::string("Window renderer ") + info.name + " (" + choice.why + ") at " +
                  std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()));
    return true;
}

bool SdlPresenter::StartVideo() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // Opening the X input method parses the locale's whole compose table (some 16 ms) for text
    // input the game never takes; an empty table is read at once. Only while the video starts,
    // so nothing started later (a browser for a link) inherits it.
    const bool own = !std::getenv("XCOMPOSEFILE") && setenv("XCOMPOSEFILE", "/dev/null", 0) == 0;
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (own) unsetenv("XCOMPOSEFILE");
    return ok;
#else
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
#endif
}

SdlPresenter::~SdlPresenter() {
    renderer_.reset();  // textures go before their renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPresenter::UpdateScreenSize() {
    // High-DPI windows have more pixels than window units; the game works in pixels.
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
    Screen::SetSize(w, h);
    redraw_ = true;
}

Vec2 SdlPresenter::WindowToPixels(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    float sx = w > 0 ? static_cast<float>(Screen::width()) / w : 1, sy = h > 0 ? static_cast<float>(Screen::height()) / h : 1;
    return {x * sx, y * sy};
}

bool SdlPresenter::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    return !closed_;
}

void SdlPresenter::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: OnWindowEvent(e.window); break;
        // Touches arrive as finger events; SDL's mouse copies of them would count twice.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::PointerDown(WindowToPixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Input::PointerUp(WindowToPixels(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) Input::PointerMove(WindowToPixels(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN: case SDL_FINGERMOTION: case SDL_FINGERUP: OnFinger(e.tfinger); break;
        case SDL_KEYDOWN: OnKey(e.key); break;
        case SDL_RENDER_DEVICE_RESET:
            renderer_->ClearCaches();
            redraw_ = true;
            break;
        case SDL_RENDER_TARGETS_RESET: redraw_ = true; break;
        default: break;
    }
}

void SdlPresenter::OnWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: case SDL_WINDOWEVENT_RESIZED: UpdateScreenSize(); break;
        case SDL_WINDOWEVENT_EXPOSED: redraw_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED: case SDL_WINDOWEVENT_MAXIMIZED: case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
        default: break;
    }
}

void SdlPresenter::OnFinger(const SDL_TouchFingerEvent& e) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's touch copies of mouse events
    // Finger positions are fractions of the window.
    Vec2 p{e.x * Screen::width(), e.y * Screen::height()};
    if (e.type == SDL_FINGERDOWN && !fingerDown_) {
        fingerDown_ = true;
        finger_ = e.fingerId;
        Input::PointerDown(p);
    } else if (fingerDown_ && e.fingerId == finger_) {
        if (e.type == SDL_FINGERMOTION) {
            Input::PointerMove(p);
        } else if (e.type == SDL_FINGERUP) {
            fingerDown_ = false;
            Input::PointerUp(p);
        }
    }
}

void SdlPresenter::OnKey(const SDL_KeyboardEvent& e) {
    if (e.repeat) return;
    Key k = KeyOf(e.keysym.sym);
    if (k != Key::Other) Input::KeyDown(k);
}

void SdlPresenter::DrawNow() {
    renderer_->Draw(list_, redraw_ ? nullptr : &shown_);
    ++drawn_;
    redraw_ = false;
    std::swap(list_, shown_);
}

void SdlPresenter::Show() {
    if (renderer_->drewWhole() || !renderer_->DrawsPartially()) {
        SDL_RenderPresent(sdl_);
        return;
    }
    // The software renderer draws into the window's own pixels: send only what changed.
    SDL_RenderFlush(sdl_);
    std::vector<SDL_Rect> rects;
    for (const PixelRect& r : renderer_->changed()) rects.push_back({r.x0, r.y0, r.w(), r.h()});
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

bool SdlPresenter::Present() {
    if (minimised_) return false;
    list_.Build();
    if (!redraw_ && !renderer_->NeedsAnotherFrame() && list_ == shown_) return false;
    DrawNow();
    Show();
    return true;
}

int SdlPresenter::LastStep() const { return renderer_ ? renderer_->step() : Presenter::LastStep(); }

void SdlPresenter::WaitForInput(double seconds) {
    if (!waiter_) waiter_ = std::make_unique<InputWaiter>(window_);
    waiter_->Wait(seconds);
}

bool SdlPresenter::SaveScreenshot(const std::string& path, std::string& error) {
    list_.Build();
    DrawNow();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = s && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    if (!ok) error = std::string("cannot read the frame back: ") + SDL_GetError();
    Show();
    if (ok) ok = PngFile::Save(s, path, error);
    if (s) SDL_FreeSurface(s);
    return ok;
}

}  // namespace tt
