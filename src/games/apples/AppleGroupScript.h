#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"

namespace tt {

class GameObject;
class PolygonCollider2D;

// A group of loose apples held still until the group is tapped; then they fall. The
// manager also reads the counts of group templates to make its targets.
class AppleGroupScript : public Component {
    TT_COMPONENT(AppleGroupScript)
public:
    int numOfApples = 1;
    LayerMask m_DragLayers;
    std::vector<Ref<GameObject>> apples;
    Ref<PolygonCollider2D> polyCollider;

    int NumOfApples() const { return numOfApples; }
    void NumOfApples(int count) { numOfApples = count; }

    void Start() override;
    void Update() override;

private:
    void LetGo();
};

}  // namespace tt
