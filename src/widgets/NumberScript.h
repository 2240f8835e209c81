#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace tt {

// One sprite digit on its object's SpriteRenderer, with a scale-in replay.
class NumberScript : public Component {
    TT_COMPONENT(NumberScript)
public:
    std::vector<std::string> numberSprites;  // index = digit value
    bool showOnStart = false;

    void Start() override;
    void Describe(JsonWriter& out) const override;

    // Keeps any number; only 0..9 change the picture.
    void SetNumber(int num);
    // Replays every "scalein" scene tween in the scene, not only this display's.
    void ShowNumber();
    void HideNumber();
    int Value() const { return value; }

private:
    int value = 0;
};

}  // namespace tt
