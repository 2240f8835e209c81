#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"

namespace tt {

class BoxCollider2D;
class TrainScript;

// One wagon slot of a train (or the drag wagon, which belongs to no train): shows one of the
// wagon looks and, unless its train is moving, hands a tap on its box to its train.
class WagonScript : public Component {
    TT_COMPONENT(WagonScript)
public:
    LayerMask m_DragLayers;
    Ref<BoxCollider2D> boxCollider;
    std::vector<std::string> wagonSprites;
    int wagonID = 0;
    int trainID = 0;
    bool isMoving = false;
    Ref<TrainScript> attachedTrain;
    int wagonSpriteID = 0;

    void Awake() override;
    void Update() override;

    void SetWagonSprite(int id);
    void AttachTrain(TrainScript* trainScript);
    void SetEnableCollider(bool enable);
};

}  // namespace tt
