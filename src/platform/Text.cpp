/*
 * A label takes its bounds from the RectTransform on its own object, and without one it has none.
 */
#include "platform/Text.h"

#include "platform/GameObject.h"
#include "platform/JsonWriter.h"
#include "platform/RectTransform.h"

namespace tt {

std::optional<Rect> Text::Bounds() const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? rt->Bounds() : std::nullopt;
}

void Text::Describe(JsonWriter& out) const { out.Field("text", text); }

}  // namespace tt
