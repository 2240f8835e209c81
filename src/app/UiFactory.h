#pragma once
#include <string>

#include "platform/core/Action.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace tt {

class Button;
class GameObject;
class Image;
class Text;

// Small builders for the scenes' UI and backdrop, so every screen lays out its pieces the
// same way. Positions and sizes are design units; the anchor is a point of the parent.
class UiFactory {
public:
    static GameObject* Camera(Color background);
    static GameObject* WorldSprite(const std::string& name, const std::string& sprite, Vec3 position,
                                   float scale = 1, const std::string& layer = "Background", int order = 0,
                                   GameObject* parent = nullptr);
    static GameObject* Canvas(const std::string& name = "Canvas", int sortingOrder = 0);

    static GameObject* Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
    static GameObject* Stretched(GameObject* parent, const std::string& name);
    // A picture that lets touches through.
    static Image* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                          Vec2 position, Vec2 size);
    static Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 anchor,
                       Vec2 position, Vec2 size, float fontSize);
    // A round or pill button with an icon on it (70 % of its size); `icon` may be empty.
    static Button* IconButton(GameObject* parent, const std::string& name, const std::string& base,
                              const std::string& icon, Vec2 anchor, Vec2 position, Vec2 size, Action onClick);
    static Image* IconOf(Button* button);

    // Readable on any backdrop: white with a dark outline.
    static void Outline(Text* text, float width = 4);

    static constexpr Vec2 kCenter{0.5f, 0.5f};
    static constexpr Vec2 kTop{0.5f, 1};
    static constexpr Vec2 kBottom{0.5f, 0};
    static constexpr Vec2 kTopLeft{0, 1};
    static constexpr Vec2 kTopRight{1, 1};
    static constexpr Vec2 kBottomLeft{0, 0};
    static constexpr Vec2 kBottomRight{1, 0};
};

}  // namespace tt
