#include "widgets/FontFitsHeight.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace tt {

void FontFitsHeight::Fit() {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    auto* text = gameObject()->GetComponent<Text>();
    if (!rt || !text) return;
    float height = rt->LocalRect().Size().y;
    if (height > 0) text->fontSize = height * share;
}

}  // namespace tt
