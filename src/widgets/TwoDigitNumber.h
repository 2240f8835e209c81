#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class SpriteRenderer;

// 0..99 on two sprite renderers; the tens digit is hidden below 10. With centerSingleDigit
// a lone ones digit moves to the middle of the two places (a number on a brick or a board).
class TwoDigitNumber : public Component {
    TT_COMPONENT(TwoDigitNumber)
public:
    std::vector<std::string> numberSprites;  // index = digit value
    Ref<SpriteRenderer> leftDigit;           // tens
    Ref<SpriteRenderer> rightDigit;          // ones
    bool centerSingleDigit = false;

    void Describe(JsonWriter& out) const override;
    // The number shown, for `expect text`; none while the picture is left as it was.
    std::optional<std::string> ShownText() const override;

    // A number outside 0..99 is kept in Value but leaves the picture as it was.
    void SetNumber(int num);
    int Value() const { return value; }

private:
    void PlaceOnes(bool alone);

    int value = 0;
    int shown = -1;
    // Where the ones digit stands beside the tens, learnt before it first moves.
    bool onesHomeKnown = false;
    float onesHomeX = 0;
};

}  // namespace tt
