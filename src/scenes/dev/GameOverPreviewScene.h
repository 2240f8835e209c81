#pragma once

namespace tt {

// "gameoverpreview": the common game-over panel over a backdrop, opened with four stars.
class GameOverPreviewScene {
public:
    static void Build();
};

}  // namespace tt
