#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class Image;
class Text;

// Shows a tick or a cross beside a verdict label, so a child who cannot read yet still sees
// which it was. It follows the label's text; placed under the label, it shows and hides with it.
class VerdictMark : public Component {
    TT_COMPONENT(VerdictMark)
public:
    Ref<Text> label;
    Ref<Image> badge;  // the round base
    Ref<Image> icon;   // the tick or cross on it
    std::string correctText = "Correct";
    std::string wrongText = "Wrong";
    std::string correctBadge = "ui/button_round_green", correctIcon = "ui/icon_tick";
    std::string wrongBadge = "ui/button_round_red", wrongIcon = "ui/icon_cross";

    void Update() override;

    // Builds a mark at the label's left edge, sized to the label's height.
    static VerdictMark* AddTo(Text* verdictLabel);
};

}  // namespace tt
