/*
 * Turns anchors, pivot, offset and size into a rectangle, a design-space transform and its
 * inverse, kept until something they depend on changes. The queries end in Current, which brings
 * the parent up to date first and calls Work only on a mismatch. Stamps from one shared counter
 * carry changes down the tree: a reworked parent gets a new stamp, which its children then find
 * different from the one they stored.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace tt {
namespace {
const Rect kCanvas{{0, 0}, {RectTransform::kDesignWidth, RectTransform::kDesignHeight}};
}  // namespace

RectTransform* RectTransform::ParentTransform(const GameObject& go) const {
    GameObject* p = go.parent();
    if (!p) return nullptr;
    // Still in its place: components keep their index and leave an empty one when destroyed.
    ParentLink& link = parent_.value;
    // The id tells a new parent from the old one, and the index check confirms the component is
    // still in place. A null transform never passes, so a parent without a RectTransform is
    // searched again on each call and one added later is found.
    if (link.transform && link.object == p->Id() && p->ComponentAt(link.index) == link.transform) return link.transform;
    RectTransform* rt = p->GetComponent<RectTransform>();
    link = {p->Id(), rt ? rt->Index() : -1, rt};
    return rt;
}

RectTransform::Key RectTransform::KeyNow(const GameObject& go) const {
    return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, go.localScale(), go.localRotation()};
}

const RectTransform::Layout& RectTransform::Current() const {
    const GameObject& go = *gameObject();
    const RectTransform* parent = ParentTransform(go);
    const Layout* above = parent ? &parent->Current() : nullptr;
    // Zero stands for no parent; real stamps start at 1, so the two cannot be mixed up.
    const uint64_t parentStamp = above ? above->stamp : 0;
    const Key key = KeyNow(go);
    Layout& l = layout_.value;
    // A parent's new stamp means its layout was worked out again since.
    if (l.stamp == 0 || l.parent != parent || l.parentStamp != parentStamp || !(l.key == key)) {
        l.parent = parent;
        l.parentStamp = parentStamp;
        Work(key, above);
    }
    return l;
}

void RectTransform::Work(const Key& key, const Layout* parent) const {
    Layout& l = layout_.value;
    l.key = key;
    // Children are laid out in the parent's own local frame (origin at its bottom-left),
    // so the parent's transform carries them.
    Vec2 size = (parent ? parent->local : kCanvas).Size();
    // With default fields and no parent, both anchors fall at (640, 360), the size is 100 x 100
    // and lo is (590, 310). With anchors at 0 and 1, sizeDelta is added to the full parent size.
    Vec2 amin{size.x * anchorMin.x, size.y * anchorMin.y};
    Vec2 amax{size.x * anchorMax.x, size.y * anchorMax.y};
    Vec2 rectSize = (amax - amin) + sizeDelta;
    Vec2 anchorRef = amin + Vec2{(amax.x - amin.x) * pivot.x, (amax.y - amin.y) * pivot.y};
    Vec2 pivotPos = anchorRef + anchoredPosition;
    Vec2 lo{pivotPos.x - rectSize.x * pivot.x, pivotPos.y - rectSize.y * pivot.y};
    l.local = {lo, lo + rectSize};

    // Local frame: origin at this rect's bottom-left, so children's anchors work from it.
    Affine local = Affine::AboutPivot(pivotPos, key.rotation, {key.scale.x, key.scale.y}) * Affine::Translate(lo);
    l.design = parent ? parent->design * local : local;
    l.inverse = l.design.Inverse();

    const Vec2 corners[4] = {l.design.Apply({0, 0}), l.design.Apply({rectSize.x, 0}), l.design.Apply({0, rectSize.y}),
                             l.design.Apply(rectSize)};
    l.bounds = {corners[0], corners[0]};
    for (Vec2 c : corners) {
        l.bounds.min = {std::min(l.bounds.min.x, c.x), std::min(l.bounds.min.y, c.y)};
        l.bounds.max = {std::max(l.bounds.max.x, c.x), std::max(l.bounds.max.y, c.y)};
    }
    l.stamp = ++s_stamps;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentTransform(*gameObject());
    return parent ? parent->LocalRect() : kCanvas;
}

Rect RectTransform::LocalRect() const { return Current().local; }

Affine RectTransform::ToDesign() const { return Current().design; }

std::optional<Rect> RectTransform::Bounds() const { return Current().bounds; }

bool RectTransform::ContainsDesignPoint(Vec2 p) const {
    const Layout& l = Current();
    // Testing in the element's own frame keeps a turned element exact, where Bounds would also
    // accept the empty corners around it. Edges count as inside.
    Vec2 local = l.inverse.Apply(p);
    Vec2 size = l.local.Size();
    return local.x >= 0 && local.y >= 0 && local.x <= size.x && local.y <= size.y;
}

Vec2 RectTransform::DesignCenter() const {
    const Layout& l = Current();
    return l.design.Apply(l.local.Size() * 0.5f);
}

}  // namespace tt
