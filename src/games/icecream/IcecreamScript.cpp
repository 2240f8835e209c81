/*
 * Turns a press on this ice cream into a choice passed to the manager, and can put the ice cream
 * back. Start stores the place and collider that Update and ResetPosition rely on.
 */
#include "games/icecream/IcecreamScript.h"

#include "games/icecream/IcecreamBuyManager.h"
#include "platform/anim/SceneTween.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace tt {

void IcecreamScript::Start() {
    initPos = gameObject()->position();
    selfCollider = gameObject()->GetComponent<BoxCollider2D>();
}

void IcecreamScript::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    BoxCollider2D* own = selfCollider.get();
    // Compares with the collider the physics query returns, so a press on empty space or on
    // another ice cream is ignored.
    if (!own || Physics2D::ColliderAtScreenPoint(Input::mousePosition(), m_DragLayers) != own) return;
    IcecreamBuyManager* m = manager.get();
    if (!m || !m->CanChooseIcecream()) return;
    Log::Line("Icecream Click");
    // The rewind reaches every ice cream, this one too, so the restart has to follow it.
    SceneTween::RewindAll(IcecreamBuyManager::kYoyoId);
    SceneTween::Restart(gameObject(), IcecreamBuyManager::kYoyoId);
    m->OnIcecreamButtonClicked(icecreamID);
}

void IcecreamScript::Describe(JsonWriter& out) const { out.Field("icecreamID", icecreamID); }

void IcecreamScript::ResetPosition() {
    SceneTween::RewindAll(IcecreamBuyManager::kYoyoId);
    // A buy-again pressed before the ice cream has arrived must not let it finish the trip.
    Tweens::CancelAll(gameObject());
    gameObject()->SetPosition(initPos);
}

}  // namespace tt
