#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class CollectingStarScript;
class GameObject;

// The pool of flying stars: a right train sends the first idle star from its start point.
class CollectStarManagerScript : public Component {
    TT_COMPONENT(CollectStarManagerScript)
public:
    std::vector<Ref<CollectingStarScript>> collectingStars;
    std::vector<Ref<GameObject>> startPoints;  // by train id

    void CollectStarFromTrainID(int id);
};

}  // namespace tt
