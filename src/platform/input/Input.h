#pragma once
#include <set>
#include <vector>

#include "platform/math/Vec2.h"

namespace tt {

enum class Key { Back, Space, Left, Right, Up, Down, Enter, Other };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin top-left
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The input state of one frame. SDL fills it in a real run, automation in tests. The
// device's back key and Escape are both Key::Back.
class Input {
public:
    // Primary pointer (left mouse button or first touch).
    static bool GetMouseButtonDown(int button = 0) { return button == 0 && s_down; }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && s_up; }
    static bool GetMouseButton(int button = 0) { return button == 0 && s_held; }
    static Vec2 mousePosition() { return s_pointer; }
    static int touchCount() { return static_cast<int>(s_touches.size()); }
    static const Touch& GetTouch(int i) { return s_touches.at(i); }
    static const std::vector<Touch>& touches() { return s_touches; }
    static bool GetKeyDown(Key key) { return s_keys.count(key) > 0; }
    static bool AnyKeyDown() { return !s_keys.empty(); }

    // --- feeding (SDL events or scripts), between frames
    static void BeginFrame();  // clears per-frame edges; touches advance their phase
    static void PointerDown(Vec2 screen);
    static void PointerMove(Vec2 screen);
    static void PointerUp(Vec2 screen);
    static void KeyDown(Key key);
    static void Reset();

private:
    static inline bool s_down = false, s_up = false, s_held = false;
    static inline Vec2 s_pointer;
    static inline std::vector<Touch> s_touches;
    static inline std::set<Key> s_keys;
};

}  // namespace tt
