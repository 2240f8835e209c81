#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class SpriteRenderer;

// 0..99 on two sprite renderers; the tens digit is hidden below 10.
class TwoDigitNumber : public Component {
    TT_COMPONENT(TwoDigitNumber)
public:
    std::vector<std::string> numberSprites;  // index = digit value
    Ref<SpriteRenderer> leftDigit;           // tens
    Ref<SpriteRenderer> rightDigit;          // ones

    void Describe(JsonWriter& out) const override;

    // A number outside 0..99 is kept in Value but leaves the picture as it was.
    void SetNumber(int num);
    int Value() const { return value; }

private:
    int value = 0;
};

}  // namespace tt
