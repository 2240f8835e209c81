#pragma once
#include <string>
#include <vector>

#include "platform/math/Vec2.h"

namespace tt {

class GalleryBoard;
class GalleryController;
class GameObject;
class Text;

// The art and sound review scene "gallery". Tabs along the top bar:
//  - Sprites: every sprite file, folder by folder, on a board that scrolls (drag, swipe,
//    arrow keys or the ScrollUpButton / ScrollDownButton), each with its name under it;
//  - Sounds: every bank sound as a label ("Sound_pop") that plays it when tapped;
//  - Widgets: a marked area for the widget corner. Its world-space root "WidgetCornerArea"
//    sits at the centre of the frame, scaled so a 16 x 9 world-unit layout fits, and is
//    active only while that tab is shown.
class GalleryScene {
public:
    static void Build();
    // Every sprite under the sprite folder as "folder/name", folder by folder, sorted.
    static std::vector<std::string> SpriteNames();

private:
    static GameObject* Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position,
                           Vec2 size);
    static Text* AddText(GameObject* go, const std::string& text, float fontSize);
    static GameObject* TextButton(GameObject* parent, const std::string& name, const std::string& caption,
                                  const std::string& sprite, Vec2 anchor, Vec2 position, Vec2 size);
    static void BuildTopBar(GameObject* chrome, GalleryController* controller);
    static GameObject* BuildSpritesPage(GameObject* canvas, GameObject* chrome, GalleryController* controller);
    static float BuildSpriteCells(GameObject* content, float width);
    static GameObject* BuildSoundsPage(GameObject* canvas, GalleryController* controller);
    static GameObject* BuildWidgetsPage(GameObject* canvas, GalleryController* controller);
};

}  // namespace tt
