/*
 * Answers point queries by collecting hits from the current physics world, ranking them by draw
 * order and returning them topmost first. The single-result query takes the front of that list,
 * and the screen query converts its point through the main camera first. Without a physics world
 * the list is empty and the single result is null.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/physics/Collider2D.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace tt {
namespace {

// Larger draws later, on top.
std::tuple<int, int, float, uint64_t> DrawRank(const PhysicsWorld::Hit& hit) {
    const GameObject* go = hit.collider->gameObject();
    const SpriteRenderer* sprite = go->GetComponent<SpriteRenderer>();
    int layer = sprite ? sprite->SortingLayerIndex() : SortingLayers::IndexOf("Default");
    int order = sprite ? sprite->sortingOrder : 0;
    // z is negated because the larger rank wins while the nearer object has the smaller z: z 1
    // ranks as -1 and beats z 5 at -5.
    return {layer, order, -go->position().z, hit.sequence};
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, LayerMask mask) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    if (!physics) return {};
    // This call syncs physics with the scene first, so objects moved since the last step are found
    // where they are now.
    std::vector<PhysicsWorld::Hit> hits = physics->CollidersAt(point, mask);
    std::vector<std::pair<std::tuple<int, int, float, uint64_t>, Collider2D*>> ranked;
    for (const auto& h : hits) ranked.emplace_back(DrawRank(h), h.collider);
    // Each hit has a different sequence, so ranks do not tie and the order is repeatable.
    std::sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<Collider2D*> out;
    for (auto& [rank, c] : ranked) out.push_back(c);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

Collider2D* Physics2D::ColliderAtScreenPoint(Vec2 screen, LayerMask mask) {
    return OverlapPoint(Camera::main()->ScreenToWorldPoint(screen).xy(), mask);
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SyncTransforms();
}

}  // namespace tt
