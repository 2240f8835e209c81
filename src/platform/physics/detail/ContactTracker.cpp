/*
 * Compares the trigger pairs of two successive updates and appends exits, then enters, then
 * collision enters to the caller's list.
 */
#include "platform/physics/detail/ContactTracker.h"

#include <algorithm>
#include <iterator>

namespace tt {
namespace {

void SortUnique(std::vector<ColliderPair>& pairs) {
    // A pair may be listed once per touching fixture pair. Sorting serves unique, which drops
    // adjacent repeats only, and set_difference.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

// Appends an event of `kind` for each pair in `a` that is not in `b` (both sorted).
void EmitMissing(const std::vector<ColliderPair>& a, const std::vector<ColliderPair>& b, ContactKind kind,
                 std::vector<ContactEvent>& out) {
    std::vector<ColliderPair> only;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(only));
    for (const ColliderPair& p : only) out.push_back({kind, p});
}

}  // namespace

void ContactTracker::Update(std::vector<ColliderPair> begun, std::vector<ColliderPair> triggers,
                            std::vector<ContactEvent>& out) {
    SortUnique(triggers);
    // With pairs 1 and 2 before and 2 and 3 now, 1 exits, 3 enters and 2 stays silent.
    EmitMissing(triggers_, triggers, ContactKind::TriggerExit, out);
    EmitMissing(triggers, triggers_, ContactKind::TriggerEnter, out);
    SortUnique(begun);
    for (const ColliderPair& p : begun) out.push_back({ContactKind::CollisionEnter, p});
    // Stored last, since both comparisons need the old list.
    triggers_ = std::move(triggers);
}

void ContactTracker::Clear() { triggers_.clear(); }

}  // namespace tt
