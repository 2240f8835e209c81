/*
 * Keeps the tap counts and the references SandboxScene fills in, for a component that polls input
 * and answers two buttons.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class GameObject;
class Text;

class SandboxController : public Component {
    TT_COMPONENT(SandboxController)
public:
    Ref<Text> counterText;
    Ref<GameObject> star;
    int taps = 0;
    int starTaps = 0;

    void Update() override;
    void OnCountPressed();
    void OnReloadPressed();
};

}  // namespace tt
