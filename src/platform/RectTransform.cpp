/*
 * Resolves anchors, pivot and offsets into a rectangle, then chains transforms through the parents
 * into design space. Bounds, hit tests and centres all build on LocalRect and ToDesign, which
 * recompute on each call, so a changed field takes effect at once.
 */
#include "platform/RectTransform.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace tt {

Rect RectTransform::ParentRect() const {
    GameObject* p = gameObject()->parent();
    RectTransform* prt = p ? p->GetComponent<RectTransform>() : nullptr;
    // Without a parent RectTransform the canvas stands in, and ToDesign ends its chain there too.
    if (!prt) return {{0, 0}, {kDesignWidth, kDesignHeight}};
    return prt->LocalRect();
}

Rect RectTransform::LocalRect() const {
    Rect parent = ParentRect();
    // Children are laid out in the parent's own local frame (origin at its bottom-left),
    // so the parent's transform carries them.
    Vec2 size = parent.Size();
    Vec2 amin{size.x * anchorMin.x, size.y * anchorMin.y};
    Vec2 amax{size.x * anchorMax.x, size.y * anchorMax.y};
    // With equal anchors sizeDelta is the whole size. On the bare canvas the defaults give 100 x
    // 100 from (590, 310) to (690, 410).
    Vec2 rectSize = (amax - amin) + sizeDelta;
    Vec2 anchorRef = amin + Vec2{(amax.x - amin.x) * pivot.x, (amax.y - amin.y) * pivot.y};
    Vec2 pivotPos = anchorRef + anchoredPosition;
    Vec2 lo{pivotPos.x - rectSize.x * pivot.x, pivotPos.y - rectSize.y * pivot.y};
    return {lo, lo + rectSize};
}

Affine RectTransform::ToDesign() const {
    GameObject* go = gameObject();
    Rect r = LocalRect();
    // Given in the parent's frame, because the shift to r.min is applied before the turn and scale
    // about this point.
    Vec2 pivotPos{r.min.x + r.Size().x * pivot.x, r.min.y + r.Size().y * pivot.y};
    Vec3 s = go->localScale();
    // Local frame: origin at this rect's bottom-left, so children's anchors work from it.
    Affine local = Affine::AboutPivot(pivotPos, go->localRotation(), {s.x, s.y}) * Affine::Translate(r.min);
    GameObject* p = go->parent();
    RectTransform* prt = p ? p->GetComponent<RectTransform>() : nullptr;
    return prt ? prt->ToDesign() * local : local;
}

std::optional<Rect> RectTransform::Bounds() const {
    Affine m = ToDesign();
    Vec2 size = LocalRect().Size();
    Vec2 corners[4] = {m.Apply({0, 0}), m.Apply({size.x, 0}), m.Apply({0, size.y}), m.Apply(size)};
    Rect b{corners[0], corners[0]};
    for (Vec2 c : corners) {
        b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
        b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
    }
    return b;
}

bool RectTransform::ContainsDesignPoint(Vec2 p) const {
    // Undoing the transform lets a turned or scaled element be tested as an upright rectangle,
    // edges included.
    Vec2 local = ToDesign().Inverse().Apply(p);
    Vec2 size = LocalRect().Size();
    return local.x >= 0 && local.y >= 0 && local.x <= size.x && local.y <= size.y;
}

Vec2 RectTransform::DesignCenter() const {
    Vec2 size = LocalRect().Size();
    return ToDesign().Apply(size * 0.5f);
}

}  // namespace tt
