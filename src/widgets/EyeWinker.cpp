/*
 * Switches between two states on one timer that restarts at each change, so each limit counts from
 * the last switch.
 */
#include "widgets/EyeWinker.h"

#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"

namespace tt {

void EyeWinker::Update() {
    winkTimer += GameTime::deltaTime();
    if (isEyeOpen && winkTimer > eyeOpenTime) {
        // Both scales are absolute and replace any other local scale the object had.
        gameObject()->SetLocalScale({1, 0.15f, 1});
        isEyeOpen = false;
        winkTimer = 0;
    } else if (!isEyeOpen && winkTimer > eyeClosedTime) {
        gameObject()->SetLocalScale({1, 1, 1});
        isEyeOpen = true;
        winkTimer = 0;
    }
}

}  // namespace tt
