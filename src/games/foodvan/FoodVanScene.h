#pragma once

namespace tt {

// The food van activity: a street where the van drives in, and its counter, which the
// camera zooms onto: four dishes with price tags, the cook, the boy with his cupped hands,
// the wallet of coins and notes along the bottom, and the common game-over panel.
class FoodVanScene {
public:
    static constexpr const char* kName = "foodvan";
    static constexpr int kMoneyLayer = 8;
    static void Build();
};

}  // namespace tt
