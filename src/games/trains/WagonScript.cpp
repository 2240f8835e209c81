#include "games/trains/WagonScript.h"

#include "games/trains/TrainScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/system/Random.h"

namespace tt {

// On waking rather than at the first frame: a slot first shown by an added wagon wakes at
// that moment and must not repaint the look it was just given.
void WagonScript::Awake() {
    boxCollider = gameObject()->GetComponent<BoxCollider2D>();
    SetWagonSprite(Random::Range(0, static_cast<int>(wagonSprites.size())));
}

void WagonScript::Update() {
    if (isMoving || !Input::GetMouseButtonDown(0)) return;
    Collider2D* hit = Physics2D::ColliderAtScreenPoint(Input::mousePosition(), m_DragLayers);
    if (!hit || hit != boxCollider.get() || !attachedTrain) return;
    attachedTrain->TakeWagonFromThisTrain();
    Log::Line("Wagon Object Clicked");
}

void WagonScript::SetWagonSprite(int id) {
    wagonSpriteID = id;
    if (id < 0 || id >= static_cast<int>(wagonSprites.size())) return;
    if (auto* sr = gameObject()->GetComponent<SpriteRenderer>()) sr->sprite = wagonSprites[id];
}

void WagonScript::AttachTrain(TrainScript* trainScript) { attachedTrain = trainScript; }

void WagonScript::SetEnableCollider(bool enable) {
    if (BoxCollider2D* box = boxCollider.get()) box->enabled = enable;
}

}  // namespace tt
