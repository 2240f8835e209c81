/*
 * Replays the linked emitter's burst on every enable; without an emitter nothing happens.
 */
#include "widgets/BurstOnShow.h"

#include "widgets/ParticleEmitter2D.h"

namespace tt {

void BurstOnShow::OnEnable() {
    if (ParticleEmitter2D* e = emitter.get()) e->Play(seconds);
}

}  // namespace tt
