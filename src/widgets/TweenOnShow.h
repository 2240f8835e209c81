#pragma once
#include <string>

#include "platform/core/Component.h"

namespace tt {

// Replays its object's scene tween `id` from the beginning each time the object is shown,
// so a verdict or a badge pops in every time, not only the first.
class TweenOnShow : public Component {
    TT_COMPONENT(TweenOnShow)
public:
    std::string id = "scalein";

    void OnEnable() override;
};

}  // namespace tt
