/*
 * Fills the rows with balloons and supplies the target count. GenerateBalloons shuffles the
 * level's four counts over the rows and one slot order for the whole field, then FillRow places
 * copies of random templates at the chosen slots. numBalloonsPerRow keeps the counts for
 * GetRandomCount, so the field must be generated before a target is drawn.
 */
#include "games/archery/BalloonGeneratorScript.h"

#include <numeric>

#include "games/archery/ArrowGameManager.h"
#include "games/archery/BalloonScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/system/Random.h"
#include "platform/core/World.h"

namespace tt {
namespace {
// The row object followed by its descendants, depth first: entry k + 1 is slot k.
void CollectDepthFirst(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (GameObject* child : go->Children()) CollectDepthFirst(child, out);
}
}  // namespace

void BalloonGeneratorScript::Awake() { GenerateBalloons(level); }

// Each set must hold four different numbers, none above kSlotsPerRow, or a target could fit two
// rows or overrun the slot order. Levels 2 and 3, for example, share 6, 5, 7 and 4.
std::array<int, BalloonGeneratorScript::kRows> BalloonGeneratorScript::CountsForLevel(int level) {
    if (level <= 1) return {1, 3, 4, 5};
    if (level <= 3) return {6, 5, 7, 4};
    if (level <= 5) return {4, 9, 6, 8};
    if (level <= 7) return {6, 9, 7, 8};
    return {5, 9, 4, 7};
}

// Adds to whatever is already there, so callers clear the old balloons first.
void BalloonGeneratorScript::GenerateBalloons(int forLevel) {
    numBalloonsPerRow = CountsForLevel(forLevel);
    ShuffleArray(numBalloonsPerRow);
    std::array<int, kSlotsPerRow> slotOrder;
    std::iota(slotOrder.begin(), slotOrder.end(), 0);
    ShuffleArray(slotOrder);
    const int rows = std::min(static_cast<int>(BalloonRows.size()), kRows);
    for (int r = 0; r < rows; ++r)
        if (GameObject* row = BalloonRows[r].get()) FillRow(row, numBalloonsPerRow[r], slotOrder);
}

void BalloonGeneratorScript::FillRow(GameObject* row, int count, const std::array<int, kSlotsPerRow>& slotOrder) {
    std::vector<GameObject*> slots;
    CollectDepthFirst(row, slots);
    for (int j = 0; j < count; ++j) {
        // Skips the row object at entry 0: slot 8 is entry 9, so a full row needs ten entries.
        const size_t entry = static_cast<size_t>(slotOrder[j]) + 1;
        if (entry >= slots.size()) {
            Log::Warning("balloon row " + row->name + " has fewer than nine slots");
            return;
        }
        PlaceBalloon(slots[entry]);
    }
}

void BalloonGeneratorScript::PlaceBalloon(GameObject* slot) {
    GameObject* source = PickTemplate();
    if (!source) return;
    // Parented to balloonParent instead of the slot, since a child of the slot would be collected
    // as a slot itself next time.
    GameObject* balloon = World::Current().Instantiate(source, slot->position(), slot->rotation(), balloonParent.get());
    if (auto* script = balloon->GetComponent<BalloonScript>()) script->SetGameManager(arrowGameManager.get());
    balloon->SetLocalScale({0.65f, 0.65f, 0.65f});
    listOfBalloons.emplace_back(balloon);
}

GameObject* BalloonGeneratorScript::PickTemplate() const {
    if (balloonTemplates.empty()) return nullptr;
    return balloonTemplates[Random::Range(0, static_cast<int>(balloonTemplates.size()))].get();
}

void BalloonGeneratorScript::ShuffleArray(std::span<int> a) {
    const int n = static_cast<int>(a.size());
    // Each position swaps with itself or a later one, giving every order the same chance if Range
    // is uniform; n itself must be excluded.
    for (int i = 0; i < n; ++i) std::swap(a[i], a[Random::Range(i, n)]);
}

void BalloonGeneratorScript::ClearAllBalloons() {
    for (const Ref<GameObject>& balloon : listOfBalloons)
        if (GameObject* go = balloon.get()) World::Current().Destroy(go);
    listOfBalloons.clear();
}

void BalloonGeneratorScript::ReloadLevel() {
    ClearAllBalloons();
    GenerateBalloons(level);
}

bool BalloonGeneratorScript::LoadNextLevel() {
    ++level;
    // True means no further level, and the field is left as it is. With maxLevel 8, the step from
    // 7 to 8 returns true.
    if (level >= maxLevel) return true;
    ClearAllBalloons();
    GenerateBalloons(level);
    return false;
}

int BalloonGeneratorScript::GetRandomCount() { return numBalloonsPerRow[Random::Range(0, kRows)]; }

}  // namespace tt
