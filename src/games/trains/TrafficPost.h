#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class GameObject;
class NumberScript;

// The signal beside a train: a yellow lamp while trains come in, red while the child works
// on the train, green when it is right and leaves; a digit with the wagons the train needs,
// a tick for a right train and a cross for a wrong press.
class TrafficPost : public Component {
    TT_COMPONENT(TrafficPost)
public:
    Ref<NumberScript> numberScript;
    Ref<GameObject> correctSymbol;
    Ref<GameObject> wrongSymbol;
    Ref<GameObject> redGlow;
    Ref<GameObject> yellowGlow;
    Ref<GameObject> greenGlow;

    void Awake() override;
    // The digit while it is on show, so scripts read the post as a child does.
    std::optional<std::string> ShownText() const override;

    int Value() const;
    void SetNumber(int num);
    void ShowNumber();
    void HideNumber();
    void ShowCorrectAnim();
    void HideCorrectAnim();
    void ShowWrongAnim();
    void HideWrongAnim();
    // A tap on the post says its number, while the number is up.
    void OnPostTapped();

    bool NumberShown() const;

private:
    static void SetActive(const Ref<GameObject>& go, bool on);
};

}  // namespace tt
