/*
 * One dish on the counter: it grows in, takes a press, shows its select button and slides to the
 * paying spot and back. Update tells the manager about a press before the dish marks itself, so
 * that the other dishes are deselected first. The manager drives the rest, from ScaleUp through
 * TweenMoveTo to ResetPosition. The price lives in the number tag alone.
 */
#include "games/foodvan/FoodItemScript.h"

#include <string>

#include "games/foodvan/FoodItemManager.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/PointerWorld.h"
#include "widgets/ThreeDigitNumber.h"

namespace tt {
namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void FoodItemScript::Start() {
    // The home spot that ResetPosition returns to, so it must be taken before any slide begins.
    initPosition = gameObject()->position();
    SetActive(priceObj, false);
    SetActive(selectItemButton, false);
    SetActive(itemSelectIndicator, false);
    sprRdr = gameObject()->GetComponent<SpriteRenderer>();
}

void FoodItemScript::Update() {
    // A dish already selected ignores further presses, so the price is not spoken again for it.
    if (!isActive || isSelected || !PointerWorld::PressedOn(sprRdr.get())) return;
    Log::Line("Food Item " + std::to_string(itemID) + " clicked");
    if (FoodItemManager* m = manager.get()) m->OnItemClicked(itemID);
    selectItem();
}

// --- growing in

void FoodItemScript::ScaleUp(float delay) {
    // A growth still running, or waiting out its delay, would otherwise work against the new one
    // on the same scale.
    Tweens::Cancel(grow_.value);
    gameObject()->SetLocalScale({0, 0, 0});
    grow_ = Tweens::Scale(gameObject(), {1, 1, 1}, kGrowSeconds)
                .SetDelay(delay)
                .SetEase(Ease::OutBack)
                .OnComplete(Action::Bind(this, "OnScaleInComplete", &FoodItemScript::OnScaleInComplete))
                .handle;
}

void FoodItemScript::OnScaleInComplete() {
    // Presses are ignored until the first growth has finished, and the price appears at that same
    // moment.
    isActive = true;
    SetActive(priceObj, true);
}

// --- selection

void FoodItemScript::selectItem() {
    isSelected = true;
    ShowIndicators(true);
}

void FoodItemScript::DeselectItem() {
    isSelected = false;
    ShowIndicators(false);
}

// Unlike DeselectItem, this leaves isSelected as it is.
void FoodItemScript::HideIndicators() { ShowIndicators(false); }

void FoodItemScript::ShowIndicators(bool on) {
    SetActive(selectItemButton, on);
    SetActive(itemSelectIndicator, on);
}

// --- moving to the counter and back

void FoodItemScript::TweenMoveTo(Vec3 toPos, float tweenTime) {
    // One slide at a time: a second call replaces the first and starts from wherever the dish is
    // then.
    Tweens::Cancel(move_.value);
    move_ = Tweens::Move(gameObject(), toPos, tweenTime)
                .SetEase(Ease::OutBack)
                .OnComplete(Action::Bind(this, "OnMoveComplete", &FoodItemScript::OnMoveComplete))
                .handle;
}

void FoodItemScript::OnMoveComplete() { Log::Line("Moved to price"); }

void FoodItemScript::ResetPosition() {
    // A slide still under way would carry the dish back to the counter spot.
    Tweens::Cancel(move_.value);
    gameObject()->SetPosition(initPosition);
}

// --- data

void FoodItemScript::SetPrice(int price) {
    if (ThreeDigitNumber* tag = priceTag.get()) tag->SetNumber(price);
}

// Reads the number back from the tag, so the price judged is the one SetPrice put there. Without a
// tag it is 0.
int FoodItemScript::GetPrice() const {
    const ThreeDigitNumber* tag = priceTag.get();
    return tag ? tag->Value() : 0;
}

void FoodItemScript::SetItem(int id) {
    itemID = id;
    // An id with no matching sprite is still stored, but the picture stays as it was.
    if (id < 0 || id >= static_cast<int>(itemSprites.size())) return;
    if (SpriteRenderer* sr = sprRdr.get()) sr->sprite = itemSprites[id];
}

}  // namespace tt
