/*
 * Turns the current world into a flat list of draw commands in design units, back to front: sorted
 * sprites first, then UI elements in the order UISystem gives. Each command carries its own
 * centre, size, scale, angle and colours, so drawing needs no game objects. Commands that are
 * invisible or fall outside the design area are left out. Two lists can be compared to see whether
 * the picture has changed.
 */
#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/ButtonLook.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/UISystem.h"
#include "platform/World.h"

namespace tt {
namespace {
constexpr float kDegrees = 180.f / 3.14159265358979f;
}  // namespace

// How an enclosing button alters the elements under it. The defaults change nothing: a white shade
// multiplies colours by one.
struct DrawList::ElementLook {
    Color shade = Color::White();
    bool grey = false;
    bool pressed = false;
    Vec2 pivot;  // design-space point a pressed button shrinks towards
};

void DrawList::Clear() {
    // Every build starts from nothing, so without a current world the list holds only the screen
    // size and background.
    commands.clear();
    worldCount = 0;
}

void DrawList::Build() {
    Clear();
    screenWidth = Screen::width();
    screenHeight = Screen::height();
    Camera* camera = Camera::main();
    background = camera->backgroundColor;
    if (!World::HasCurrent()) return;
    AddSprites(*camera);
    // Commands before this index are world sprites; those from it onward are UI.
    worldCount = commands.size();
    for (GameObject* go : UISystem::DrawOrder()) AddElement(go);
}

// Commands are gathered in scratch_ while small keys are sorted in their place, so each command is
// moved just once, into its final position.
void DrawList::AddSprites(const Camera& camera) {
    scratch_.clear();
    keys_.clear();
    const float k = camera.DesignUnitsPerWorldUnit();
    for (SpriteRenderer* sr : World::Current().FindObjectsOfType<SpriteRenderer>()) {
        if (sr->sprite.empty()) continue;
        GameObject* go = sr->gameObject();
        Vec3 p = go->position();
        Vec3 s = go->lossyScale();
        DrawCommand c;
        c.kind = DrawKind::Sprite;
        c.center = camera.WorldToDesign(p.xy());
        c.size = sr->LocalSize() * k;
        // Scale is stored without its sign; a negative scale becomes a flip instead.
        c.scale = {std::fabs(s.x), std::fabs(s.y)};
        c.angle = go->rotation();
        // Flip and negative scale cancel out: flipX with a scale of -1 gives false, an unmirrored
        // sprite.
        c.flipX = sr->flipX != (s.x < 0);
        c.flipY = sr->flipY != (s.y < 0);
        c.color = sr->color;
        if (c.color.a <= 0 || !OnScreen(c)) continue;
        // The name is copied only after culling, so sprites off screen cost no string copy.
        c.sprite = sr->sprite;
        keys_.push_back({sr->SortingLayerIndex(), sr->sortingOrder, p.z, static_cast<unsigned>(scratch_.size())});
        scratch_.push_back(std::move(c));
    }
    // Farther (larger z) first within a layer and order, as a camera looking down +z sees it.
    std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        // std::sort is not stable, so the gathering index settles ties; otherwise equal sprites
        // could swap places.
        return a.index < b.index;
    });
    for (const SortKey& key : keys_) commands.push_back(std::move(scratch_[key.index]));
}

// Works out the look from the Button that GetComponentInParent finds, so a label or icon under a
// button changes along with it. A disabled Button component has no effect, and a non-interactable
// one looks greyed even while pressed.
DrawList::ElementLook DrawList::LookOf(GameObject* go) {
    ElementLook look;
    Button* b = go->GetComponentInParent<Button>();
    if (!b || !b->enabled) return look;
    if (!b->interactable) {
        look.shade.a = ButtonLook::kDisabledAlpha;
        look.grey = true;
    } else if (b->IsPressed()) {
        if (auto* rt = b->gameObject()->GetComponent<RectTransform>()) {
            Vec2 size = rt->LocalRect().Size();
            // The rect's local frame starts at its bottom-left, so size times pivot is the pivot
            // point there; ToDesign carries it to design space.
            look.pivot = rt->ToDesign().Apply({size.x * rt->pivot.x, size.y * rt->pivot.y});
            look.pressed = true;
        }
        // Darkening applies even without a RectTransform; only the shrinking needs one.
        look.shade = {ButtonLook::kPressedShade, ButtonLook::kPressedShade, ButtonLook::kPressedShade, 1};
    }
    return look;
}

