#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transient.h"

namespace tt {

class Button;
class RectTransform;

// A tall board of content scrolled inside this object's rectangle: drag or swipe it up and
// down (it coasts after a swipe), use the arrow keys, or the up and down buttons. Rows far
// outside the view are switched off, so a long board costs no more than a screenful.
class GalleryBoard : public Component {
    TT_COMPONENT(GalleryBoard)
public:
    Ref<RectTransform> content;  // anchored to the board's top; its height is the board's length
    Ref<Button> upButton, downButton;
    float pageStep = 480;  // design units per button press or key

    void Update() override;
    void ScrollUp();
    void ScrollDown();
    float Scroll() const;
    float MaxScroll() const;

private:
    void ScrollBy(float delta);
    void Drag();
    void Coast();
    void SetScroll(float y);
    void RefreshButtons();
    void ShowOnlyNearby();

    Transient<bool> dragging_;
    Transient<float> lastY_;
    Transient<float> velocity_;
    Transient<float> target_;  // where the running scroll tween ends
};

}  // namespace tt
