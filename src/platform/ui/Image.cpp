/*
 * Takes an image's bounds from the RectTransform on the same object, with none when it is missing,
 * and reports a non-empty sprite name.
 */
#include "platform/ui/Image.h"

#include "platform/core/GameObject.h"
#include "platform/core/JsonWriter.h"
#include "platform/ui/RectTransform.h"

namespace tt {

std::optional<Rect> Image::Bounds() const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? rt->Bounds() : std::nullopt;
}

void Image::Describe(JsonWriter& out) const {
    if (!sprite.empty()) out.Field("sprite", sprite);
}

}  // namespace tt
