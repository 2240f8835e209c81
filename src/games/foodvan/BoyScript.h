#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routines.h"

namespace tt {

class GameObject;
class SpriteRenderer;

// The boy at the counter: walks between his two places and shows one of four faces.
class BoyScript : public Component {
    TT_COMPONENT(BoyScript)
public:
    static constexpr float kMoveSeconds = 1.25f;
    static constexpr float kFaceSeconds = 3;

    Ref<GameObject> boyBody;
    Ref<GameObject> boyPos1Ref;
    Ref<GameObject> boyPos2Ref;
    std::string boyheadSmile;
    std::string boyheadOmg;
    std::string boyheadPling;
    std::string boyheadConfusion;
    Ref<SpriteRenderer> boyHeadSpr;
    std::string prevEmotion = "smile";

    void TweenToZoomPos1();
    void TweenToZoomPos2();
    // "smile", "omg", "pling" or "confused"; any other name keeps the head as it is. With
    // changeToDefaultAfterDelay the face lasts three seconds and the one before comes back.
    void SetEmotion(const std::string& emotion, bool changeToDefaultAfterDelay);

private:
    void TweenTo(GameObject* marker);
    void ShowHead(const std::string& emotion);
    void ReturnToEarlierFace();
    RoutineId faceReturn_ = 0;
    std::string faceBefore_;
};

}  // namespace tt
