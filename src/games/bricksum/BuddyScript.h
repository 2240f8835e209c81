#pragma once
#include <string>

#include "platform/core/Component.h"

namespace tt {

// The block buddy beside the field: cheers with the child at a correct sum and scratches
// its head at a wrong one. Its jump is the object's "jump" scene tween.
class BuddyScript : public Component {
    TT_COMPONENT(BuddyScript)
public:
    std::string idleSprite;
    std::string cheerSprite;
    std::string thinkSprite;

    void Idle();
    void Cheer();
    void Think();

private:
    void Show(const std::string& sprite);
};

}  // namespace tt
