#pragma once

namespace tt {

// The ice-cream shop: two screens side by side that the camera glides between. The shop's
// counter with four ice creams and their price tags; and the money screen with the seller,
// a tray of coins and a note, the child's hand that the money flies into, the seller's
// speech bubble, the buy button and the verdicts.
class IcecreamScene {
public:
    static constexpr const char* kName = "icecream";
    static constexpr int kTapLayer = 10;
    static void Build();
};

}  // namespace tt
