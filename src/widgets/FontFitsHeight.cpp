/*
 * Recomputes the font size from the current rectangle on each call; it needs both components on
 * the same object.
 */
#include "widgets/FontFitsHeight.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tt {

void FontFitsHeight::Fit() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    auto* text = gameObject()->GetComponent<Text>();
    if (!rt || !text) return;
    float height = rt->LocalRect().Size().y;
    // At a share of 0.6 a height of 50 gives size 30.
    if (height > 0) text->fontSize = height * share;
}

}  // namespace tt
