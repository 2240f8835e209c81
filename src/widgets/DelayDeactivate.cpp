#include "widgets/DelayDeactivate.h"

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"

namespace tt {

void DelayDeactivate::Start() { timer = timeToDeactivate; }

void DelayDeactivate::Update() {
    timer -= GameTime::deltaTime();
    if (timer > 0) return;
    gameObject()->SetActive(false);
    timer = timeToDeactivate;  // the next showing lasts the full time
}

}  // namespace tt
