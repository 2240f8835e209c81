/*
 * Sends one idle star off from the start point of the given train; an id without a start point is
 * ignored.
 */
#include "games/trains/CollectStarManagerScript.h"

#include "games/trains/CollectingStarScript.h"
#include "platform/core/GameObject.h"

namespace tt {

void CollectStarManagerScript::CollectStarFromTrainID(int id) {
    if (id < 0 || id >= static_cast<int>(startPoints.size()) || !startPoints[id]) return;
    for (const Ref<CollectingStarScript>& ref : collectingStars) {
        CollectingStarScript* star = ref.get();
        // With all stars in flight the loop ends and none is sent.
        if (!star || star->isCollecting) continue;
        star->CollectFrom(startPoints[id]->position());
        return;
    }
}

}  // namespace tt
