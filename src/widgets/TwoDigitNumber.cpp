#include "widgets/TwoDigitNumber.h"

#include "platform/core/JsonWriter.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/DigitSprites.h"

namespace tt {

void TwoDigitNumber::Describe(JsonWriter& out) const { out.Field("number", value); }

void TwoDigitNumber::SetNumber(int num) {
    value = num;
    if (num < 0 || num > 99) return;
    DigitSprites::Show(leftDigit.get(), num > 9);
    // Set while hidden too, so a one-digit number leaves the 0 sprite behind.
    DigitSprites::Paint(leftDigit.get(), numberSprites, num / 10);
    DigitSprites::Paint(rightDigit.get(), numberSprites, num % 10);
}

}  // namespace tt
