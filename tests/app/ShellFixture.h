#pragma once
#include <string>

#include "EngineFixture.h"
#include "app/GameManager.h"
#include "app/MenuManager.h"
#include "audio/SoundManager.h"
#include "services/ads/AdService.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Voice.h"
#include "services/ads/RewardedVideoAd.h"
#include "scenes/SceneRegistry.h"

namespace tt::test {

// The headless engine with every process-wide piece of the shell back at its start values
// and the game's scenes registered.
class ShellFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Reset();
        GameManager::ResetForTests();
        MenuManager::ResetForTests();
        SoundManager::ResetForTests();
        AdService::ResetForTests();
        RewardedVideoAd::Instance().Reset();
        Voice::Stop();
        RegisterAllScenes();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        SoundManager::ResetForTests();
        GameManager::ResetForTests();
        SceneManager::Reset();
        Voice::Stop();
    }

    void Load(const std::string& scene) {
        ASSERT_TRUE(SceneManager::LoadNow(scene));
        Frames(1);
    }
    // Registers an empty scene, standing in for an activity.
    static std::string Stub(const std::string& name) {
        SceneManager::Register(name, [] {});
        return name;
    }

    // Effect sources of the sound manager (every source but the music one).
    std::vector<AudioSource*> Effects() const {
        std::vector<AudioSource*> out;
        if (SoundManager* sm = SoundManager::GetInstance())
            for (const Ref<AudioSource>& s : sm->sfxSources)
                if (s) out.push_back(s.get());
        return out;
    }
    AudioSource* Music() const {
        SoundManager* sm = SoundManager::GetInstance();
        return sm ? sm->bgmSource.get() : nullptr;
    }
    static std::string ClipName(const AudioSource* s) { return s && s->clip ? s->clip->Name() : std::string(); }
    // As a grown-up does: holds the gate's button for its three seconds, then taps the number asked.
    void PassGate() {
        Run("press GateHoldButton");
        Wait(3.1);
        Run("release");
        Run("tap GateAnswer");
    }
    int CountLines(const std::string& line) const {
        int n = 0;
        for (const std::string& l : Log::Captured()) n += l == line;
        return n;
    }
};

}  // namespace tt::test
