/*
 * Runs a button's action lists as the pointer goes down and up on it, and reports its state and
 * wired actions. UISystem::ProcessPointer calls Press first and Release later, and only Release
 * can lead to a click.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/JsonWriter.h"
#include "platform/ui/RectTransform.h"

namespace tt {

void Button::Press() {
    pressed_ = true;
    for (const Action& a : std::vector<Action>(onPress)) a.Invoke();
}

void Button::Release(bool over) {
    pressed_ = false;
    // Copies: a handler may rewire or destroy this button.
    auto release = onRelease;
    auto click = onClick;
    for (const Action& a : release) a.Invoke();
    // Dragging off before letting go still runs onRelease but no onClick.
    if (over && interactable)
        for (const Action& a : click) a.Invoke();
}

std::optional<Rect> Button::Bounds() const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? rt->Bounds() : std::nullopt;
}

void Button::Describe(JsonWriter& out) const {
    out.Field("interactable", interactable);
    auto names = [&](const char* key, const std::vector<Action>& list) {
        // An unwired list leaves no key, rather than an empty array.
        if (list.empty()) return;
        out.Key(key).BeginArray();
        for (const Action& a : list) out.Value(a.Name());
        out.EndArray();
    };
    names("onClick", onClick);
    names("onPress", onPress);
    names("onRelease", onRelease);
}

}  // namespace tt
