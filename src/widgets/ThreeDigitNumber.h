#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class SpriteRenderer;

// 0..999 on three sprite renderers; leading digits are hidden. Shows 0 when created, so a
// builder's own number must be set after the scene has woken (e.g. in a manager's Start).
// With centerDigits the digits shown move together to the middle of the three places (a
// number on a plate or a board).
class ThreeDigitNumber : public Component {
    TT_COMPONENT(ThreeDigitNumber)
public:
    std::vector<std::string> numberSprites;  // index = digit value
    Ref<SpriteRenderer> onesDigit;
    Ref<SpriteRenderer> tensDigit;
    Ref<SpriteRenderer> hundredsDigit;
    bool centerDigits = false;

    void Awake() override;
    void Describe(JsonWriter& out) const override;

    // A number outside 0..999 is kept in Value but leaves the picture as it was.
    void SetNumber(int num);
    int Value() const { return value; }

private:
    void Centre(int shownDigits);

    int value = 0;
    // Where each digit stands with all three shown, learnt before any first moves.
    bool homesKnown = false;
    float homeX[3] = {0, 0, 0};  // hundreds, tens, ones
};

}  // namespace tt
