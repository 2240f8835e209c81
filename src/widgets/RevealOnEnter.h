#pragma once
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class GameObject;

// A trigger area that, the first time something with `otherTag` enters it, shows the
// `reveal` objects, hides the `conceal` ones and calls its actions: a bud that blooms as
// the car goes by.
class RevealOnEnter : public Component {
    TT_COMPONENT(RevealOnEnter)
public:
    std::string otherTag;
    std::vector<Ref<GameObject>> reveal;
    std::vector<Ref<GameObject>> conceal;
    std::vector<Action> onReveal;
    bool revealed = false;

    void OnTriggerEnter2D(GameObject* other) override;
};

}  // namespace tt
