/*
 * Renders text on a scene canvas or straight through a software renderer, then judges it by the
 * lit pixels, the number of label renders and the log. The canvas tests change one Text component
 * at a time, draw a frame and measure it as a box in design units, where y grows upwards. The font
 * tests replace font lists that belong to the whole process, so they apply the product again when
 * they end.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "SoftwareTarget.h"
#include "app/TallyTownProduct.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"

namespace tt::test {
namespace {

class TextRendererTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // Black keeps the backdrop out of Ink, which looks for white letters or a red outline.
        MakeCamera(Color::Rgb(0x000000));
        canvas = MakeCanvas();
    }
    // The box sits in the middle of the canvas and the letters are white, which is the colour Ink
    // looks for by default.
    Text* Label(const std::string& text, Vec2 size, float fontSize = 60) {
        auto* t = UiBox(canvas, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size)->AddComponent<Text>();
        t->text = text;
        t->fontSize = fontSize;
        t->color = Color::White();
        return t;
    }
    // Design-space box around the lit pixels of the frame.
    static Rect Ink(SDL_Surface* s, uint32_t rgb = 0xffffff) {
        // The box starts inside out, so the first matching pixel sets all four sides. If nothing
        // matches, min stays above max, which is how the tests notice an empty frame.
        Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (Near(Pixel(s, x, y), rgb, 60)) {
                    // The half moves from the pixel's corner to its centre. Both ends are updated
                    // on both axes, so the box comes out right whichever way the conversion turns
                    // y.
                    Vec2 d = Screen::ScreenToDesign({x + 0.5f, y + 0.5f});
                    r.min = {std::min(r.min.x, d.x), std::min(r.min.y, d.y)};
                    r.max = {std::max(r.max.x, d.x), std::max(r.max.y, d.y)};
                }
        return r;
    }
    // A running total that the tests compare with absolute numbers, so it has to start from zero
    // in each of them.
    size_t Renders() { return presenter->renderer()->text().renders(); }
    GameObject* canvas = nullptr;
};

TEST_F(TextRendererTest, AlignmentPlacesTheTextInsideItsRectangle) {
    Text* t = Label("Hi", {600, 300});
    // The rectangle spans x 340..940 and y 210..510.
    struct Case {
        TextAlign align;
        const char* what;
        bool left, right, top, bottom;
    };
    const Case cases[] = {
        {TextAlign::UpperLeft, "upper left", true, false, true, false},
        {TextAlign::MiddleCenter, "middle centre", false, false, false, false},
        {TextAlign::LowerRight, "lower right", false, true, false, true},
        {TextAlign::MiddleRight, "middle right", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t->alignment = c.align;
        Rect ink = Ink(Draw());
        ASSERT_LT(ink.min.x, ink.max.x) << "nothing drawn";
        EXPECT_GT(ink.min.x, 340);
        EXPECT_LT(ink.max.x, 940);
        EXPECT_GT(ink.min.y, 210);
        EXPECT_LT(ink.max.y, 510);
        Vec2 mid = ink.Center();
        // Each flag is compared both ways, so a centred text must also stay away from the edges.
        // The limits lie 100 units inside the left and right sides (340 + 100, 940 - 100) and 80
        // inside the top and bottom (510 - 80, 210 + 80).
        EXPECT_EQ(mid.x < 440, c.left);
        EXPECT_EQ(mid.x > 840, c.right);
        EXPECT_EQ(mid.y > 430, c.top);
        EXPECT_EQ(mid.y < 290, c.bottom);
        if (!c.left && !c.right) {
            EXPECT_NEAR(mid.x, 640, 20);
        }
        // The ink of "Hi" has no descender, so its middle need not be the middle of the line; the
        // tolerance is wider here than across.
        if (!c.top && !c.bottom) {
            EXPECT_NEAR(mid.y, 360, 25);
        }
    }
}

TEST_F(TextRendererTest, LinesBreakAtNewlinesAndBetweenWordsToFitTheWidth) {
    Text* t = Label("Hello", {1000, 600}, 50);
    Rect one = Ink(Draw());
    t->text = "Hello\nHello";
    Rect two = Ink(Draw());
    EXPECT_GT(two.Size().y, one.Size().y * 1.8f);
    EXPECT_NEAR(two.Size().x, one.Size().x, 2);

    t->text = "Hello Hello Hello";
    Rect wide = Ink(Draw());
    EXPECT_NEAR(wide.Size().y, one.Size().y, 3) << "fits on one line";
    // One and a half words of width cannot hold two words and a space, so each of the three words
    // must take a line of its own.
    t->gameObject()->GetComponent<RectTransform>()->sizeDelta = {one.Size().x * 1.5f, 600};
    Rect wrapped = Ink(Draw());
    EXPECT_GT(wrapped.Size().y, one.Size().y * 2.5f) << "three lines";
    EXPECT_LE(wrapped.Size().x, one.Size().x * 1.5f);
}

TEST_F(TextRendererTest, OutlineDrawsAroundTheLetters) {
    Text* t = Label("O", {300, 300}, 120);
    t->outlineColor = Color::Rgb(0xff0000);
    t->outlineWidth = 6;
    SDL_Surface* s = Draw();
    Rect fill = Ink(s), outline = Ink(s, 0xff0000);
    ASSERT_LT(outline.min.x, outline.max.x) << "no outline drawn";
    // Blended edge pixels may match neither colour, so only half of the 6 units of outline has to
    // show beyond the fill.
    EXPECT_LT(outline.min.x, fill.min.x - 3);
    EXPECT_GT(outline.max.x, fill.max.x + 3);
}

// A first frame's labels are set on another thread while its sprites are made: each once, and
// just as Get would have made it on its own.
TEST_F(TextRendererTest, LabelsPreparedAlongsideOtherWorkMatchLabelsMadeOneByOne) {
    TextRenderer::Request title{"Tally Town", 52, true, 0xffffff, 0x553388, 4};
    TextRenderer::Request score{"0/25", 40};
    // Four requests should cost two renders: the repeated title is made once and the empty text
    // needs none.
    const std::vector<TextRenderer::Request> requests{title, score, title, {"", 40}};
    SoftwareTarget prepared(400, 120, SDL_PIXELFORMAT_RGBA32), single(400, 120, SDL_PIXELFORMAT_RGBA32);
    bool ran = false;
    prepared.renderer->text().PrepareAlongside(requests, [&] { ran = true; });
    // The flag is read right after the call, so the other work must have finished by the time
    // PrepareAlongside returns.
    EXPECT_TRUE(ran);
    EXPECT_EQ(prepared.renderer->text().renders(), 2u);
    for (const TextRenderer::Request& r : {title, score}) {
        SCOPED_TRACE(r.text);
        TextRenderer::Label a = prepared.renderer->text().Get(r), b = single.renderer->text().Get(r);
        ASSERT_TRUE(a.texture && b.texture);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        SDL_Rect at{0, 0, a.width, a.height};
        // A texture belongs to the renderer that made it, so each label is copied within its own
        // target. Neither target is cleared between labels; the second lands on the first in both,
        // which keeps the pictures comparable.
        SDL_RenderCopy(prepared.sdl, a.texture, nullptr, &at);
        SDL_RenderCopy(single.sdl, b.texture, nullptr, &at);
        EXPECT_EQ(PixelDifference::Of(prepared.Drawn(), single.Drawn()).pixels, 0);
    }
    EXPECT_EQ(prepared.renderer->text().renders(), 2u) << "made once";
}

TEST_F(TextRendererTest, LabelsAreRasterisedOnceUntilTheyChange) {
    Text* t = Label("Score : 4", {600, 100});
    Draw();
    Draw();
    EXPECT_EQ(Renders(), 1u);
    // Position and alpha are not part of what a rendered label depends on, so changing both must
    // leave the count alone. The text, the colour and the font size further down each cost one
    // render.
    t->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {100, 50};
    t->color.a = 0.5f;  // fades are applied when drawing
    Draw();
    EXPECT_EQ(Renders(), 1u);
    t->text = "Score : 5";
    Draw();
    EXPECT_EQ(Renders(), 2u);
    t->color = Color::Rgb(0xffd23f);
    Draw();
    EXPECT_EQ(Renders(), 3u);
    t->fontSize = 30;
    Draw();
    EXPECT_EQ(Renders(), 4u);
}

// Faces are tried one by one: a broken first choice gives way to the next, and with none at all
// the game says so once instead of drawing empty labels in silence.
class FontFallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::StartCapture();
        // The process id keeps test processes that run side by side from sharing, or deleting, one
        // another's file.
        broken = std::filesystem::temp_directory_path() / ("tt-broken-font-" + std::to_string(::getpid()) + ".ttf");
        // The file exists and begins with an OpenType tag, so it fails when it is parsed and not
        // because it is missing. The temporary stream closes at the end of the statement, which
        // puts the bytes on disk before a test opens them.
        std::ofstream(broken, std::ios::binary) << "OTTO this is not a font";
    }
    void TearDown() override {
        TallyTownProduct().Apply();
        std::filesystem::remove(broken);
        Log::StopCapture();
        Log::SetQuiet(false);
    }
    // Each call builds a new renderer, so a label made under an earlier font list cannot answer
    // for the current one. Only the null check leaves the function, because the texture goes with
    // the target.
    static bool Draws(bool bold) {
        SoftwareTarget target(64, 64, SDL_PIXELFORMAT_ARGB8888);
        TextRenderer::Request r;
        r.text = "7";
        r.pixelSize = 40;
        r.bold = bold;
        return target.renderer->text().Get(r).texture != nullptr;
    }
    static int Lines(const std::string& piece) {
        int n = 0;
        for (const std::string& l : Log::Captured()) n += l.find(piece) != std::string::npos;
        return n;
    }
    std::filesystem::path broken;
    // The fallback test needs both of these files on the machine, since it expects them to draw.
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const std::string dejavuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

TEST_F(FontFallbackTest, ABrokenFaceGivesWayToTheNextForEachStyle) {
    TextRenderer::SetFontFiles({{"/no/such/font.ttf", broken.string(), dejavu}, {broken.string(), dejavuBold}});
    EXPECT_TRUE(Draws(false));
    EXPECT_TRUE(Draws(true));
    // The broken file stands in both the regular and the bold list, so it is reported at least
    // once for each style.
    EXPECT_GE(Lines("cannot open the font " + broken.string()), 2);
    EXPECT_EQ(Lines("no font could be opened"), 0);
    // No bold face at all: the regular one drawn bold.
    TextRenderer::SetFontFiles({{dejavu}, {broken.string()}});
    EXPECT_TRUE(Draws(true));
}

TEST_F(FontFallbackTest, WithoutAnyFaceTheGameSaysSoOnce) {
    TextRenderer::SetFontFiles({{"/no/such/font.ttf", broken.string()}, {broken.string()}});
    EXPECT_FALSE(Draws(false));
    EXPECT_FALSE(Draws(true));
    EXPECT_FALSE(Draws(true));  // another renderer of the same process
    // Three failed draws through three renderers must share one line, so the note that it was said
    // has to outlive a renderer.
    EXPECT_EQ(Lines("error: text: no font could be opened (tried /no/such/font.ttf, " + broken.string() + ")"), 1);
}

}  // namespace
}  // namespace tt::test
