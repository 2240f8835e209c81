/*
 * Turns the current world into a flat list of draw commands, world sprites first and UI elements
 * after them. Build resets used_ and writes over last build's commands slot by slot. A slot counts
 * only once used_ is raised, so a command is given up by returning early and the next one takes
 * the same slot. Sprites are first gathered in scratch_ and sorted through keys_, while UI
 * elements go straight into commands in the order they arrive. Leftovers past used_ are cut off at
 * the end of Build.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/ui/Button.h"
#include "platform/render/ButtonLook.h"
#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "platform/core/World.h"

namespace tt {
namespace {
constexpr float kDegrees = 180.f / 3.14159265358979f;

template <class T>
void Keep(T*& slot, T* found) {
    if (!slot) slot = found;
}
}  // namespace

// An element's components, found in one pass: the first of each kind, as GetComponent would.
struct DrawList::Parts {
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;
};

struct DrawList::ElementLook {
    Color shade = Color::White();
    bool grey = false;
    bool pressed = false;
    Vec2 pivot;  // design-space point a pressed button shrinks towards
};

void DrawList::Clear() {
    commands.clear();
    worldCount = 0;
}

void DrawList::Build() {
    used_ = 0;
    worldCount = 0;
    // The keys are raw pointers and the answers depend on parents, so nothing cached may outlive
    // the build that found it.
    buttons_.clear();
    screenWidth = Screen::width();
    screenHeight = Screen::height();
    Camera* camera = Camera::main();
    background = camera->backgroundColor;
    if (World::HasCurrent()) {
        AddSprites(*camera);
        worldCount = used_;
        for (GameObject* go : UISystem::DrawOrder()) AddElement(go);
    }
    commands.resize(used_);
}

// Needs i to be at most list.size(). Callers set just the fields they need, so without the
// blanking a rectangle written where a label was would keep its text. The reference holds until
// the list next grows.
DrawCommand& DrawList::Fresh(std::vector<DrawCommand>& list, size_t i) {
    static const DrawCommand kBlank;
    if (i == list.size()) return list.emplace_back();
    return list[i] = kBlank;  // an empty string copied in keeps the room it had
}

void DrawList::AddSprites(const Camera& camera) {
    size_t n = 0;
    keys_.clear();
    const float k = camera.DesignUnitsPerWorldUnit();
    // typeid rather than a dynamic_cast per component: SpriteRenderer is final.
    for (Component* component : World::Current().FindObjectsOfType<Component>(true)) {
        if (typeid(*component) != typeid(SpriteRenderer)) continue;
        auto* sr = static_cast<SpriteRenderer*>(component);
        if (sr->sprite.empty() || !sr->IsActiveAndEnabled()) continue;
        GameObject* go = sr->gameObject();
        Vec3 p = go->position();
        Vec3 s = go->lossyScale();
        DrawCommand& c = Fresh(scratch_, n);
        c.kind = DrawKind::Sprite;
        c.center = camera.WorldToDesign(p.xy());
        c.size = sr->LocalSize() * k;
        c.scale = {std::fabs(s.x), std::fabs(s.y)};
        c.angle = go->rotation();
        // The scale passed on is a magnitude, so a negative one becomes a flip, and two mirrorings
        // cancel: flipX set with s.x = -2 gives scale 2 and flipX false.
        c.flipX = sr->flipX != (s.x < 0);
        c.flipY = sr->flipY != (s.y < 0);
        c.color = sr->color;
        if (c.color.a <= 0 || !OnScreen(c)) continue;
        c.sprite = sr->sprite;
        keys_.push_back({sr->SortingLayerIndex(), sr->sortingOrder, p.z, static_cast<unsigned>(n++)});
    }
    // Farther (larger z) first within a layer and order, as a camera looking down +z sees it.
    std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        // std::sort does not keep the order of equal elements; the index settles ties, so
        // overlapping sprites cannot swap places between frames.
        return a.index < b.index;
    });
    for (const SortKey& key : keys_) {
        if (used_ == commands.size()) commands.emplace_back();
        commands[used_++] = scratch_[key.index];
    }
}

DrawList::Parts DrawList::PartsOf(const GameObject* go) {
    Parts p;
    for (Component* c : go->GetComponents<Component>()) {
        const std::type_info& type = typeid(*c);
        if (type == typeid(RectTransform)) {
            Keep(p.rect, static_cast<RectTransform*>(c));
        } else if (type == typeid(Image)) {
            Keep(p.image, static_cast<Image*>(c));
        } else if (type == typeid(Text)) {
            Keep(p.text, static_cast<Text*>(c));
        } else if (type == typeid(Button)) {
            Keep(p.button, static_cast<Button*>(c));
        } else {  // some other kind, which may be made from one of these
            Keep(p.image, dynamic_cast<Image*>(c));
            Keep(p.text, dynamic_cast<Text*>(c));
            Keep(p.button, dynamic_cast<Button*>(c));
        }
    }
    return p;
}

// Climbs from go towards the root and stores the answer for each object passed, null included, so
// later elements under the same parent cost one map lookup. The nearest button wins, even a
// disabled one.
Button* DrawList::ButtonAbove(const GameObject* go) {
    if (!go) return nullptr;
    if (auto it = buttons_.find(go); it != buttons_.end()) return it->second;
    Button* b = PartsOf(go).button;
    if (!b) b = ButtonAbove(go->parent());
    buttons_.emplace(go, b);
    return b;
}

DrawList::ElementLook DrawList::LookOf(const GameObject* go, Button* own) {
    ElementLook look;
    Button* b = own ? own : ButtonAbove(go->parent());
    if (!b || !b->enabled) return look;
    if (!b->interactable) {
        look.shade.a = ButtonLook::kDisabledAlpha;
        look.grey = true;
    } else if (b->IsPressed()) {
        if (auto* rt = b->gameObject()->GetComponent<RectTransform>()) {
            Vec2 size = rt->LocalRect().Size();
            // The pivot is a fraction of the size: 200 x 80 with pivot (0.5, 0.5) gives the local
            // point (100, 40). Elements under one button get the same design-space point, so
            // picture and label shrink together.
            look.pivot = rt->ToDesign().Apply({size.x * rt->pivot.x, size.y * rt->pivot.y});
            look.pressed = true;
        }
        look.shade = {ButtonLook::kPressedShade, ButtonLook::kPressedShade, ButtonLook::kPressedShade, 1};
    }
    return look;
}

void DrawList::AddElement(GameObject* go) {
    const Parts parts = PartsOf(go);
    const Image* image = parts.image;
    const Text* text = parts.text;
    bool drawImage = image && image->enabled && image->color.a > 0;
    bool drawText = text && text->enabled && !text->text.empty() && text->fontSize > 0 && text->color.a > 0;
    if (!drawImage && !drawText) return;
    const RectTransform* rt = parts.rect;
    ElementLook look = LookOf(go, parts.button);
    Affine m = rt->ToDesign();
    // The pivot is in design space, so the shrink has to come after the element's own transform
    // and stands on the left.
    if (look.pressed) m = Affine::AboutPivot(look.pivot, 0, {ButtonLook::kPressedScale, ButtonLook::kPressedScale}) * m;
    Vec2 size = rt->LocalRect().Size();
    if (drawImage) AddImage(*image, m, size, look);
    if (drawText) AddText(*text, m, size, look);
}

// Takes the matrix apart: (a, b) is where the x axis goes, (c, d) the y axis. Lengths lose the
// sign, so a negative determinant is what reveals mirroring, and it is stored as flipY. For a =
// -1, d = 1, b = c = 0 the angle is 180 and flipY is true, which together mirror left to right.
void DrawList::Place(DrawCommand& c, const Affine& m, Vec2 size) {
    c.center = m.Apply(size * 0.5f);
    c.size = size;
    c.scale = {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
    c.angle = std::atan2(m.b, m.a) * kDegrees;
    c.flipY = m.a * m.d - m.b * m.c < 0;
}

void DrawList::AddImage(const Image& image, const Affine& m, Vec2 size, const ElementLook& look) {
    DrawCommand& c = Fresh(commands, used_);
    Place(c, m, size);
    c.shade = look.shade;
    if (image.sprite.empty()) {
        c.kind = DrawKind::Rect;
        c.color = look.grey ? ButtonLook::Grey(image.color) : image.color;
        c.cornerRadius = image.cornerRadius;
    } else {
        c.kind = DrawKind::Sprite;
        c.color = image.color;
        c.grey = look.grey;
        if (image.preserveAspect) {
            Vec2 natural = SpriteLibrary::NaturalSize(image.sprite);
            float aspect = natural.x / natural.y;
            // Fits the picture inside the box: 200 x 100 with a 50 x 50 picture gives 100 x 100,
            // with a 400 x 100 one 200 x 50. The centre set by Place stays, so the picture sits in
            // the middle.
            c.size = size.x > size.y * aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
        }
    }
    if (!OnScreen(c)) return;
    c.sprite = image.sprite;
    ++used_;
}

void DrawList::AddText(const Text& text, const Affine& m, Vec2 size, const ElementLook& look) {
    DrawCommand& c = Fresh(commands, used_);
    c.kind = DrawKind::Text;
    Place(c, m, size);
    c.shade = look.shade;
    c.color = look.grey ? ButtonLook::Grey(text.color) : text.color;
    c.outlineColor = look.grey ? ButtonLook::Grey(text.outlineColor) : text.outlineColor;
    c.outlineWidth = text.outlineWidth;
    c.fontSize = text.fontSize;
    c.alignment = text.alignment;
    c.bold = text.bold;
    // Text may spill out of its rectangle, so keep labels that are merely near the edge.
    if (!OnScreen(c, 2 * text.fontSize * std::max(c.scale.x, c.scale.y))) return;
    c.text = text.text;
    ++used_;
}

bool DrawList::OnScreen(const DrawCommand& c, float margin) {
    float r = c.angle * (1 / kDegrees);
    float cs = c.angle == 0 ? 1 : std::fabs(std::cos(r)), sn = c.angle == 0 ? 0 : std::fabs(std::sin(r));
    float w = c.size.x * c.scale.x, h = c.size.y * c.scale.y;
    // Half extents of the upright box around the turned rectangle: 100 x 40 at 90 degrees gives hx
    // = 20 and hy = 50 before the margin.
    float hx = (cs * w + sn * h) / 2 + margin, hy = (sn * w + cs * h) / 2 + margin;
    return c.center.x + hx > 0 && c.center.x - hx < Screen::kDesignWidth && c.center.y + hy > 0 &&
           c.center.y - hy < Screen::kDesignHeight;
}

bool DrawList::operator==(const DrawList& o) const {
    // Commands are in design units, so the screen size has to match too before the pixels can be
    // the same.
    return screenWidth == o.screenWidth && screenHeight == o.screenHeight && background == o.background &&
           worldCount == o.worldCount && commands == o.commands;
}

}  // namespace tt
