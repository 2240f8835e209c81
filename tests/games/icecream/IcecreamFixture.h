#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/ShellFixture.h"
#include "games/icecream/IcecreamBuyManager.h"
#include "platform/audio/FakeVoice.h"
#include "platform/audio/Voice.h"
#include "platform/core/GameObject.h"
#include "widgets/CurrencyScript.h"

namespace tt::test {

// The real ice-cream shop, headless, with fresh navigation, sound and voice. The voice says
// the same lines through a stand-in synthesiser, which is quick: the shop readies a line for
// every price and total it may say next.
class IcecreamFixture : public ShellFixture {
protected:
    static constexpr double kGlide = 1.75;  // the camera's glide and a little

    void SetUp() override {
        ShellFixture::SetUp();
        Voice::UseSynthesiser(std::make_shared<FakeVoice>());
    }
    void TearDown() override {
        ShellFixture::TearDown();
        Voice::UseSynthesiser(nullptr);
    }

    IcecreamBuyManager* LoadShop() {
        SceneManager::LoadNow("icecream");
        Frames(1);
        m = world().FindObjectOfType<IcecreamBuyManager>();
        return m;
    }
    // Taps ice cream i and the buy button, and waits until the camera is at the money.
    void ChooseAndGoToMoney(int i) {
        Run("tap Icecream" + std::to_string(i));
        Run("tap BuyButton");
        Wait(kGlide);
        ASSERT_EQ(m->currentScreen, IcecreamBuyManager::CURRENCY_SELECT_SCREEN);
    }
    static std::string PieceName(int value) { return (value >= 10 ? "Note" : "Coin") + std::to_string(value); }
    // A tap where the piece lies on the tray, also when its slot is empty and hidden.
    void TapPiece(int value) {
        const Vec3 at = world().FindAny(PieceName(value))->position();
        Run("tap-world " + std::to_string(at.x) + " " + std::to_string(at.y));
    }
    void TapHand() { Run("tap HandTakeBack"); }

    // Pieces lying in the hand now (those taken back have left it already).
    std::vector<CurrencyScript*> InHand() {
        std::vector<CurrencyScript*> out;
        for (GameObject* child : m->addedCurrencies->Children())
            if (!child->IsDestroyRequested())
                if (auto* c = child->GetComponent<CurrencyScript>()) out.push_back(c);
        return out;
    }
    int ValueInHand() {
        int sum = 0;
        for (CurrencyScript* c : InHand()) sum += c->Value();
        return sum;
    }
    // The round's pieces by value: those left on the tray plus those lying in the hand.
    std::map<int, int> Offered() {
        std::map<int, int> counts;
        for (size_t i = 0; i < m->currencyValues.size(); ++i) counts[m->currencyValues[i]] += m->availableCurrencies[i];
        for (CurrencyScript* c : InHand()) ++counts[c->Value()];
        return counts;
    }

    IcecreamBuyManager* m = nullptr;
};

}  // namespace tt::test
