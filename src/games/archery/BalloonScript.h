#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class ArrowGameManager;
class GameObject;

// One balloon of the field: an arrow touching it bursts it, counts the hit and pops up the
// running count of this arrow.
class BalloonScript : public Component {
    TT_COMPONENT(BalloonScript)
public:
    Ref<ArrowGameManager> gameManager;
    Ref<GameObject> NumberTemplate;

    void SetGameManager(ArrowGameManager* manager);
    // Called by the end of the burst animation.
    void RemoveBalloon();
    void OnTriggerEnter2D(GameObject* other) override;

private:
    void Burst();
    void PopUpCount();
};

}  // namespace tt
