#include "widgets/DigitSprites.h"

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace tt {

void DigitSprites::Paint(SpriteRenderer* renderer, const std::vector<std::string>& sprites, int digit) {
    if (!renderer || digit < 0 || digit >= static_cast<int>(sprites.size())) return;
    renderer->sprite = sprites[digit];
}

void DigitSprites::Show(SpriteRenderer* renderer, bool shown) {
    if (renderer) renderer->gameObject()->SetActive(shown);
}

}  // namespace tt
