#include "widgets/ThreeDigitNumber.h"

#include "platform/core/JsonWriter.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/DigitSprites.h"

namespace tt {

void ThreeDigitNumber::Awake() { SetNumber(0); }

void ThreeDigitNumber::Describe(JsonWriter& out) const { out.Field("number", value); }

void ThreeDigitNumber::SetNumber(int num) {
    value = num;
    if (num < 0 || num > 999) return;
    DigitSprites::Show(tensDigit.get(), num > 9);
    DigitSprites::Show(hundredsDigit.get(), num > 99);
    DigitSprites::Paint(onesDigit.get(), numberSprites, num % 10);
    int tens = num > 99 ? num % 100 : num;
    DigitSprites::Paint(tensDigit.get(), numberSprites, tens / 10);
    DigitSprites::Paint(hundredsDigit.get(), numberSprites, num / 100);
}

}  // namespace tt
