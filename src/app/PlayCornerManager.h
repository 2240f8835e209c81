#pragma once
#include <string>

#include "platform/core/Component.h"

namespace tt {

class AudioClip;

// The play corner: the games that keep no stars (brick sums, the ice-cream shop, the toy car)
// are reached from here. It makes itself the scene a game's back returns to; its own back,
// and the back key, return to the main menu.
class PlayCornerManager : public Component {
    TT_COMPONENT(PlayCornerManager)
public:
    static constexpr const char* kSceneName = "playcorner";
    static constexpr float kMusicVolume = 0.65f;

    const AudioClip* CornerMusic = nullptr;
    const AudioClip* ButtonClickSFX = nullptr;

    void Start() override;
    void Update() override;

    void OpenGame(std::string sceneName);
    void GotoMenu();

    // From the main menu's toy box.
    static void Open(const AudioClip* clickSFX);
};

}  // namespace tt
