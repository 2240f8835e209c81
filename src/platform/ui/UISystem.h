#pragma once
#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

namespace tt {

class Button;
class GameObject;

// Walks the UI canvases in drawing order and turns the primary pointer into button presses,
// releases and clicks. The topmost touchable element under the pointer takes the touch; a
// button that is not interactable swallows it.
class UISystem {
public:
    // Active UI objects in drawing order (back to front).
    static std::vector<GameObject*> DrawOrder();
    // The topmost element that takes touches at a design point, or null.
    static GameObject* HitTest(Vec2 design);
    static bool PointerOverUI();
    static void ProcessPointer();  // the frame's UI pass, after input is read
    static void Reset();

private:
    static bool TakesTouches(const GameObject* go);
    static inline Ref<Button> s_pressed;
};

}  // namespace tt
