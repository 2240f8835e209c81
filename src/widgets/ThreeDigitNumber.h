#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class SpriteRenderer;

// 0..999 on three sprite renderers; leading digits are hidden. Shows 0 when created, so a
// builder's own number must be set after the scene has woken (e.g. in a manager's Start).
class ThreeDigitNumber : public Component {
    TT_COMPONENT(ThreeDigitNumber)
public:
    std::vector<std::string> numberSprites;  // index = digit value
    Ref<SpriteRenderer> onesDigit;
    Ref<SpriteRenderer> tensDigit;
    Ref<SpriteRenderer> hundredsDigit;

    void Awake() override;
    void Describe(JsonWriter& out) const override;

    // A number outside 0..999 is kept in Value but leaves the picture as it was.
    void SetNumber(int num);
    int Value() const { return value; }

private:
    int value = 0;
};

}  // namespace tt
