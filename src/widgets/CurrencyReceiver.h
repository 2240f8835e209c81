#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vec3.h"

namespace tt {

// Whatever a coin or note reports its taps to: the wallet of a shop scene, or a scene that
// counts the money itself. The piece passes its value, its world position and whether it is
// a copy already lying in the hand. A take-back area over a pile in the hand reports to it
// too, saying whether it lies over the coins.
class CurrencyReceiver : public Component {
public:
    virtual void OnCurrencyClicked(int value, Vec3 pos, bool isPlaced) = 0;
    virtual void RemoveLastAddedCurrency(bool /*isCoin*/) {}

protected:
    CurrencyReceiver() = default;
    CurrencyReceiver(const CurrencyReceiver&) = default;
};

}  // namespace tt
