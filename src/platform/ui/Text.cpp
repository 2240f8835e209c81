/*
 * Gives a label the bounds of the RectTransform beside it, or none without one, and reports its
 * text.
 */
#include "platform/ui/Text.h"

#include "platform/core/GameObject.h"
#include "platform/core/JsonWriter.h"
#include "platform/ui/RectTransform.h"

namespace tt {

std::optional<Rect> Text::Bounds() const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? rt->Bounds() : std::nullopt;
}

void Text::Describe(JsonWriter& out) const { out.Field("text", text); }

}  // namespace tt
