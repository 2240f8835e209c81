#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class AudioClip;
class GameObject;
class Image;

// The main menu: menu music, the play button to the carousel, the settings panel with the
// music and effects switches, rate and info links, class buttons and the back key that
// leaves the app.
class MenuManager : public Component {
    TT_COMPONENT(MenuManager)
public:
    static constexpr float kMenuMusicVolume = 0.65f;

    Ref<GameObject> settingsPanel;
    std::string musicNormal;
    std::string musicOff;
    std::string sfxNormal;
    std::string sfxOff;
    Ref<Image> musicImg;
    Ref<Image> sfxImg;
    Ref<GameObject> infoPanel;
    Ref<GameObject> darkBG;
    const AudioClip* MenuMusic = nullptr;
    const AudioClip* ButtonClickSFX = nullptr;

    void Start() override;
    void Update() override;

    void GotoActivitySelectScreen();
    void ToggleSettings();
    void ToggleMusic();
    void ToggleSFX();
    void RateTheGame();
    void ShowInfoPanel();
    void HideInfoPanel();
    void SelectClass(int classid);

    bool IsSettingsActive() const { return isSettingsActive; }

private:
    void ShowMusicIcon();
    void ShowSfxIcon();
    static void SetShown(const Ref<GameObject>& object, bool shown);

    bool isSettingsActive = false;
};

}  // namespace tt
