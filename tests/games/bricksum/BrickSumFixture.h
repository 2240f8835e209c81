#pragma once
#include <functional>
#include <string>

#include "EngineFixture.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "games/bricksum/BreakoutBallScript.h"
#include "games/bricksum/BreakoutGameManager.h"
#include "games/bricksum/BrickScript.h"
#include "platform/audio/Voice.h"
#include "scenes/SceneRegistry.h"

namespace tt::test {

// The real brick-sum scene, headless, with fresh navigation, sound and voice.
class BrickSumFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameManager::ResetForTests();
        SoundManager::ResetForTests();
        Voice::Stop();
        RegisterAllScenes();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        SoundManager::ResetForTests();
        GameManager::ResetForTests();
        Voice::Stop();
    }

    BreakoutGameManager* LoadBrickSum() {
        SceneManager::LoadNow("bricksum");
        Frames(1);
        return Manager();
    }
    BreakoutGameManager* Manager() { return world().FindObjectOfType<BreakoutGameManager>(); }
    BreakoutBallScript* Ball() { return world().FindObjectOfType<BreakoutBallScript>(); }
    GameObject* Group() { return Manager()->activeBricksGroup.get(); }
    BrickScript* BrickOf(int i) { return Group()->GetChild(i)->GetComponent<BrickScript>(); }

    // Steps frames until `done` holds; false if it did not within `seconds`.
    bool WaitUntil(const std::function<bool()>& done, double seconds) {
        for (long i = 0; i < static_cast<long>(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    bool Active(const std::string& name) {
        GameObject* go = world().FindAny(name);
        return go && go->activeInHierarchy();
    }
    std::string TextOf(const std::string& name) {
        GameObject* go = world().FindAny(name);
        if (!go) return "";
        for (Component* c : go->GetComponents<Component>())
            if (auto t = c->ShownText()) return *t;
        return "";
    }
    // A child's tap on the field at world x (the cart slides there, the lift launches).
    void TapField(float x) {
        Run("tap-world " + std::to_string(x) + " -2");
    }
    bool BallHome() { return !Ball()->isForceApplied; }
};

}  // namespace tt::test
