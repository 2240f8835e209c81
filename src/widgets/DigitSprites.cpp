/*
 * Stateless helpers for showing digits as sprites; both renderer helpers accept a null renderer
 * and do nothing.
 */
#include "widgets/DigitSprites.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace tt {

void DigitSprites::Paint(SpriteRenderer* renderer, const std::vector<std::string>& sprites, int digit) {
    // With ten sprites 0 to 9 pass, while -1 and 10 return before the list is indexed.
    if (!renderer || digit < 0 || digit >= static_cast<int>(sprites.size())) return;
    renderer->sprite = sprites[digit];
}

void DigitSprites::Show(SpriteRenderer* renderer, bool shown) {
    if (renderer) renderer->gameObject()->SetActive(shown);
}

std::vector<std::string> DigitSprites::Standard() {
    std::vector<std::string> sprites;
    // Pushed in order, so the index equals the digit, as Paint expects.
    for (int d = 0; d <= 9; ++d) sprites.push_back("ui/digit_" + std::to_string(d));
    return sprites;
}

}  // namespace tt
