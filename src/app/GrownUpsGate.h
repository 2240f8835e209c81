#pragma once
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class AudioClip;
class Button;
class GameObject;
class RectTransform;
class Text;

// The grown-ups' gate in front of every link out of the app. Two steps a four-year-old does
// not pass by chance and a grown-up passes in a few seconds: hold a button for three
// seconds, then tap the number whose name is written out ("Tap the number fifteen") among
// four written numbers. Only the right number runs what the gate guards; a wrong number, the
// close button, the back key or a gate left alone simply closes it, without a sound of failure.
// The written question is never spoken, so it cannot be passed by ear.
class GrownUpsGate : public Component {
    TT_COMPONENT(GrownUpsGate)
public:
    static constexpr float kHoldSeconds = 3;
    static constexpr float kIdleSeconds = 30;  // then the gate counts as abandoned
    // The right number's button carries this name, so scripts can pass the gate.
    static constexpr const char* kAnswerName = "GateAnswer";

    Ref<GameObject> holdStep;
    Ref<Button> holdButton;
    Ref<RectTransform> holdFill;  // grows across the track while the button is held
    float holdFillWidth = 0;
    Ref<GameObject> questionStep;
    Ref<Text> promptText;
    std::vector<Ref<Button>> choices;
    std::vector<Ref<Text>> choiceLabels;
    const AudioClip* ClickSFX = nullptr;

    void Awake() override;
    void Update() override;

    // Opens the gate; `onPassed` runs once, only when it is passed.
    void Ask(Action onPassed);
    void Choose(int index);
    void Close();

    bool IsOpen() const;
    // Open, or closed by the back key this very frame: the screen behind must not also act on it.
    bool OwnsBackKey() const;
    int Answer() const { return answer_; }
    const std::vector<int>& Numbers() const { return numbers_; }
    bool AsksTheQuestion() const;

    // Four different numbers from 11 to 98 with `answer` among them; the others are the ones a
    // guess mixes up with it (its digits swapped, ten more or less, one more or less).
    static std::vector<int> ChoicesFor(int answer);
    static std::string QuestionFor(int answer);

private:
    void TrackHold();
    void ShowQuestion();
    void NameChoices();
    void ShowHeld();

    Action onPassed_;
    float held_ = 0;
    float idle_ = 0;
    int answer_ = 0;
    std::vector<int> numbers_;
    long closedOnFrame_ = -1;
};

}  // namespace tt
