/*
 * Picks the one object to touch next in each frame and lays this object's rectangle beside it in
 * design units. The manager's current screen decides between choosing and paying, and a null
 * target hides the picture. All game state is read live from the manager; only the round number
 * seen at Start is kept, and a change of it ends the hint.
 */
#include "games/icecream/IcecreamHintHand.h"

#include "games/icecream/IcecreamBuyManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace tt {
namespace {
bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

// A UI target already has its centre in design units; a world object has to go through the main
// camera, which stands elsewhere on each screen.
Vec2 DesignPointOf(GameObject* target) {
    if (auto* rect = target->GetComponent<RectTransform>()) return rect->DesignCenter();
    const Vec3 p = target->position();
    return Camera::main()->WorldToDesign({p.x, p.y});
}
}  // namespace

void IcecreamHintHand::Start() {
    if (manager) firstRound_ = manager->currentRound;
}

void IcecreamHintHand::Update() {
    if (!manager || manager->currentRound != firstRound_) {
        gameObject()->SetActive(false);
        return;
    }
    GameObject* target = Target();
    // Only the child picture is switched, so this object stays active during a glide and can show
    // the hand again afterwards.
    if (picture) picture->SetActive(target != nullptr);
    if (!target) return;
    if (auto* rect = gameObject()->GetComponent<RectTransform>()) rect->anchoredPosition = DesignPointOf(target) + offset;
}

GameObject* IcecreamHintHand::Target() const {
    IcecreamBuyManager* m = manager.get();
    if (!m || m->IsCameraMoving()) return nullptr;
    return m->currentScreen == IcecreamBuyManager::ICECREAM_SELECT_SCREEN ? TargetWhileChoosing()
                                                                          : TargetWhilePaying();
}

GameObject* IcecreamHintHand::TargetWhileChoosing() const {
    IcecreamBuyManager* m = manager.get();
    if (m->selectedIcecreamId >= 0) return BuyButtonIfShown();
    for (const Ref<GameObject>& icecream : m->icecreams)
        if (Shown(icecream)) return icecream.get();
    return nullptr;
}

GameObject* IcecreamHintHand::TargetWhilePaying() const {
    IcecreamBuyManager* m = manager.get();
    // Negative when too much is paid. For a price of 8 with 5 in the hand, 3 is missing and the 2
    // wins over the 1; with 10 in the hand it is -2, no piece fits and the hand itself is
    // returned.
    const int missing = m->currentIcecreamPrice - m->addedCurrencyValue;
    if (m->IsIcecreamBought() || missing == 0) return BuyButtonIfShown();
    // The biggest piece that still fits; when none does, the hand gives some back.
    GameObject* best = nullptr;
    int bestValue = 0;
    for (size_t i = 0; i < m->currencyPieces.size() && i < m->currencyValues.size(); ++i) {
        const int v = m->currencyValues[i];
        if (Shown(m->currencyPieces[i]) && v <= missing && v > bestValue) {
            best = m->currencyPieces[i].get();
            bestValue = v;
        }
    }
    return best ? best : m->hand.get();
}

GameObject* IcecreamHintHand::BuyButtonIfShown() const {
    return Shown(manager->buyButton) ? manager->buyButton.get() : nullptr;
}

}  // namespace tt
