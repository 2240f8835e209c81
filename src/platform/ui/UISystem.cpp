/*
 * Flattens the active canvas trees into one back-to-front list, and searches it from the end to
 * find what the pointer touches. ProcessPointer keeps the button that took a press in s_pressed
 * between frames, so the release goes to that button wherever the pointer ends up. Reset forgets
 * it without calling Release.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/core/World.h"

namespace tt {
namespace {
void Collect(GameObject* go, std::vector<GameObject*>& out) {
    // An inactive object hides its whole subtree, while one without a RectTransform is only left
    // out itself and its children are still visited.
    if (!go->activeInHierarchy()) return;
    if (go->GetComponent<RectTransform>()) out.push_back(go);
    for (GameObject* c : go->Children()) Collect(c, out);
}
}  // namespace

std::vector<GameObject*> UISystem::DrawOrder() {
    std::vector<Canvas*> canvases = World::Current().FindObjectsOfType<Canvas>();
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<GameObject*> out;
    for (Canvas* c : canvases) {
        // A nested canvas is drawn by its own entry.
        GameObject* p = c->gameObject()->parent();
        // Collect on the outer canvas already descends into this one, so adding it here would list
        // its elements twice.
        if (p && p->GetComponentInParent<Canvas>()) continue;
        Collect(c->gameObject(), out);
    }
    return out;
}

bool UISystem::TakesTouches(const GameObject* go) {
    if (auto* b = go->GetComponent<Button>(); b && b->enabled) return true;
    if (auto* i = go->GetComponent<Image>(); i && i->enabled && i->raycastTarget) return true;
    if (auto* t = go->GetComponent<Text>(); t && t->enabled && t->raycastTarget) return true;
    return false;
}

GameObject* UISystem::HitTest(Vec2 design) {
    auto order = DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* go = *it;
        if (!TakesTouches(go)) continue;
        auto* rt = go->GetComponent<RectTransform>();
        if (rt->ContainsDesignPoint(design)) return go;
    }
    return nullptr;
}

bool UISystem::PointerOverUI() { return HitTest(Screen::ScreenToDesign(Input::mousePosition())) != nullptr; }

void UISystem::ProcessPointer() {
    if (Input::GetMouseButtonDown()) {
        s_pressed = nullptr;
        if (GameObject* hit = HitTest(Screen::ScreenToDesign(Input::mousePosition()))) {
            // The hit may be a button's icon or label, so the button is sought up the parents.
            Button* b = hit->GetComponentInParent<Button>();
            if (b && b->enabled && b->interactable) {
                // Stored before Press, so that a Reset made by a handler is not overwritten
                // afterwards.
                s_pressed = b;
                b->Press();
            }
        }
    }
    // Not an else: a tap that goes down and up within one frame still gets both halves.
    if (Input::GetMouseButtonUp()) {
        Button* b = s_pressed.get();
        s_pressed = nullptr;
        if (b) {
            auto* rt = b->gameObject()->GetComponent<RectTransform>();
            bool over = rt && b->gameObject()->activeInHierarchy() &&
                        rt->ContainsDesignPoint(Screen::ScreenToDesign(Input::mousePosition()));
            b->Release(over);
        }
    }
}

void UISystem::Reset() { s_pressed = nullptr; }

}  // namespace tt
