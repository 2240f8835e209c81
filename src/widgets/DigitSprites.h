#pragma once
#include <string>
#include <vector>

namespace tt {

class SpriteRenderer;

// Shared steps of the digit displays. A digit the sprite list has no entry for leaves the
// renderer's picture as it was, so a bad number or a short list can never index past it.
class DigitSprites {
public:
    static void Paint(SpriteRenderer* renderer, const std::vector<std::string>& sprites, int digit);
    static void Show(SpriteRenderer* renderer, bool shown);
    // The game's own digit art, ui/digit_0 .. ui/digit_9.
    static std::vector<std::string> Standard();
};

}  // namespace tt
