#pragma once
#include <string>
#include <vector>

namespace tt {

class GameObject;
class ParticleEmitter2D;

// Ready-made celebration bursts. Each call adds an idle, non-looping emitter (with its own
// particle template) at the parent's origin; the game calls Play(seconds) on it.
//   auto* stars = ParticleLooks::StarBurst(board);   ...   stars->Play(1.25f);
class ParticleLooks {
public:
    // Golden stars and sparkles fountaining up and falling: a correct answer.
    static ParticleEmitter2D* StarBurst(GameObject* parent);
    // Bright confetti pieces tumbling down: a won level.
    static ParticleEmitter2D* ConfettiBurst(GameObject* parent);

private:
    static GameObject* Template(const std::string& name, const std::vector<std::string>& sprites);
    static ParticleEmitter2D* Emitter(GameObject* parent, const std::string& name, GameObject* particle);
};

}  // namespace tt
