#pragma once
#include <array>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class ArrowGameManager;
class GameObject;

// Builds the balloon field level by level: four rows get four different counts, so the
// target (one row's count) always matches exactly one row.
class BalloonGeneratorScript : public Component {
    TT_COMPONENT(BalloonGeneratorScript)
public:
    static constexpr int kRows = 4;
    static constexpr int kSlotsPerRow = 9;

    std::vector<Ref<GameObject>> BalloonRows;
    std::vector<Ref<GameObject>> balloonTemplates;
    Ref<GameObject> balloonParent;
    Ref<ArrowGameManager> arrowGameManager;
    int level = 0;
    int maxLevel = 8;
    std::vector<Ref<GameObject>> listOfBalloons;
    std::array<int, kRows> numBalloonsPerRow{};

    void Awake() override;

    void GenerateBalloons(int level);
    void ShuffleArray(std::span<int> posArray);
    void ClearAllBalloons();
    void ReloadLevel();
    bool LoadNextLevel();
    int GetRandomCount();

    // The four row counts of a level, before shuffling.
    static std::array<int, kRows> CountsForLevel(int level);

private:
    void FillRow(GameObject* row, int count, const std::array<int, kSlotsPerRow>& slotOrder);
    void PlaceBalloon(GameObject* slot);
    GameObject* PickTemplate() const;
};

}  // namespace tt
