#pragma once
#include <gtest/gtest.h>

#include <memory>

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

    std::unique_ptr<Engine> engine;
    std::unique_ptr<Automation> automation;
};

}  // namespace tt::test
