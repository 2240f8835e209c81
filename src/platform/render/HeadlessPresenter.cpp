/*
 * Draws frames on demand into a memory surface that is made on the first request and made again
 * when the screen size has changed. DrawFrame gets the target ready, builds the list and renders
 * it; SaveScreenshot passes the resulting surface on to be written as a PNG.
 */
#include "platform/render/HeadlessPresenter.h"

#include <SDL.h>

#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Screen.h"

namespace tt {

HeadlessPresenter::HeadlessPresenter(int width, int height) { Screen::SetSize(width, height); }

HeadlessPresenter::~HeadlessPresenter() { Release(); }

void HeadlessPresenter::Release() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    sdl_ = nullptr;
    surface_ = nullptr;
}

bool HeadlessPresenter::EnsureTarget(std::string& error) {
    if (surface_ && surface_->w == Screen::width() && surface_->h == Screen::height()) return true;
    // Pointers got earlier from DrawFrame or renderer() end here.
    Release();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::width(), Screen::height(), 32, SDL_PIXELFORMAT_RGBA32);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!sdl_) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        // Frees a surface whose renderer failed, so the next call starts from nothing.
        Release();
        return false;
    }
    renderer_ = std::make_unique<Renderer>(sdl_, surface_->format->format);
    return true;
}

SDL_Surface* HeadlessPresenter::DrawFrame(std::string& error) {
    if (!EnsureTarget(error)) return nullptr;
    list_.Build();
    renderer_->Draw(list_);
    // SDL batches drawing calls, so the surface may lack some until this flush.
    SDL_RenderFlush(sdl_);
    return surface_;
}

bool HeadlessPresenter::SaveScreenshot(const std::string& path, std::string& error) {
    SDL_Surface* s = DrawFrame(error);
    if (!s) return false;
    return PngFile::Save(s, path, error);
}

}  // namespace tt
