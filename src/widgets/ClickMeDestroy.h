#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class SpriteRenderer;

// Removes its object when a press lands inside its sprite's bounds.
class ClickMeDestroy : public Component {
    TT_COMPONENT(ClickMeDestroy)
public:
    void Start() override;
    void Update() override;

private:
    Ref<SpriteRenderer> sprRdr;
};

}  // namespace tt
