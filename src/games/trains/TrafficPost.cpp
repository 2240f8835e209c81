/*
 * Switches a post's lamps, digit, tick and cross as a round moves on. The post goes from yellow to
 * red in ShowNumber, to green in ShowCorrectAnim and back to yellow in HideCorrectAnim, each step
 * putting out the lamp the one before lit. Empty references are skipped, so a post can lack any of
 * its parts.
 */
#include "games/trains/TrafficPost.h"

#include "audio/Speech.h"
#include "platform/anim/SceneTween.h"
#include "platform/core/GameObject.h"
#include "widgets/NumberScript.h"

namespace tt {

// Yellow is left alone: it is the lamp for trains still coming in.
void TrafficPost::Awake() {
    SetActive(redGlow, false);
    SetActive(greenGlow, false);
    SetActive(correctSymbol, false);
    SetActive(wrongSymbol, false);
}

int TrafficPost::Value() const { return numberScript ? numberScript->Value() : 0; }

void TrafficPost::SetNumber(int num) {
    if (numberScript) numberScript->SetNumber(num);
}

void TrafficPost::ShowNumber() {
    SetActive(redGlow, true);
    SetActive(yellowGlow, false);
    // Only this post's digit: every post restarts its own.
    if (numberScript) SceneTween::Restart(numberScript->gameObject(), "scalein");
}

void TrafficPost::HideNumber() {
    if (!numberScript) return;
    // A number still growing in would grow back over the tick.
    if (SceneTween* grow = SceneTween::Find(numberScript->gameObject(), "scalein")) grow->Stop();
    numberScript->HideNumber();
}

void TrafficPost::ShowCorrectAnim() {
    HideNumber();
    SetActive(redGlow, false);
    SetActive(greenGlow, true);
    SetActive(correctSymbol, true);
}

void TrafficPost::HideCorrectAnim() {
    SetActive(yellowGlow, true);
    SetActive(greenGlow, false);
    SetActive(correctSymbol, false);
}

void TrafficPost::ShowWrongAnim() {
    if (!wrongSymbol) return;
    wrongSymbol->SetActive(true);
    // Restarting lets a second wrong press replay the cross while the first is still pulsing.
    for (SceneTween* t : wrongSymbol->GetComponents<SceneTween>()) t->Restart();
}

void TrafficPost::HideWrongAnim() { SetActive(wrongSymbol, false); }

// Scale counts as well as activity: a digit waiting at scale 0 for "scalein" is active but not yet
// shown.
bool TrafficPost::NumberShown() const {
    if (!numberScript) return false;
    const GameObject* digit = numberScript->gameObject();
    return digit->activeInHierarchy() && digit->localScale().x > 0;
}

void TrafficPost::OnPostTapped() {
    if (redGlow && redGlow->activeSelf() && NumberShown()) Speech::Say("trains_post", {Value()});
}

// A hidden digit gives an empty string, not an empty optional.
std::optional<std::string> TrafficPost::ShownText() const {
    return NumberShown() ? std::to_string(Value()) : std::string();
}

void TrafficPost::SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace tt
