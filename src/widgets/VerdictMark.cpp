/*
 * AddTo builds a badge image under the label with a smaller icon image as its child, and wires
 * both into a VerdictMark. From then on Update polls the label's text each frame, so whoever sets
 * the verdict need not notify the mark.
 */
#include "widgets/VerdictMark.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/core/World.h"

namespace tt {

void VerdictMark::Update() {
    if (!label || !badge || !icon) return;
    const std::string& said = label->text;
    bool correct = said == correctText, wrong = said == wrongText;
    // Only the images are switched off, not the object, so Update keeps running and catches the
    // next verdict.
    badge->enabled = icon->enabled = correct || wrong;
    if (!correct && !wrong) return;
    badge->sprite = correct ? correctBadge : wrongBadge;
    icon->sprite = correct ? correctIcon : wrongIcon;
}

VerdictMark* VerdictMark::AddTo(Text* verdictLabel) {
    World& w = World::Current();
    GameObject* host = verdictLabel->gameObject();
    // The label's object must have a RectTransform; its height sets every size below.
    float side = host->GetComponent<RectTransform>()->sizeDelta.y;

    GameObject* mark = w.Create(host->name + "Mark", host);
    auto* rt = mark->AddComponent<RectTransform>();
    rt->SetAnchor({0, 0.5f});
    rt->anchoredPosition = {side * 0.25f, 0};
    rt->sizeDelta = {side, side};
    auto* base = mark->AddComponent<Image>();
    base->raycastTarget = false;

    GameObject* glyph = w.Create(host->name + "MarkIcon", mark);
    auto* grt = glyph->AddComponent<RectTransform>();
    grt->Stretch();
    // On a stretched rect sizeDelta is relative to the parent: with a side of 100 the icon is 30
    // smaller, 70 by 70.
    grt->sizeDelta = {-side * 0.3f, -side * 0.3f};
    auto* sign = glyph->AddComponent<Image>();
    sign->raycastTarget = false;

    auto* vm = mark->AddComponent<VerdictMark>();
    vm->label = verdictLabel;
    vm->badge = base;
    vm->icon = sign;
    return vm;
}

}  // namespace tt
