/*
 * Builds a small wallet scene and gives tests the means to tap it and read the result. SetUp has
 * the scene manager run Build, lets one frame pass and then looks up the WalletManager, so a
 * derived fixture must call it before using wallet. TapSlot and TapPile send taps to the places
 * where Build puts pieces and areas; InSpot, ValueInHand and Shown read the outcome. The tap
 * helpers repeat positions from Build, so both must be changed together.
 */
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "audio/SoundManager.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/DigitSprites.h"
#include "widgets/ThreeDigitNumber.h"
#include "widgets/CurrencyScript.h"
#include "widgets/RemoveCurrencyClickArea.h"
#include "widgets/WalletManager.h"

namespace tt::test {

// A bare wallet, not tied to any game: seven pieces along the bottom, a coin spot and a note
// spot with their take-back areas, a total display and a confirm button.
class WalletFixture : public EngineFixture {
protected:
    // Pieces and take-back areas sit on this layer and also use it as their drag mask; the two
    // settings must match for taps to find them.
    static constexpr int kLayer = 9;
    // The order is that of the slots from left to right, and of the lists handed to the manager.
    static constexpr std::array<int, 7> kValues{1, 2, 5, 10, 20, 50, 100};

    void SetUp() override {
        EngineFixture::SetUp();
        SoundManager::ResetForTests();
        // Build is static and takes nothing from the fixture, so the scene can be loaded without a
        // captured pointer.
        SceneManager::Register("wallettest", [] { Build(); });
        SceneManager::LoadNow("wallettest");
        Frames(1);
        wallet = world().FindObjectOfType<WalletManager>();
        ASSERT_NE(wallet, nullptr);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        SoundManager::ResetForTests();
    }

    static std::string PieceName(int value) {
        return (WalletManager::IsCoin(value) ? "Coin" : "Note") + std::to_string(value);
    }
    // Slots are 2.2 apart and centred on x = 0: slot 0 is at -6.6 and slot 6 at 6.6.
    static float SlotX(int slot) { return -6.6f + slot * 2.2f; }

    static void Build() {
        World& w = World::Current();
        GameObject* cam = w.Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        GameObject* walletObj = w.Create("Wallet");
        // Pieces have a local y of 0 below this object, which puts them at the world height of -3
        // that TapSlot uses.
        walletObj->SetLocalPosition({0, -3, 0});
        auto* m = walletObj->AddComponent<WalletManager>();
        for (int slot = 0; slot < 7; ++slot) {
            const int v = kValues[slot];
            GameObject* piece = w.Create(PieceName(v), walletObj);
            piece->SetLocalPosition({SlotX(slot), 0, 0});
            piece->layer = kLayer;
            // Coins share one picture and notes another, so the picture does not tell the value;
            // the script's value does.
            piece->AddComponent<SpriteRenderer>()->sprite =
                WalletManager::IsCoin(v) ? "foodvan/coin_1" : "foodvan/note_10";
            if (WalletManager::IsCoin(v))
                piece->AddComponent<CircleCollider2D>()->radius = 0.45f;
            else
                piece->AddComponent<BoxCollider2D>()->size = {1.4f, 0.8f};
            auto* script = piece->AddComponent<CurrencyScript>();
            script->value = v;
            script->m_DragLayers = LayerMask::Layer(kLayer);
            script->manager = m;
            // The two lists are filled together, so the same index means the same slot in both.
            m->walletCurrencies.emplace_back(piece);
            m->CurrencyValues.push_back(v);
        }
        GameObject* coins = w.Create("Coins");
        coins->SetLocalPosition({-2, 2, 0});
        GameObject* notes = w.Create("Notes");
        notes->SetLocalPosition({2, 2, 0});
        m->addedCoinsContainer = coins;
        m->addedCurrencyContainer = notes;
        // Each area lies exactly over its spot, so a tap on the pile reaches it; isCoin tells the
        // manager's two piles apart.
        auto area = [&](const char* name, Vec3 at, bool isCoin) {
            GameObject* go = w.Create(name);
            go->SetLocalPosition(at);
            go->layer = kLayer;
            go->AddComponent<BoxCollider2D>()->size = {1.2f, 1.2f};
            auto* a = go->AddComponent<RemoveCurrencyClickArea>();
            a->m_DragLayers = LayerMask::Layer(kLayer);
            a->isEnabled = true;
            a->isCoin = isCoin;
            a->manager = m;
        };
        area("CoinArea", {-2, 2, 0}, true);
        area("NoteArea", {2, 2, 0}, false);
        GameObject* total = w.Create("Total");
        total->SetLocalPosition({0, 4, 0});
        auto* display = total->AddComponent<ThreeDigitNumber>();
        display->numberSprites = DigitSprites::Standard();
        const char* names[] = {"H", "T", "O"};
        std::array<SpriteRenderer*, 3> digits{};
        for (int i = 0; i < 3; ++i) {
            GameObject* d = w.Create(names[i], total);
            // Places the digits at -0.5, 0 and 0.5, hundreds on the left.
            d->SetLocalPosition({(i - 1) * 0.5f, 0, 0});
            digits[i] = d->AddComponent<SpriteRenderer>();
        }
        display->hundredsDigit = digits[0];
        display->tensDigit = digits[1];
        display->onesDigit = digits[2];
        m->priceDisplay = display;
        GameObject* confirm = w.Create("Confirm");
        confirm->SetLocalPosition({5, 2, 0});
        m->confirmButton = confirm;
    }

    // The counts by value, for SetCurrencyCount in slot order.
    static std::vector<int> Counts(std::map<int, int> byValue) {
        std::vector<int> c;
        // Values missing from the map count as 0, because the lookup inserts them into this local
        // copy: {{5, 2}} gives 0, 0, 2, 0, 0, 0, 0.
        for (int v : kValues) c.push_back(byValue[v]);
        return c;
    }
    // The value must be one of kValues, since the search stops only on a match. For 5 it finds
    // slot 2, so the tap goes to x = -2.2.
    void TapSlot(int value) {
        int slot = 0;
        while (kValues[slot] != value) ++slot;
        Run("tap-world " + std::to_string(SlotX(slot)) + " -3");
    }
    void TapPile(bool coins) { Run(coins ? "tap-world -2 2" : "tap-world 2 2"); }

    // Pieces lying in a spot now (those taken back have left it already).
    std::vector<CurrencyScript*> InSpot(bool coins) {
        std::vector<CurrencyScript*> out;
        GameObject* spot = (coins ? wallet->addedCoinsContainer : wallet->addedCurrencyContainer).get();
        for (GameObject* child : spot->Children())
            if (!child->IsDestroyRequested())
                if (auto* c = child->GetComponent<CurrencyScript>()) out.push_back(c);
        return out;
    }
    // Adds up the pieces themselves, independently of the display, so a test can hold this sum
    // against Shown().
    int ValueInHand() {
        int sum = 0;
        for (bool coins : {true, false})
            for (CurrencyScript* c : InSpot(coins)) sum += c->Value();
        return sum;
    }
    int Shown() { return wallet->priceDisplay->Value(); }

    WalletManager* wallet = nullptr;
};

}  // namespace tt::test
