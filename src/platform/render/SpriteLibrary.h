#pragma once
#include <string>

#include "platform/math/Vec2.h"

namespace tt {

// Finds sprite files by name ("archery/balloon_red" -> assets/sprites/archery/balloon_red.svg
// or .png) and knows their natural size: 100 SVG viewBox units (or PNG pixels) per world unit.
// Sizes are read from the file header only, so headless runs need no rasteriser. A header
// without a readable size, or one that claims more than kMaxUnits a side, makes the sprite
// unusable: it is drawn as a placeholder.
class SpriteLibrary {
public:
    static constexpr float kUnitsPerWorldUnit = 100;
    static constexpr float kMaxUnits = 8192;

    static void SetRoot(const std::string& assetsDir);  // the folder holding sprites/
    static const std::string& Root();
    // Full path of the sprite's file, or empty (and one logged error) when it is missing or unusable.
    static std::string PathFor(const std::string& sprite);
    // Natural size in world units; 1 x 1 for a missing or unreadable sprite.
    static Vec2 NaturalSize(const std::string& sprite);
    static bool Exists(const std::string& sprite);
    static void ClearCache();

private:
    static Vec2 ReadSize(const std::string& sprite, const std::string& path);
};

}  // namespace tt
