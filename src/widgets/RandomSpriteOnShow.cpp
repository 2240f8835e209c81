#include "widgets/RandomSpriteOnShow.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"

namespace tt {

void RandomSpriteOnShow::OnEnable() {
    auto* sr = gameObject()->GetComponent<SpriteRenderer>();
    if (!sr || sprites.empty()) return;
    sr->sprite = sprites[Random::Range(0, static_cast<int>(sprites.size()))];
}

}  // namespace tt
