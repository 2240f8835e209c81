/*
 * Takes an image's bounds from its RectTransform, or none without one, and writes the sprite name
 * only when set.
 */
#include "platform/Image.h"

#include "platform/GameObject.h"
#include "platform/JsonWriter.h"
#include "platform/RectTransform.h"

namespace tt {

std::optional<Rect> Image::Bounds() const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? rt->Bounds() : std::nullopt;
}

void Image::Describe(JsonWriter& out) const {
    if (!sprite.empty()) out.Field("sprite", sprite);
}

}  // namespace tt
