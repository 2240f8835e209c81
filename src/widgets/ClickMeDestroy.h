#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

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
