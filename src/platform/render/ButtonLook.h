#pragma once
#include "platform/math/Color.h"

struct SDL_Surface;

namespace tt {

// How buttons show their state: pressed ones darker and a little smaller, ones that are
// not interactable faded and greyed.
class ButtonLook {
public:
    static constexpr float kPressedShade = 0.8f;
    static constexpr float kPressedScale = 0.95f;
    static constexpr float kDisabledAlpha = 0.5f;
    static constexpr float kDisabledGrey = 0.75f;  // how far colours move towards grey

    static Color Grey(Color c);
    // The same greying applied to every pixel of a 32-bit surface.
    static void GreySurface(SDL_Surface* surface);
};

}  // namespace tt
