#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/automation/Automation.h"
#include "app/TallyTownProduct.h"
#include "platform/core/Engine.h"
#include "platform/core/GameTime.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/host/PlatformHooks.h"
#include "platform/system/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/system/Settings.h"
#include "platform/core/World.h"

namespace tt::test {

// A headless engine with in-memory settings, a fixed seed and a fixed frame time.
class EngineFixture : public ::testing::Test {
protected:
    // The product's fonts and sounds, before any fixture member asks for a clip.
    EngineFixture() { TallyTownProduct().Apply(); }
    void SetUp() override {
        Log::SetQuiet(true);
        Log::StartCapture();
        Settings::Reset();
        Random::Seed(1234);
        engine = std::make_unique<Engine>();
        Options headless;
        headless.headless = true;
        InstallPlatformSystems(*engine, headless);
        automation = std::make_unique<Automation>(*engine);
    }
    void TearDown() override {
        automation.reset();
        engine.reset();
        Log::StopCapture();
        Log::SetQuiet(false);
    }

    World& world() { return engine->world(); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) automation->Frame();
    }
    void Wait(double seconds) { automation->Wait(seconds); }
    void Run(const std::string& line) {
        auto r = automation->ExecuteLine(line);
        ASSERT_TRUE(r.ok) << line << ": " << r.error;
    }

    // Steps frames until `done` holds; false if it did not within `seconds`.
    bool WaitUntil(const std::function<bool()>& done, double seconds) {
        for (long i = 0; i < static_cast<long>(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    bool Active(const std::string& name) const {
        GameObject* go = engine->world().FindAny(name);
        return go && go->activeInHierarchy();
    }
    // What an object shows, as `expect text` reads it; empty for none.
    std::string TextOf(const std::string& name) const {
        GameObject* go = engine->world().FindAny(name);
        if (!go) return "";
        for (Component* c : go->GetComponents<Component>())
            if (auto t = c->ShownText()) return *t;
        return "";
    }

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Automation> automation;
};

}  // namespace tt::test
