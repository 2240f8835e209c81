#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app/ShellFixture.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "content/speech/SpokenLines.h"
#include "games/applejump/AppleJumpGameManager.h"
#include "games/applejump/AppleLevelManager.h"
#include "games/applejump/PlatformerPlayerScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Voice.h"
#include "scenes/SceneRegistry.h"

namespace tt::test {

// The real apple jump scene, headless, with fresh navigation and sound state.
class AppleJumpFixture : public ShellFixture {
protected:
    AppleJumpGameManager* LoadAppleJump() {
        SceneManager::LoadNow("applejump");
        Frames(1);
        return Manager();
    }
    AppleJumpGameManager* Manager() { return world().FindObjectOfType<AppleJumpGameManager>(); }
    PlatformerPlayerScript* Hero() { return Manager()->player.get(); }
    GameObject* Object(const std::string& name) { return world().FindAny(name); }
    AppleLevelManager* Level(int i) { return Manager()->levelArray.at(static_cast<size_t>(i)).get(); }
    // The apples of a level that are out in the meadow, collected or not.
    std::vector<GameObject*> ShownApples(int level) {
        std::vector<GameObject*> out;
        for (GameObject* apple : Level(level)->appleContainer->Children())
            if (apple->activeSelf()) out.push_back(apple);
        return out;
    }
    // Effects playing now with this clip.
    int EffectsPlaying(const std::string& clip) {
        int n = 0;
        if (SoundManager* sm = SoundManager::GetInstance())
            for (const Ref<AudioSource>& s : sm->sfxSources)
                if (s && s->clip && s->clip->Name() == clip && s->isPlaying()) ++n;
        return n;
    }
    static std::string SpokenNumber(int n) { return SpokenLines::NumberWords(n); }
    int CountLines(const std::string& line) {
        int n = 0;
        for (const std::string& l : Log::Captured()) n += l == line;
        return n;
    }
    // A tap anywhere: the whole screen is the jump button.
    void TapScreen() { Run("tap-screen 900 500"); }

};

}  // namespace tt::test
