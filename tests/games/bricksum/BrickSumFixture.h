#pragma once
#include <functional>
#include <string>

#include "app/ShellFixture.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "games/bricksum/BreakoutBallScript.h"
#include "games/bricksum/BreakoutGameManager.h"
#include "games/bricksum/BrickScript.h"
#include "platform/audio/Voice.h"
#include "scenes/SceneRegistry.h"

namespace tt::test {

// The real brick-sum scene, headless, with fresh navigation, sound and voice.
class BrickSumFixture : public ShellFixture {
protected:
    BreakoutGameManager* LoadBrickSum() {
        SceneManager::LoadNow("bricksum");
        Frames(1);
        return Manager();
    }
    BreakoutGameManager* Manager() { return world().FindObjectOfType<BreakoutGameManager>(); }
    BreakoutBallScript* Ball() { return world().FindObjectOfType<BreakoutBallScript>(); }
    GameObject* Group() { return Manager()->activeBricksGroup.get(); }
    BrickScript* BrickOf(int i) { return Group()->GetChild(i)->GetComponent<BrickScript>(); }

    // A child's tap on the field at world x (the cart slides there, the lift launches).
    void TapField(float x) {
        Run("tap-world " + std::to_string(x) + " -2");
    }
    bool BallHome() { return !Ball()->isForceApplied; }
};

}  // namespace tt::test
