#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace tt {

// Picks one of its sprites for the object's SpriteRenderer each time the object is shown,
// so one particle template can come out as a mix of looks (confetti pieces, stars and
// sparkles).
class RandomSpriteOnShow : public Component {
    TT_COMPONENT(RandomSpriteOnShow)
public:
    std::vector<std::string> sprites;

    void OnEnable() override;
};

}  // namespace tt
