#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

// One level of the apple jump game: the apples under its container, of which the game
// shows only as many as the level asks for.
class AppleLevelManager : public Component {
    TT_COMPONENT(AppleLevelManager)
public:
    Ref<GameObject> appleContainer;
    int numApples = 0;

    void Awake() override;
    void Start() override;

    void SetActiveApples(int numApplesToCollect);
    void ResetApples();

private:
    void CountApples();
};

}  // namespace tt
