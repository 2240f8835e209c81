#pragma once
#include "platform/core/Component.h"

namespace tt {

// For a scene with no manager of its own (a toy to play with): the back key, or a button
// bound to GoBack, returns to the scene it was opened from.
class ReturnToPreviousScene : public Component {
    TT_COMPONENT(ReturnToPreviousScene)
public:
    void Update() override;
    void GoBack();
};

}  // namespace tt
