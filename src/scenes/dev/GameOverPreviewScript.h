#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

class GameOverScreenScript;

// Opens the game-over panel as an activity would at its end, so the panel can be looked at
// and played with on its own.
class GameOverPreviewScript : public Component {
    TT_COMPONENT(GameOverPreviewScript)
public:
    static constexpr const char* kStarsSetting = "previewStars";

    Ref<GameOverScreenScript> panel;
    int numstars = 4;
    int score = 4;

    void Start() override;
    void Restart();
    void Back();
    void Next();
};

}  // namespace tt