void DrawList::AddElement(GameObject* go) {
    auto* image = go->GetComponent<Image>();
    auto* text = go->GetComponent<Text>();
    bool drawImage = image && image->enabled && image->color.a > 0;
    bool drawText = text && text->enabled && !text->text.empty() && text->fontSize > 0 && text->color.a > 0;
    if (!drawImage && !drawText) return;
    auto* rt = go->GetComponent<RectTransform>();
    ElementLook look = LookOf(go);
    Affine m = rt->ToDesign();
    // Multiplied on the left, the shrink acts last, in design space, so everything under the
    // button closes in on one shared point.
    if (look.pressed) m = Affine::AboutPivot(look.pivot, 0, {ButtonLook::kPressedScale, ButtonLook::kPressedScale}) * m;
    Vec2 size = rt->LocalRect().Size();
    // Image before text, so that a label on the same object lies over its picture.
    if (drawImage) AddImage(go, m, size, look);
    if (drawText) AddText(go, m, size, look);
}

// Splits the matrix back into centre, scale, angle and flip. The lengths of its two axis vectors
// give the scale, and the direction of the x axis gives the angle.
void DrawList::Place(DrawCommand& c, const Affine& m, Vec2 size) {
    c.center = m.Apply(size * 0.5f);
    c.size = size;
    c.scale = {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
    c.angle = std::atan2(m.b, m.a) * kDegrees;
    // A negative determinant means mirroring, always expressed as a vertical flip. With x scaled
    // by -1 the angle comes out as 180 degrees, and that turn plus flipY equals a horizontal
    // mirror.
    c.flipY = m.a * m.d - m.b * m.c < 0;
}

void DrawList::AddImage(GameObject* go, const Affine& m, Vec2 size, const ElementLook& look) {
    auto* image = go->GetComponent<Image>();
    DrawCommand c;
    Place(c, m, size);
    c.shade = look.shade;
    if (image->sprite.empty()) {
        c.kind = DrawKind::Rect;
        // A plain rectangle can be greyed through its colour, whereas a sprite passes on a flag so
        // that its texture is greyed.
        c.color = look.grey ? ButtonLook::Grey(image->color) : image->color;
        c.cornerRadius = image->cornerRadius;
    } else {
        c.kind = DrawKind::Sprite;
        c.color = image->color;
        c.grey = look.grey;
        if (image->preserveAspect) {
            Vec2 natural = SpriteLibrary::NaturalSize(image->sprite);
            float aspect = natural.x / natural.y;
            // Fits the picture inside the rectangle, still centred. A 200 x 100 sprite has aspect
            // 2, so in a 300 x 100 rectangle it becomes 200 x 100.
            c.size = size.x > size.y * aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
        }
    }
    if (!OnScreen(c)) return;
    c.sprite = image->sprite;
    commands.push_back(std::move(c));
}

void DrawList::AddText(GameObject* go, const Affine& m, Vec2 size, const ElementLook& look) {
    auto* text = go->GetComponent<Text>();
    DrawCommand c;
    c.kind = DrawKind::Text;
    Place(c, m, size);
    c.shade = look.shade;
    c.color = look.grey ? ButtonLook::Grey(text->color) : text->color;
    c.outlineColor = look.grey ? ButtonLook::Grey(text->outlineColor) : text->outlineColor;
    c.outlineWidth = text->outlineWidth;
    c.fontSize = text->fontSize;
    c.alignment = text->alignment;
    c.bold = text->bold;
    // Text may spill out of its rectangle, so keep labels that are merely near the edge.
    if (!OnScreen(c, 2 * text->fontSize * std::max(c.scale.x, c.scale.y))) return;
    c.text = text->text;
    commands.push_back(std::move(c));
}

bool DrawList::OnScreen(const DrawCommand& c, float margin) {
    float r = c.angle * (1 / kDegrees);
    float cs = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
    float w = c.size.x * c.scale.x, h = c.size.y * c.scale.y;
    // Half extents of the upright box around the turned rectangle: 100 x 20 at 90 degrees gives hx
    // 10 and hy 50.
    float hx = (cs * w + sn * h) / 2 + margin, hy = (sn * w + cs * h) / 2 + margin;
    return c.center.x + hx > 0 && c.center.x - hx < Screen::kDesignWidth && c.center.y + hy > 0 &&
           c.center.y - hy < Screen::kDesignHeight;
}

bool DrawList::operator==(const DrawList& o) const {
    return screenWidth == o.screenWidth && screenHeight == o.screenHeight && background == o.background &&
           worldCount == o.worldCount && commands == o.commands;
}

}  // namespace tt
