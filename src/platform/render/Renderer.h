#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/DirtyRegions.h"
#include "platform/render/PixelRect.h"
#include "platform/render/RenderItem.h"
#include "platform/render/ReshapeCache.h"
#include "platform/render/ShapeCache.h"
#include "platform/render/TargetPool.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tt {

class DrawList;
struct DrawCommand;

// Draws a frame's draw list onto an SDL renderer: the letterbox, the design area in the
// camera's colour, then every command, kept inside the design area. Owns the sprite, text and
// shape textures made for that renderer.
//
// On SDL's software renderer a frame can be drawn over the one before it: only the regions
// where the two lists differ are drawn again (see DirtyRegions). Each region is drawn into a
// target of exactly its size and copied in: SDL samples a scaled blit differently when a clip
// rectangle cuts it, but not when the edge of the target does. Positions there are whole pixels
// as SDL would round them, so a region comes out exactly as the same pixels of a whole frame.
// Turned, flipped or scaled sprites are kept reshaped there (see ReshapeCache). A GPU renderer
// draws every frame whole: there a frame costs the CPU a few dozen draw calls, and drawing over
// a kept target saved little even on a software OpenGL, where presenting the window dominates.
class Renderer {
public:
    static constexpr size_t kSoftwareTextureBudget = size_t{40} << 20;
    static constexpr size_t kSoftwareCopyBudget = size_t{12} << 20;  // exact-size copies, within the above
    static constexpr Color kLetterbox = Color::Rgb(0xcfeaf7);

    // `outputFormat` is the SDL pixel format of the pixels it draws on (a window's), when known.
    explicit Renderer(SDL_Renderer* renderer, uint32_t outputFormat = 0);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the frame; does not present. `shown` is the list this renderer drew last, when that
    // picture is still on the target: then only what changed is drawn again, where possible.
    void Draw(const DrawList& list, const DrawList* shown = nullptr);
    // What the last Draw changed, in target pixels: the whole target, some regions, or nothing.
    const std::vector<PixelRect>& changed() const { return changed_; }
    bool drewWhole() const { return drewWhole_; }
    // How far anything moved since the frame drawn over (see DirtyRegions::step); far for a
    // frame drawn whole.
    int step() const { return step_; }
    bool DrawsPartially() const { return software_; }

    // A window draws sprites it holds at another size while the right size is being made;
    // screenshots wait for every sprite at its size (see TextureCache).
    void SetLazyRasterising(bool lazy) { textures_.SetLazy(lazy); }
    // True when a stand-in was drawn, so the next frame should be drawn even if unchanged.
    bool NeedsAnotherFrame() const { return standIns_; }
    void ClearCaches();

    TextureCache& textures() { return textures_; }
    TextRenderer& text() { return text_; }

    // Scales rounded up to steps of an eighth of an octave, so a label that grows and
    // shrinks is rasterised at a few sizes only.
    static float QuantisedScale(float scale);

private:
    struct Place {
        Vec2 center;  // design units
        Vec2 pixels;  // on-screen size
    };
    void BeginFrame();
    void Resolve(const DrawList& list);
    void FetchSprites(const DrawList& list);
    RenderItem SpriteItem(const DrawCommand& c, TextureCache::Found& found);
    RenderItem RectItem(const DrawCommand& c);
    RenderItem LabelItem(const DrawCommand& c);
    TextRenderer::Request LabelRequest(const DrawCommand& c) const;
    RenderItem Copy(SDL_Texture* t, const Place& p, const DrawCommand& c, Color mod) const;
    RenderItem Fill(const Place& p, float angle, Color color) const;

    PixelRect Area() const;  // the design area in target pixels
    PixelRect Output() const;
    bool CanDrawOver(const DrawList& list, const DrawList* shown) const;
    bool PlanRegions();
    bool ShareAReshaped(const PixelRect& a, const PixelRect& b) const;
    void DrawWhole(Color background);
    void DrawRegions(Color background);
    bool DrawRegion(const PixelRect& r, Color background);
    void Paint(const PixelRect& r, Color background, int ox, int oy);
    void Emit(const RenderItem& item, int ox, int oy) const;

    Vec2 Pixels(const DrawCommand& c) const;
    Vec2 ToPixels(Vec2 design) const;

    SDL_Renderer* r_;
    bool software_ = false;
    TextureCache textures_;
    TextRenderer text_;
    ShapeCache shapes_;
    ReshapeCache reshapes_;
    TargetPool targets_;
    DirtyRegions dirty_;
    float ppd_ = 1;
    Vec2 origin_;
    std::vector<TextureCache::Found> found_;
    std::vector<TextureCache::Request> misses_;
    std::vector<TextRenderer::Request> labels_;
    std::vector<RenderItem> items_;
    std::vector<DirtyRegions::Footprint> footprints_, shownFootprints_;
    std::vector<PixelRect> regions_, changed_;
    bool drewWhole_ = false;
    int step_ = DirtyRegions::kFar;
    bool standIns_ = false;
};

}  // namespace tt
