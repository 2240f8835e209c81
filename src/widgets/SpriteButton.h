#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transient.h"
#include "platform/math/Vec3.h"

namespace tt {

class SpriteRenderer;

// A button in the world: a press that lands on its own sprite, while it is shown, bumps it
// and calls OnTapped. Subclasses say what a tap does.
class SpriteButton : public Component {
public:
    static constexpr float kBumpSeconds = 0.25f;
    static constexpr float kBumpSquash = 0.85f;

    Ref<SpriteRenderer> sprRdr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

protected:
    SpriteButton() = default;
    SpriteButton(const SpriteButton&) = default;
    virtual void OnTapped() = 0;

private:
    void Bump();
    Vec3 restScale_{1, 1, 1};
    Transient<uint64_t> bump_;
};

}  // namespace tt
