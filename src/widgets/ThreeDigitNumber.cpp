/*
 * SetNumber splits the value into digits, hides leading places, paints the sprites and, if asked,
 * has Centre slide the row. Centre works from positions recorded the first time it finds all three
 * digits, so repeated calls do not add up.
 */
#include "widgets/ThreeDigitNumber.h"

#include "platform/core/GameObject.h"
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
    // For 507 this leaves 7, and 7 / 10 paints a 0 in the tens; without it 50 would be used as a
    // digit.
    int tens = num > 99 ? num % 100 : num;
    DigitSprites::Paint(tensDigit.get(), numberSprites, tens / 10);
    DigitSprites::Paint(hundredsDigit.get(), numberSprites, num / 100);
    if (centerDigits) Centre(num > 99 ? 3 : num > 9 ? 2 : 1);
}

void ThreeDigitNumber::Centre(int shownDigits) {
    SpriteRenderer* digits[3] = {hundredsDigit.get(), tensDigit.get(), onesDigit.get()};
    for (SpriteRenderer* d : digits)
        if (!d) return;
    if (!homesKnown) {
        for (int i = 0; i < 3; ++i) homeX[i] = digits[i]->gameObject()->localPosition().x;
        homesKnown = true;
    }
    // Shift by the gap between the middle of all places and the middle of the shown ones.
    float shownMiddle = 0;
    // The shown places are the rightmost ones. With homes at -1, 0 and 1 and two digits shown,
    // their middle is 0.5 and the shift -0.5, so tens and ones land at -0.5 and 0.5.
    for (int i = 3 - shownDigits; i < 3; ++i) shownMiddle += homeX[i] / static_cast<float>(shownDigits);
    const float shift = (homeX[0] + homeX[2]) / 2 - shownMiddle;
    // The hidden digits move too, which keeps the spacing of the row.
    for (int i = 0; i < 3; ++i) {
        Vec3 at = digits[i]->gameObject()->localPosition();
        at.x = homeX[i] + shift;
        digits[i]->gameObject()->SetLocalPosition(at);
    }
}

}  // namespace tt
