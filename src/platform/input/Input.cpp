/*
 * Turns pointer and key events into per-frame state held in shared statics. Events set the press
 * and release edges, the keys and the touch phases, which stay readable until BeginFrame clears
 * the edges, drops finished touches and makes the rest Stationary. The one touch kept here mirrors
 * the primary pointer.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace tt {

void Input::BeginFrame() {
    s_down = s_up = false;
    s_keys.clear();
    s_touches.erase(std::remove_if(s_touches.begin(), s_touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s_touches.end());
    for (Touch& t : s_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::PointerDown(Vec2 screen) {
    s_down = s_held = true;
    s_pointer = screen;
    s_touches.clear();
    s_touches.push_back({0, screen, {}, TouchPhase::Began});
}

void Input::PointerMove(Vec2 screen) {
    Vec2 delta = screen - s_pointer;
    s_pointer = screen;
    for (Touch& t : s_touches) {
        t.deltaPosition += delta;
        t.position = screen;
        // A touch that began this frame stays Began, so a press and a move within one frame still
        // read as a press.
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    }
}

void Input::PointerUp(Vec2 screen) {
    s_up = true;
    s_held = false;
    // Moves first, so the final delta is counted, because the phase set by the move is then
    // overwritten with Ended.
    PointerMove(screen);
    for (Touch& t : s_touches) t.phase = TouchPhase::Ended;
}

void Input::KeyDown(Key key) { s_keys.insert(key); }

void Input::Reset() {
    s_down = s_up = s_held = false;
    s_pointer = {};
    s_touches.clear();
    s_keys.clear();
}

}  // namespace tt
