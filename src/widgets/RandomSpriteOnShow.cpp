/*
 * On enable, writes a randomly chosen sprite name to the renderer on the same object.
 */
#include "widgets/RandomSpriteOnShow.h"

#include "platform/core/GameObject.h"
#include "platform/system/Random.h"
#include "platform/render/SpriteRenderer.h"

namespace tt {

void RandomSpriteOnShow::OnEnable() {
    auto* sr = gameObject()->GetComponent<SpriteRenderer>();
    if (!sr || sprites.empty()) return;
    // The upper bound is exclusive: four sprites give an index from 0 to 3.
    sr->sprite = sprites[Random::Range(0, static_cast<int>(sprites.size()))];
}

}  // namespace tt
