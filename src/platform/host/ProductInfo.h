#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/SoundBank.h"
#include "platform/render/TextRenderer.h"
#include "platform/system/Settings.h"

namespace tt {

// What the engine must know of the product it runs. main() hands it over; nothing of it is
// compiled into the engine.
struct ProductInfo {
    std::string title = "Game";        // the window's title
    std::string command = "game";      // the program's name in messages and usage
    std::string saveFolder = "Game";   // the user's data folder is named after it
    std::string firstScene;            // where a run starts without --scene
    TextRenderer::FontFiles fonts;     // faces in order of preference
    std::function<std::vector<SoundRecipe>()> sounds;
    std::vector<Settings::Range> settingRanges;  // stored values that must stay in a range

    // Hands the process-wide parts (fonts, sound recipes, setting ranges) to the engine; before
    // the settings are read.
    void Apply() const;
};

}  // namespace tt
