#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class AudioClip;
class Button;
class GameObject;
class Text;

// The panel every activity ends on: a title that fits the result, up to five stars, "Score : N",
// the stars said aloud, and three buttons that wake up only after a pause, so a child's stray
// taps at the end of a game do nothing; a soft fill grows over each while it waits.
// It only displays; the scene binds the buttons to the activity's own operations.
class GameOverScreenScript : public Component {
    TT_COMPONENT(GameOverScreenScript)
public:
    static constexpr float kButtonDelay = 3.5f;

    Ref<Text> scoreText;
    std::vector<Ref<GameObject>> stars;
    Ref<GameObject> windowPanel;
    Ref<Button> restartButton;
    Ref<Button> nextLevelButton;
    Ref<Button> backToMenuButton;
    // Optional: a chime as each star pops in.
    const AudioClip* StarSFX = nullptr;
    // Optional: the title, and one fill per button that grows while the buttons wait.
    Ref<Text> titleText;
    std::vector<Ref<GameObject>> wakeFills;
    int shownStars = 0;  // what the last ShowGameoverscreen was given

    void Awake() override;

    void ShowGameoverscreen(int numstars, int score);
    void EnableButtons(float delay);

    // Kind at every result: "Good try!" up to one star, "Well done!" up to four, "Super!" for five.
    static const char* TitleFor(int numstars);

private:
    void SetButtonsInteractable(bool on);
    void PopIn(GameObject* star, int order);
    void SayStars(int numstars);
    void StartWaking(float delay);
    void Wake();
};

}  // namespace tt
