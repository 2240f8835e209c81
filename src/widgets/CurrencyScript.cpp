/*
 * Reports a press on a money piece to its receiver, and handles the copies that lie in the hand. A
 * copy is made from a tray piece, marked as placed and made untappable. Its home position is noted
 * on waking, and taking it back flies it there; only the end of that flight destroys it.
 */
#include "widgets/CurrencyScript.h"

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "widgets/CurrencyReceiver.h"

namespace tt {

CurrencyScript* CurrencyScript::CopyIntoHand(GameObject* trayPiece, Vec3 pos) {
    // Checked on the original, so no copy is made that would turn out to carry no money.
    if (!trayPiece || !trayPiece->GetComponent<CurrencyScript>()) return nullptr;
    GameObject* copy = World::Current().Instantiate(trayPiece, pos, 0);
    copy->name = trayPiece->name + "InHand";
    auto* piece = copy->GetComponent<CurrencyScript>();
    piece->SetIsPlacedInHand(true);
    piece->SetClickable(false);
    return piece;
}

void CurrencyScript::Awake() {
    selfCollider = gameObject()->GetComponent<Collider2D>();
    // Noted once, so later moves into the hand do not change where the piece flies back to.
    initPos = gameObject()->position();
}

void CurrencyScript::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    Collider2D* own = selfCollider.get();
    // A piece in the hand stops here, because SetClickable(false) has switched its collider off.
    if (!own || !own->enabled) return;
    // The query yields a single collider, so a piece lying under the one it picks does not report
    // the press.
    if (Physics2D::ColliderAtScreenPoint(Input::mousePosition(), m_DragLayers) != own) return;
    Log::Line("Currency Click");
    if (CurrencyReceiver* m = manager.get()) m->OnCurrencyClicked(value, gameObject()->position(), isPlacedInHand);
}

void CurrencyScript::Describe(JsonWriter& out) const {
    out.Field("value", value);
    out.Field("inHand", isPlacedInHand);
}

void CurrencyScript::SetClickable(bool enable) {
    // Also before Awake: a wallet may switch pieces that have not been shown yet.
    Collider2D* own = selfCollider ? selfCollider.get() : gameObject()->GetComponent<Collider2D>();
    if (own) own->enabled = enable;
}

void CurrencyScript::ReturnAndDestroy() {
    // A piece taken back while still landing stops where it is: a note keeps the angle and
    // size it has reached.
    Tweens::CancelAll(gameObject());
    // Started after the cancel, which would otherwise stop this move as well.
    Tweens::Move(gameObject(), initPos, kReturnSeconds)
        .OnComplete(Action::Bind(this, "OnReturnComplete", &CurrencyScript::OnReturnComplete));
}

void CurrencyScript::OnReturnComplete() {
    Log::Line("Currency On Return complete");
    World::Current().Destroy(gameObject());
}

}  // namespace tt
