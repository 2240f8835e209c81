#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace tt {

class AudioClip;
class Button;
class GameObject;
class GrownUpsGate;
class MenuSectionPanelScript;
class Text;
struct Touch;

// The activity carousel: one card in the centre, the others waiting left and right. Steps by
// arrow buttons and swipes, shows the star total and the locks, and starts the centred
// activity. Opens on the activity that was started last. Says the name of each activity that
// comes to the centre, and what a locked one needs. The feedback form opens only through the
// grown-ups' gate, and nothing behind the gate moves while it is open.
class ActivitySelectScript : public Component {
    TT_COMPONENT(ActivitySelectScript)
public:
    static constexpr float kPlayButtonDelay = 1.25f;
    // The first name waits a moment, so the voice has it ready when the screen opens.
    static constexpr float kFirstNameDelay = 0.5f;

    std::vector<Ref<MenuSectionPanelScript>> gameThumbPanels;
    int32_t currentGameThumb = 0;
    float minSwipeDist = 100;  // screen pixels
    float maxSwipeTime = 0.5f;

    // Scene data, one entry per panel in activity order.
    std::vector<std::string> sceneNames;
    std::vector<std::string> levelTitleNames;
    std::vector<int32_t> numStarsToUnlock;
    Ref<Text> levelTitleText;
    Ref<Button> nextActivityBtn;
    Ref<Button> prevActivityBtn;
    Ref<Button> PlayLevelBtn;
    Ref<Text> StarScoreText;
    const AudioClip* MenuMusic = nullptr;
    const AudioClip* ButtonClickSFX = nullptr;
    const AudioClip* WrongClickSFX = nullptr;
    Ref<GameObject> moreButton;
    Ref<GrownUpsGate> gate;

    void Start() override;
    void Update() override;

    void ShowNextThumb();
    void ShowPrevThumb();
    void StartGame(int gameID);
    void GotoPreviousMenu();
    void OnMoreButtonClicked();
    void OpenFeedbackForm();  // what the gate runs once it is passed
    void SetupStarScoreText();
    void CheckForLevelUnlocks(int numStarCollected);
    void ChangeToPreviousGameThumb();
    void activatePlayButton(float delay);
    void checkHorizontalSwipes();

    int PanelCount() const { return static_cast<int>(gameThumbPanels.size()); }

private:
    MenuSectionPanelScript* Panel(int index) const;
    std::string TitleOf(int index) const;
    int ThresholdOf(int index) const;
    void ShowTitle(int index);
    void PrepareSpeech();
    void SayName(int index);
    void AfterStep();
    void SendOuterCardsAway(bool instant);
    void TrackSwipe(const Touch& touch);
    static void SetInteractable(const Ref<Button>& button, bool on);

    bool couldBeSwipe = false;
    bool swipeTaken = false;  // this touch already stepped a panel
    bool swipeRoutineRunning = false;
    Vec3 startPos;
    float swipeStartTime = 0;
};

}  // namespace tt
