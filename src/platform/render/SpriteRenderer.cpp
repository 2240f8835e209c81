/*
 * Works out a sprite's size, world box and layer index from its public fields. Bounds takes
 * LocalSize through the object's transform, and ContainsWorldPoint tests against the box that
 * gives. With an empty sprite name there is no box, so no point is inside.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/JsonWriter.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteLibrary.h"

namespace tt {

Vec2 SpriteRenderer::LocalSize() const {
    // One non-zero side is enough to count as set: (2, 0) stays 2 x 0.
    if (size.x != 0 || size.y != 0) return size;
    return sprite.empty() ? Vec2{} : SpriteLibrary::NaturalSize(sprite);
}

std::optional<Rect> SpriteRenderer::Bounds() const {
    if (sprite.empty()) return std::nullopt;
    Affine m = gameObject()->LocalToWorld();
    Vec2 h = LocalSize() * 0.5f;
    Vec2 c[4] = {m.Apply({-h.x, -h.y}), m.Apply({h.x, -h.y}), m.Apply({-h.x, h.y}), m.Apply({h.x, h.y})};
    // The box is upright: an unscaled 2 x 2 sprite turned by 45 degrees gets one about 2.83 wide
    // and high.
    Rect b{c[0], c[0]};
    for (Vec2 p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

bool SpriteRenderer::ContainsWorldPoint(Vec2 world) const {
    auto b = Bounds();
    return b && b->Contains(world);
}

int SpriteRenderer::SortingLayerIndex() const {
    // sortingLayerName is public and can change between calls, so it is compared each time; -1
    // means no lookup yet.
    if (layerIndex_ < 0 || layerName_ != sortingLayerName) {
        layerName_ = sortingLayerName;
        layerIndex_ = SortingLayers::IndexOf(sortingLayerName);
    }
    return layerIndex_;
}

void SpriteRenderer::Describe(JsonWriter& out) const {
    out.Field("sprite", sprite);
    // A colour with no channel below 1 is left out.
    if (color.a < 1 || color.r < 1 || color.g < 1 || color.b < 1) {
        out.Key("color").BeginArray().Value(color.r).Value(color.g).Value(color.b).Value(color.a).EndArray();
    }
    out.Field("sorting", sortingLayerName + ":" + std::to_string(sortingOrder));
}

}  // namespace tt
