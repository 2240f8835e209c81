#pragma once
#include <string>

namespace tt {

enum class Ease {
    Linear,
    OutQuad,  // the default
    InQuad,
    InOutQuad,
    InBack,
    OutBack,
    InOutSine,
    OutSine,
    InSine,
    OutBounce,
    OutElastic,
    InOutBack,
    OutCubic,
    InCubic,
    InOutCubic,
    Punch,  // out and back to the start: a one-shot shake or bump
    Breathe,  // a smooth swell out and back in the first third, then rest: a looping "tap me"
};

class Easing {
public:
    static float Apply(Ease ease, float t);  // t in [0, 1]
    static const char* Name(Ease ease);
};

}  // namespace tt
