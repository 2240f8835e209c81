/*
 * Sets a flag on touching a platform; PlatformerPlayerScript reads it in Update and clears it in
 * jump().
 */
#include "games/applejump/GroundDetect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace tt {

void GroundDetect::OnTriggerEnter2D(GameObject* other) {
    if (!other || !other->CompareTag("platform")) return;
    isGroundDetected = true;
    Log::Line("On Trigger Enter");
}

}  // namespace tt
