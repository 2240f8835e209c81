#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ShellFixture.h"
#include "games/foodvan/BoyScript.h"
#include "games/foodvan/FoodCameraManager.h"
#include "games/foodvan/FoodGameManager.h"
#include "games/foodvan/FoodItemManager.h"
#include "games/foodvan/FoodItemScript.h"
#include "games/foodvan/FoodVanScript.h"
#include "platform/anim/Tweens.h"
#include "widgets/ThreeDigitNumber.h"
#include "widgets/CurrencyScript.h"
#include "widgets/WalletManager.h"

namespace tt::test {

// The real food van scene, headless, with fresh navigation and sound state, and the steps a
// child takes: tap the van, pick a dish, confirm it, tap money into the hand.
class FoodVanFixture : public ShellFixture {
protected:
    // Loads the scene; `before` may change the manager before the scene starts.
    FoodGameManager* LoadFoodVan(const std::function<void(FoodGameManager*)>& before = {}) {
        SceneManager::LoadNow("foodvan");
        if (before) before(world().FindObjectOfType<FoodGameManager>());
        Frames(1);
        m = world().FindObjectOfType<FoodGameManager>();
        items = world().FindObjectOfType<FoodItemManager>();
        wallet = world().FindObjectsOfType<WalletManager>(true).front();
        van = world().FindObjectOfType<FoodVanScript>();
        cam = world().FindObjectOfType<FoodCameraManager>();
        boy = world().FindObjectOfType<BoyScript>();
        return m;
    }

    int EffectsOf(const std::string& clip) const {
        int n = 0;
        for (AudioSource* s : Effects()) n += ClipName(s) == clip;
        return n;
    }
    FoodItemScript* Dish(int i) { return items->foodItems[i].get(); }
    int Price(int i) { return Dish(i)->GetPrice(); }

    void ZoomIn() {
        ASSERT_TRUE(WaitUntil([&] { return !van->isMoving; }, 5));
        Run("tap FoodVan");
        ASSERT_TRUE(WaitUntil([&] { return !cam->isZooming && Active("LeftDialog"); }, 2));
    }
    void WaitForDishes() {
        ASSERT_TRUE(WaitUntil([&] { return Dish(3)->isActive && Dish(3)->gameObject()->localScale().x >= 1; }, 4));
    }
    // Picks and confirms a dish, and waits until the wallet is up.
    void ChooseDish(int i) {
        WaitForDishes();
        Run("tap Dish" + std::to_string(i));
        Run("tap SelectButton" + std::to_string(i));
        ASSERT_TRUE(WaitUntil([&] { return !Tweens::IsTweening(items->wallet.get()); }, 3));
    }
    void ReachPaying(int dish = 0) {
        ZoomIn();
        ChooseDish(dish);
    }

    // Pieces, by wallet slot, that make `amount` from what the wallet still offers; empty
    // when it cannot be made.
    std::vector<int> PiecesFor(int amount) {
        const std::vector<int>& values = wallet->CurrencyValues;
        std::vector<int> left = wallet->availableCurrencies;
        std::vector<int> picked;
        std::function<bool(int, int)> search = [&](int slot, int rest) {
            if (rest == 0) return true;
            if (slot < 0) return false;
            for (int n = std::min(left[slot], rest / values[slot]); n >= 0; --n) {
                for (int k = 0; k < n; ++k) picked.push_back(slot);
                if (search(slot - 1, rest - n * values[slot])) return true;
                picked.resize(picked.size() - n);
            }
            return false;
        };
        return search(static_cast<int>(values.size()) - 1, amount) ? picked : std::vector<int>{};
    }
    // Taps the wallet as a child would until the hand holds `amount`.
    void PutInHand(int amount) {
        std::vector<int> slots = PiecesFor(amount);
        ASSERT_FALSE(slots.empty() && amount > 0) << amount << " cannot be paid";
        for (int slot : slots) Run("tap " + wallet->walletCurrencies[slot]->name);
        ASSERT_EQ(wallet->GetAddedCurrency(), amount);
    }
    void Pay(int amount) {
        PutInHand(amount);
        Run("tap ConfirmButton");
    }

    FoodGameManager* m = nullptr;
    FoodItemManager* items = nullptr;
    WalletManager* wallet = nullptr;
    FoodVanScript* van = nullptr;
    FoodCameraManager* cam = nullptr;
    BoyScript* boy = nullptr;
};

}  // namespace tt::test
