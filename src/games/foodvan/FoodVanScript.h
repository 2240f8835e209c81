#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class AudioClip;
class FoodCameraManager;
class GameObject;
class SpriteRenderer;

// The food van: drives in, and once it stands still the first tap on it switches its roof
// lights off and starts the zoom onto its counter. Later taps do nothing.
class FoodVanScript : public Component {
    TT_COMPONENT(FoodVanScript)
public:
    Ref<SpriteRenderer> sprRdr;
    bool isMoving = true;
    Ref<FoodCameraManager> camManager;
    bool isZoomedIn = false;
    Ref<GameObject> vanLight1;
    Ref<GameObject> vanLight2;
    // The engine hums while the van drives in.
    const AudioClip* EngineSFX = nullptr;
    float engineSeconds = 0;

    void Start() override;
    void Update() override;

    // Bound to the end of the van's entry tween.
    void OnVanEnterScreenComplete();
};

}  // namespace tt
