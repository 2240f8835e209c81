/*
 * Builds two identical chains of nested elements and compares their answers after the same change.
 * One chain is asked before the change, so it has a layout to keep; the other is asked only
 * afterwards and works everything out anew. A difference means the kept layout went stale, so no
 * expected coordinates need to be worked out by hand. The second test uses the same comparison for
 * a copied element and for one whose parent loses its layout.
 */
#include <functional>

#include "EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tt::test {
namespace {

// A layout kept between questions must answer exactly as one worked out from scratch: after
// any change to an element, its object, or anything above it.
class RectTransformLayoutTest : public EngineFixture {
protected:
    // Holds plain pointers; the objects belong to the world. rt looks the component up on each
    // call.
    struct Chain {
        GameObject *canvas, *panel, *row, *item;
        RectTransform* rt(GameObject* go) const { return go->GetComponent<RectTransform>(); }
    };

    GameObject* Box(GameObject* parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size) {
        GameObject* go = world().Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        // Off the centre and uneven, so that a scale or a turn also shifts the corners and a pivot
        // that is ignored or has its axes swapped changes the numbers.
        rt->pivot = {0.3f, 0.6f};
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return go;
    }
    // Each call adds another tree with the same names, so tests reach objects through the returned
    // pointers and not by name. The uneven scale on the panel above the turned row skews the item,
    // which brings all four linear matrix terms into play.
    Chain Build() {
        Chain c;
        c.canvas = world().Create("Canvas");
        c.canvas->AddComponent<Canvas>();
        c.canvas->AddComponent<RectTransform>()->Stretch();
        c.panel = Box(c.canvas, "Panel", {0.1f, 0.2f}, {0.9f, 0.7f}, {12, -30}, {-40, 10});
        c.panel->SetLocalScale({1.2f, 0.9f, 1});
        c.row = Box(c.panel, "Row", {0, 1}, {1, 1}, {0, -20}, {0, 80});
        c.row->SetLocalRotation(8);
        c.item = Box(c.row, "Item", {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 5}, {90, 60});
        return c;
    }
    // Reads everything the item answers, which also keeps its layout.
    static void Ask(const RectTransform* rt) {
        rt->ToDesign();
        rt->LocalRect();
        rt->Bounds();
        rt->ContainsDesignPoint({640, 360});
    }
    static void ExpectSame(const RectTransform* kept, const RectTransform* fresh) {
        Affine a = kept->ToDesign(), b = fresh->ToDesign();
        // Laid out in rows so that one loop can name the term that differs. The terms may differ
        // by a few float steps; the rectangles below must match exactly.
        const float m[2][6] = {{a.a, a.b, a.c, a.d, a.tx, a.ty}, {b.a, b.b, b.c, b.d, b.tx, b.ty}};
        for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(m[0][i], m[1][i]) << "term " << i;
        EXPECT_EQ(kept->LocalRect().min, fresh->LocalRect().min);
        EXPECT_EQ(kept->LocalRect().max, fresh->LocalRect().max);
        EXPECT_EQ(kept->ParentRect().max, fresh->ParentRect().max);
        EXPECT_EQ(kept->Bounds()->min, fresh->Bounds()->min);
        EXPECT_EQ(kept->Bounds()->max, fresh->Bounds()->max);
        EXPECT_EQ(kept->DesignCenter(), fresh->DesignCenter());
        // The centre and a point just inside the lower corner of the upright bounds test both
        // sides: when the item is turned, that corner can lie outside the item itself.
        for (Vec2 p : {Vec2{640, 360}, kept->DesignCenter(), kept->Bounds()->min + Vec2{1, 1}})
            EXPECT_EQ(kept->ContainsDesignPoint(p), fresh->ContainsDesignPoint(p));
    }
};

TEST_F(RectTransformLayoutTest, AKeptLayoutFollowsEveryChangeAboveAndOnIt) {
    struct Case {
        const char* what;
        std::function<void(const Chain&)> change;
    };
    // The changes run from the item up to the grandparent and then to new parents. Some assign
    // fields of the layout, others call setters on the object, so a kept layout has to notice both
    // kinds.
    const Case cases[] = {
        {"its anchored position", [](const Chain& c) { c.rt(c.item)->anchoredPosition = {-14, 22}; }},
        {"its size", [](const Chain& c) { c.rt(c.item)->sizeDelta = {120, 33}; }},
        {"its anchors and pivot", [](const Chain& c) { c.rt(c.item)->anchorMax = {0.9f, 0.8f}, c.rt(c.item)->pivot = {1, 0}; }},
        {"its object's scale", [](const Chain& c) { c.item->SetLocalScale({0.5f, 1.5f, 1}); }},
        {"its object's turn", [](const Chain& c) { c.item->SetLocalRotation(-33); }},
        {"the parent's size", [](const Chain& c) { c.rt(c.row)->sizeDelta = {-60, 140}; }},
        {"the parent's turn", [](const Chain& c) { c.row->SetLocalRotation(-12); }},
        {"the grandparent's scale", [](const Chain& c) { c.panel->SetLocalScale({0.7f, 1.1f, 1}); }},
        {"the grandparent's anchors", [](const Chain& c) { c.rt(c.panel)->anchorMin = {0.3f, 0}; }},
        {"a new parent", [](const Chain& c) { c.item->SetParent(c.panel, false); }},
        {"no layout above", [](const Chain& c) { c.item->SetParent(nullptr, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chain kept = Build(), fresh = Build();
        // Only the first chain is asked. Asking both would let them go stale in the same way and
        // still agree.
        Ask(kept.rt(kept.item));
        c.change(kept);
        c.change(fresh);
        ExpectSame(kept.rt(kept.item), fresh.rt(fresh.item));
    }
}

TEST_F(RectTransformLayoutTest, ACopyAndAnObjectWhoseParentLostItsLayoutWorkItOutAgain) {
    Chain c = Build();
    Ask(c.rt(c.item));
    // The source already has a layout worked out under the row. The copy goes under the panel, so
    // answers carried over from the source would be wrong there.
    GameObject* copy = world().Instantiate(c.item, c.panel);
    Chain fresh = Build();
    fresh.item->SetParent(fresh.panel, false);
    ExpectSame(copy->GetComponent<RectTransform>(), fresh.rt(fresh.item));

    // Only the row's layout component goes; the row stays the item's parent. The expected answers
    // are those of an item without a parent, so the row's turn of 8 must no longer count. The
    // frame lets the removal take effect.
    world().Destroy(c.rt(c.row));
    Frames(1);
    Chain orphan = Build();
    orphan.item->SetParent(nullptr, false);
    ExpectSame(c.rt(c.item), orphan.rt(orphan.item));
}

}  // namespace
}  // namespace tt::test
