#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

namespace tt {

class GameObject;
class RectTransform;
class Text;

// One activity card of the carousel: slides between the left, centre and right places and
// shows a lock with the number of stars still needed. Cards further along wait off screen at
// the far places, so the cards peeking in at the edges are the true neighbours.
class MenuSectionPanelScript : public Component {
    TT_COMPONENT(MenuSectionPanelScript)
public:
    static constexpr float kMoveTime = 1.0f;
    static constexpr const char* kShakeTweenId = "shake";

    Ref<RectTransform> leftPanelScreenPos;
    Ref<RectTransform> centerPanelScreenPos;
    Ref<RectTransform> rightPanelScreenPos;
    // Off screen; without them a card waits at the left or right place.
    Ref<RectTransform> farLeftPanelScreenPos;
    Ref<RectTransform> farRightPanelScreenPos;
    Ref<RectTransform> panelRect;
    Ref<GameObject> lockedPanel;
    Ref<GameObject> lockIcon;
    Ref<Text> unlockStarText;
    bool isLocked = false;

    void Awake() override;

    void LockTheIcon(int numStarToUnlock);
    void ShakeLock();
    void SetEnable(bool b);
    void MoveToCenter(bool instantMove);
    void MoveToLeft(bool instantMove);
    void MoveToRight(bool instantMove);
    void MoveToFarLeft(bool instantMove);
    void MoveToFarRight(bool instantMove);

private:
    void MoveTo(const Ref<RectTransform>& place, bool instantMove);
};

}  // namespace tt
