/*
 * SetNumber stores any value but redraws only for 0 to 99, and shown records what was last drawn.
 * Until a first valid number shown is -1, which ShownText reports as no text.
 */
#include "widgets/TwoDigitNumber.h"

#include "platform/core/GameObject.h"
#include "platform/core/JsonWriter.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/DigitSprites.h"

namespace tt {

void TwoDigitNumber::Describe(JsonWriter& out) const { out.Field("number", value); }

std::optional<std::string> TwoDigitNumber::ShownText() const {
    if (shown < 0) return std::nullopt;
    return std::to_string(shown);
}

void TwoDigitNumber::SetNumber(int num) {
    value = num;
    // After 5 and then 120, Value() gives 120 while ShownText() still gives "5".
    if (num < 0 || num > 99) return;
    shown = num;
    DigitSprites::Show(leftDigit.get(), num > 9);
    if (centerSingleDigit) PlaceOnes(num < 10);
    // Set while hidden too, so a one-digit number leaves the 0 sprite behind.
    DigitSprites::Paint(leftDigit.get(), numberSprites, num / 10);
    DigitSprites::Paint(rightDigit.get(), numberSprites, num % 10);
}

}  // namespace tt

namespace tt {

void TwoDigitNumber::PlaceOnes(bool alone) {
    if (!leftDigit || !rightDigit) return;
    GameObject* ones = rightDigit->gameObject();
    if (!onesHomeKnown) {
        onesHomeX = ones->localPosition().x;
        onesHomeKnown = true;
    }
    Vec3 at = ones->localPosition();
    // With the tens at -1 and the ones' home at 1, a lone digit stands at 0 and goes back to 1
    // from 10 up. Averaging from its current x instead would creep towards the tens on each call.
    at.x = alone ? (onesHomeX + leftDigit->gameObject()->localPosition().x) / 2 : onesHomeX;
    ones->SetLocalPosition(at);
}

}  // namespace tt
