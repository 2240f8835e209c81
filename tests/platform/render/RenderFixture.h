/*
 * Gives render tests an engine whose frames land in a memory surface that can be read pixel by
 * pixel. SetUp points the sprite library at a folder for this test and hands the engine a headless
 * presenter. A test then writes SVG sprites, builds a small scene, sets the screen size if it
 * matters, calls Draw and compares single pixels through Near. The sprite root and the screen size
 * outlive a test, so TearDown puts both back.
 */
#pragma once
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/render/HeadlessPresenter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/render/SpriteLibrary.h"

namespace tt::test {

// A headless engine drawing into a memory surface, with small sprites written for the test
// into a temporary asset folder.
class RenderFixture : public EngineFixture {
protected:
    struct Rgba {
        int r = 0, g = 0, b = 0, a = 0;
    };

    void SetUp() override {
        // The base fixture comes first because the engine must exist before it can be given a
        // presenter below.
        EngineFixture::SetUp();
        savedRoot_ = SpriteLibrary::Root();
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        assets_ = std::filesystem::temp_directory_path() /
                  ("tt-render-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(assets_ / "sprites" / "test");
        SpriteLibrary::SetRoot(assets_.string());
        auto p = std::make_unique<HeadlessPresenter>(1280, 720);
        // Taken before the move, which leaves p empty. The engine owns the presenter from then on;
        // this pointer only borrows it.
        presenter = p.get();
        engine->SetPresenter(std::move(p));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        SpriteLibrary::SetRoot(savedRoot_);
        Screen::SetSize(1280, 720);
        // With an error code remove_all does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(assets_, ec);
    }

    // A flat square of one colour, 1 x 1 world units.
    static std::string Solid(const char* color) {
        return std::string("<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"") + color + "\"/>";
    }
    // Left half red, right half blue: shows flips and turns.
    static std::string Halves() {
        return "<rect x=\"0\" y=\"0\" width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
               "<rect x=\"50\" y=\"0\" width=\"50\" height=\"100\" fill=\"#0000ff\"/>";
    }
    void WriteFile(const std::string& relative, const std::string& content) {
        std::ofstream(assets_ / "sprites" / relative, std::ios::binary) << content;
    }
    // The viewBox equals the size, so shapes are given in the file's own pixels: the 100 x 100
    // body from Solid fills the default sprite, and covers only the top-left quarter of a 200 x
    // 200 one.
    void AddSprite(const std::string& name, const std::string& body, int w = 100, int h = 100) {
        WriteFile(name + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
                                     "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) +
                                     " " + std::to_string(h) + "\">" + body + "</svg>");
    }

    Camera* MakeCamera(Color background = Color::Rgb(0x000000)) {
        GameObject* go = world().Create("Main Camera");
        go->tag = "MainCamera";
        auto* cam = go->AddComponent<Camera>();
        cam->backgroundColor = background;
        return cam;
    }
    GameObject* MakeCanvas() {
        GameObject* c = world().Create("Canvas");
        c->AddComponent<Canvas>();
        c->AddComponent<RectTransform>()->Stretch();
        return c;
    }
    // Sizes and offsets are in design units. Anchor {1, 1} with pivot {1, 1} and no offset puts
    // the box in the parent's top-right corner.
    GameObject* UiBox(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
        GameObject* go = world().Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchor(anchor);
        rt->pivot = pivot;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return go;
    }

    SDL_Surface* Draw() {
        std::string error;
        SDL_Surface* s = presenter->DrawFrame(error);
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. A
        // failed draw therefore returns null, which Pixel accepts.
        EXPECT_TRUE(s) << error;
        return s;
    }
    static Rgba Pixel(SDL_Surface* s, int x, int y) {
        Rgba p;
        // Null surfaces and points outside give all zeros, which Near cannot tell from black.
        if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return p;
        // The pitch is in bytes and may include padding, so it is divided by 4 to step in pixels.
        // The surface must have 32 bits per pixel.
        Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
    // The pixel under a design point in the frame just drawn.
    static Rgba DesignPixel(SDL_Surface* s, Vec2 design) {
        Vec2 p = Screen::DesignToScreen(design);
        return Pixel(s, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    Rgba WorldPixel(SDL_Surface* s, Vec2 world) {
        Vec2 p = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return Pixel(s, static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Compares channel by channel and ignores alpha. With the default tolerance, 0xff0000 accepts
    // red from 245 up and green and blue up to 10.
    static bool Near(Rgba p, uint32_t rgb, int tolerance = 10) {
        return std::abs(p.r - int(rgb >> 16 & 0xff)) <= tolerance && std::abs(p.g - int(rgb >> 8 & 0xff)) <= tolerance &&
               std::abs(p.b - int(rgb & 0xff)) <= tolerance;
    }
    static uint32_t Hex(Color c) {
        // Adding 0.5 rounds to the nearest step: 0.5 becomes 128 and 1 becomes 255. Channels must
        // lie in 0..1, as a larger one would spill into its neighbour's bits.
        auto byte = [](float v) { return static_cast<uint32_t>(v * 255 + 0.5f); };
        return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    }
    static std::string Show(Rgba p) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", p.r, p.g, p.b);
        return buf;
    }

    HeadlessPresenter* presenter = nullptr;
    std::filesystem::path assets_;

private:
    std::string savedRoot_;
};

}  // namespace tt::test
