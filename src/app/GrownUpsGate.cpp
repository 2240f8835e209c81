/*
 * Puts two steps in front of an action: a button held for kHoldSeconds, then a number to pick out
 * from its words. Ask stores the action and draws the number, Update counts the hold and the idle
 * time, and ShowQuestion swaps the steps once the hold is long enough. Choose then compares the
 * tapped number with the answer. A right or wrong choice, the Back key and the idle limit all end
 * in Close, which drops the stored action; it runs after a right choice alone.
 */
#include "app/GrownUpsGate.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "content/speech/SpokenLines.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tt {
namespace {
constexpr int kChoiceCount = 4;

void SetShown(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void GrownUpsGate::Awake() { gameObject()->SetActive(false); }

bool GrownUpsGate::IsOpen() const { return gameObject()->activeInHierarchy(); }

// The key press that closes the gate is still down for the rest of that frame. Counting the frame
// as the gate's own keeps another script, updated later, from acting on the same press.
bool GrownUpsGate::OwnsBackKey() const { return IsOpen() || closedOnFrame_ == GameTime::frameCount(); }

bool GrownUpsGate::AsksTheQuestion() const { return IsOpen() && questionStep && questionStep->activeSelf(); }

std::vector<int> GrownUpsGate::ChoicesFor(int answer) {
    const int tens = answer / 10, ones = answer % 10;
    std::vector<int> near;
    // For 47 the candidates are 74, 57, 37, 48 and 46. The range check drops numbers outside 11 to
    // 98, and of the answers Ask can draw, 98 is left with the fewest: 89, 88 and 97, just enough
    // for three wrong choices.
    for (int n : {ones * 10 + tens, answer + 10, answer - 10, answer + 1, answer - 1})
        if (n >= 11 && n <= 98 && n != answer && std::find(near.begin(), near.end(), n) == near.end()) near.push_back(n);
    Random::Shuffle(near);
    // Shuffling before the cut makes it random which candidates go. The answer joins after the cut
    // so it cannot be lost, and the second shuffle moves it away from the fixed last place.
    if (near.size() > kChoiceCount - 1) near.erase(near.begin() + (kChoiceCount - 1), near.end());
    near.push_back(answer);
    Random::Shuffle(near);
    return near;
}

std::string GrownUpsGate::QuestionFor(int answer) { return "Tap the number " + SpokenLines::NumberWords(answer); }

void GrownUpsGate::Ask(Action onPassed) {
    onPassed_ = std::move(onPassed);
    gameObject()->SetActive(true);
    held_ = idle_ = 0;
    ShowHeld();
    SetShown(holdStep, true);
    SetShown(questionStep, false);
    if (promptText) promptText->text = "Hold the button for 3 seconds";
    // Two different digits, so swapping them gives a different number to tell apart.
    const int tens = Random::Range(1, 10);
    int ones = Random::Range(1, 9);
    // Steps over the tens digit instead of drawing again: with tens 4, a drawn 3 stays 3 and a
    // drawn 4 becomes 5.
    if (ones >= tens) ++ones;
    answer_ = tens * 10 + ones;
    numbers_ = ChoicesFor(answer_);
    Speech::Say("gate_open");
}

void GrownUpsGate::Update() {
    if (Input::GetKeyDown(Key::Back)) {
        Close();
        return;
    }
    idle_ += GameTime::deltaTime();
    // A finger on the screen counts as activity, so a long hold does not run into the idle limit.
    if (Input::GetMouseButton(0)) idle_ = 0;
    if (idle_ >= kIdleSeconds) {
        Close();
        return;
    }
    if (!AsksTheQuestion()) TrackHold();
}

// Held long enough, the question comes; let go too soon, the hold starts again from nothing.
void GrownUpsGate::TrackHold() {
    const bool holding = holdButton && holdButton->IsPressed();
    held_ = holding ? held_ + GameTime::deltaTime() : 0;
    ShowHeld();
    if (held_ >= kHoldSeconds) ShowQuestion();
}

void GrownUpsGate::ShowHeld() {
    // Clamped because the last frame of a hold can carry held_ past kHoldSeconds, which would push
    // the bar beyond its full width.
    if (RectTransform* fill = holdFill.get())
        fill->sizeDelta.x = holdFillWidth * std::clamp(held_ / kHoldSeconds, 0.0f, 1.0f);
}

void GrownUpsGate::ShowQuestion() {
    SoundManager::PlaySFXRandomized(ClickSFX);
    SetShown(holdStep, false);
    SetShown(questionStep, true);
    if (promptText) promptText->text = QuestionFor(answer_);
    NameChoices();
}

void GrownUpsGate::NameChoices() {
    int wrong = 0;
    for (size_t i = 0; i < choices.size(); ++i) {
        // Buttons without a number are hidden.
        const bool shown = i < numbers_.size();
        Button* b = choices[i].get();
        if (!b) continue;
        b->gameObject()->SetActive(shown);
        if (!shown) continue;
        const bool right = numbers_[i] == answer_;
        // Names follow the role and not the position: the right button is always kAnswerName,
        // while the wrong ones count up from GateChoice1 in button order.
        b->gameObject()->name = right ? kAnswerName : "GateChoice" + std::to_string(++wrong);
        if (i < choiceLabels.size())
            if (Text* label = choiceLabels[i].get()) label->text = std::to_string(numbers_[i]);
    }
}

void GrownUpsGate::Choose(int index) {
    // The index points into numbers_, which has the same order as the buttons. Taps outside the
    // question step are ignored.
    if (!AsksTheQuestion() || index < 0 || index >= static_cast<int>(numbers_.size())) return;
    SoundManager::PlaySFXRandomized(ClickSFX);
    const bool right = numbers_[index] == answer_;
    // Copied before Close, which clears onPassed_. Closing before the call also means the action
    // finds the gate shut and can open it again without that being undone.
    Action passed = right ? onPassed_ : Action();
    Close();
    if (right) {
        Log::Line("Grown-ups' gate passed");
        if (passed.IsSet()) passed.Invoke();
    }
}

void GrownUpsGate::Close() {
    // A second call leaves closedOnFrame_ alone, so the frame of the real closing stands.
    if (!IsOpen()) return;
    onPassed_ = Action();
    held_ = 0;
    closedOnFrame_ = GameTime::frameCount();
    gameObject()->SetActive(false);
}

}  // namespace tt
