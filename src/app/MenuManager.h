#pragma once
#include <string>

#include "platform/core/Action.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class AudioClip;
class GameObject;
class GrownUpsGate;
class Image;

// The main menu: menu music, a greeting once per launch, the play button to the carousel, the
// settings panel with the music, effects and voice switches, the rate button, the info panel
// for grown-ups, class buttons and the back key that leaves the app. The store and the
// privacy page open only through the grown-ups' gate.
class MenuManager : public Component {
    TT_COMPONENT(MenuManager)
public:
    static constexpr float kMenuMusicVolume = 0.65f;
    // The greeting waits for the title to settle, and gives the voice time to get it ready.
    static constexpr float kGreetingDelay = 0.6f;

    Ref<GameObject> settingsPanel;
    std::string musicNormal;
    std::string musicOff;
    std::string sfxNormal;
    std::string sfxOff;
    std::string voiceNormal;
    std::string voiceOff;
    Ref<Image> musicImg;
    Ref<Image> sfxImg;
    Ref<Image> voiceImg;
    Ref<GameObject> infoPanel;
    Ref<GameObject> darkBG;
    Ref<GrownUpsGate> gate;
    const AudioClip* MenuMusic = nullptr;
    const AudioClip* ButtonClickSFX = nullptr;

    void Start() override;
    void Update() override;

    void GotoActivitySelectScreen();
    void ToggleSettings();
    void ToggleMusic();
    void ToggleSFX();
    void ToggleVoice();
    void RateTheGame();
    void ShowInfoPanel();
    void HideInfoPanel();
    void AskForPrivacyPage();
    // What the gate runs once it is passed.
    void OpenStorePage();
    void OpenPrivacyPage();
    void SelectClass(int classid);

    bool IsSettingsActive() const { return isSettingsActive; }
    // Back to a fresh launch that has not greeted yet (tests).
    static void ResetForTests() { greeted = false; }

private:
    void ShowMusicIcon();
    void ShowSfxIcon();
    void ShowVoiceIcon();
    void Greet();
    void AskGate(Action onPassed);
    static void SetShown(const Ref<GameObject>& object, bool shown);

    bool isSettingsActive = false;
    static inline bool greeted = false;
};

}  // namespace tt
