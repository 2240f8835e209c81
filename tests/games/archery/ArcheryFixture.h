#pragma once
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "app/ShellFixture.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "games/archery/ArrowGameManager.h"
#include "games/archery/BalloonGeneratorScript.h"
#include "scenes/SceneRegistry.h"

namespace tt::test {

// The real archery scene, headless, with fresh navigation and sound state.
class ArcheryFixture : public ShellFixture {
protected:
    ArrowGameManager* LoadArchery() {
        SceneManager::LoadNow("archery");
        Frames(1);
        return Manager();
    }
    ArrowGameManager* Manager() { return world().FindObjectOfType<ArrowGameManager>(); }
    BalloonGeneratorScript* Generator() { return world().FindObjectOfType<BalloonGeneratorScript>(); }

    // Whole balloons left in each row (index into the generator's rows), counted by height
    // as a child would.
    std::map<int, int> BalloonsPerRow() {
        std::map<int, int> counts;
        BalloonGeneratorScript* g = Generator();
        for (const Ref<GameObject>& ref : g->listOfBalloons) {
            GameObject* b = ref.get();
            if (!b || b->IsDestroyRequested()) continue;
            int best = 0;
            for (int r = 1; r < static_cast<int>(g->BalloonRows.size()); ++r)
                if (std::abs(g->BalloonRows[r]->position().y - b->position().y) <
                    std::abs(g->BalloonRows[best]->position().y - b->position().y))
                    best = r;
            ++counts[best];
        }
        return counts;
    }
};

}  // namespace tt::test
