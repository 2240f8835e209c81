/*
 * Turns linear progress into eased progress with closed-form curves, and gives each ease a fixed
 * text name. Tween::ApplyAt blends its two end values by the result, so 0 stands for the start
 * value and 1 for the end, and the back and elastic curves pass outside that range on purpose.
 * Nothing here keeps state, so a tween can jump to a given progress in one call.
 */
#include "platform/anim/Easing.h"

#include <algorithm>
#include <cmath>

namespace tt {
namespace {
constexpr float kPi = 3.14159265358979f;
// Sets how far the back eases overshoot: OutBack peaks at about 1.10 near t = 0.58, roughly 10%
// past the target.
constexpr float kBack = 1.70158f;

float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}
}  // namespace

float Easing::Apply(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const float c2 = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        }
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: {
            // The formula at t = 1 gives about 1.0005, so the ends are returned exactly to stop a
            // finished tween resting off its target.
            if (t == 0 || t == 1) return t;
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
        }
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        case Ease::InCubic: return t * t * t;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        // Ends at 0, so a finished punch rests on the start value. The peak is only about 0.58, so
        // the target value itself is not reached.
        case Ease::Punch: return std::sin(t * kPi) * (1 - t);
        // The cosine runs one full period in the first third: 0 at the start, 1 at t = 1/6 and 0
        // again at t = 1/3, which joins the rest without a jump.
        case Ease::Breathe: return t < 1 / 3.f ? (1 - std::cos(6 * kPi * t)) / 2 : 0;
    }
    return t;
}

const char* Easing::Name(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "linear";
        case Ease::OutQuad: return "out-quad";
        case Ease::InQuad: return "in-quad";
        case Ease::InOutQuad: return "in-out-quad";
        case Ease::InBack: return "in-back";
        case Ease::OutBack: return "out-back";
        case Ease::InOutBack: return "in-out-back";
        case Ease::InOutSine: return "in-out-sine";
        case Ease::OutSine: return "out-sine";
        case Ease::InSine: return "in-sine";
        case Ease::OutBounce: return "out-bounce";
        case Ease::OutElastic: return "out-elastic";
        case Ease::OutCubic: return "out-cubic";
        case Ease::InCubic: return "in-cubic";
        case Ease::InOutCubic: return "in-out-cubic";
        case Ease::Punch: return "punch";
        case Ease::Breathe: return "breathe";
    }
    return "?";
}

}  // namespace tt
