#pragma once
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Component.h"

namespace tt {

// A UI button on an element with a RectTransform. Press and release fire on the pointer's
// edges over it; click fires when the pointer is released over the button it pressed.
// A non-interactable button looks dimmed and ignores touches.
class Button : public Component {
    TT_COMPONENT(Button)
public:
    bool interactable = true;
    std::vector<Action> onClick;
    std::vector<Action> onPress;
    std::vector<Action> onRelease;

    bool IsPressed() const { return pressed_; }
    void Describe(JsonWriter& out) const override;
    std::optional<Rect> Bounds() const override;

    // Called by the UI pass.
    void Press();
    void Release(bool over);

private:
    bool pressed_ = false;
};

}  // namespace tt
