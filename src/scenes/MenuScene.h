#pragma once

namespace tt {

class GameObject;
class MenuManager;

// "menuscreen": the title, the big play button, settings with the music and effects
// switches, rate and info buttons, and the ad object that lives on across scenes.
class MenuScene {
public:
    static void Build();

private:
    static void BuildBackdrop();
    static void BuildTitleAndPlay(GameObject* canvas, MenuManager* menu);
    static void BuildCornerButtons(GameObject* canvas, MenuManager* menu);
    static void BuildSettingsPanel(GameObject* canvas, MenuManager* menu);
    static void BuildInfoPanel(GameObject* canvas, MenuManager* menu);
};

}  // namespace tt
