#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class ArrowGameManager;
class GameObject;

// The quiver: shows the spare arrows and flies each new arrow onto the bow.
class ArrowHolderScript : public Component {
    TT_COMPONENT(ArrowHolderScript)
public:
    Ref<GameObject> ArrowTemplate;
    Ref<GameObject> ArrowStartPosReference;
    Ref<GameObject> ArrowEndPosReference;
    Ref<GameObject> ReloadText;
    Ref<GameObject> ReloadButton;
    std::vector<Ref<GameObject>> ReloadArrows;
    Ref<ArrowGameManager> manager;
    Ref<GameObject> newArrow;

    void Start() override;

    void EnableInput();
    void ReloadArrow();
    void SetNumArrowsLeft();
    void CreateAndTweenArrow();
    void OnArrowTweenCompleted();
};

}  // namespace tt
