#pragma once
#include "platform/core/Component.h"

namespace tt {

// Root of a UI tree drawn above the world, in design space. Canvases with a higher
// sortingOrder are drawn on top and receive touches first.
class Canvas : public Component {
    TT_COMPONENT(Canvas)
public:
    int sortingOrder = 0;
};

}  // namespace tt
