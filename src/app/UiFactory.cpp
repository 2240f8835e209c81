/*
 * Creates named objects in the current world and returns them, or the component a caller is likely
 * to adjust. Box places an object by anchor, position and size; Picture, Label and IconButton
 * build on it and add their components.
 */
#include "app/UiFactory.h"

#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/core/World.h"

namespace tt {
namespace {
const Color kOutline = Color::Rgb(0x3b2a4a);
}

GameObject* UiFactory::Camera(Color background) {
    GameObject* cam = World::Current().Create("Main Camera");
    cam->tag = "MainCamera";
    // Qualified because inside this class plain Camera means this function; the same holds for
    // Canvas below.
    cam->AddComponent<tt::Camera>()->backgroundColor = background;
    return cam;
}

GameObject* UiFactory::WorldSprite(const std::string& name, const std::string& sprite, Vec3 position, float scale,
                                   const std::string& layer, int order, GameObject* parent) {
    GameObject* go = World::Current().Create(name, parent);
    go->SetLocalPosition(position);
    go->SetLocalScale({scale, scale, 1});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return go;
}

GameObject* UiFactory::Canvas(const std::string& name, int sortingOrder) {
    GameObject* canvas = World::Current().Create(name);
    canvas->AddComponent<tt::Canvas>()->sortingOrder = sortingOrder;
    canvas->AddComponent<RectTransform>()->Stretch();
    return canvas;
}

GameObject* UiFactory::Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* go = World::Current().Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchor(anchor);
    // An offset from the anchor, with y pointing up: {-30, -30} at kTopRight lies left of and
    // below the parent's corner.
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
}

GameObject* UiFactory::Stretched(GameObject* parent, const std::string& name) {
    GameObject* go = World::Current().Create(name, parent);
    go->AddComponent<RectTransform>()->Stretch();
    return go;
}

Image* UiFactory::Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                          Vec2 position, Vec2 size) {
    auto* image = Box(parent, name, anchor, position, size)->AddComponent<Image>();
    image->sprite = sprite;
    // An icon lies on top of its button and would otherwise catch the touches meant for it.
    image->raycastTarget = false;
    return image;
}

Text* UiFactory::Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 anchor,
                       Vec2 position, Vec2 size, float fontSize) {
    auto* label = Box(parent, name, anchor, position, size)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = true;
    return label;
}

Button* UiFactory::IconButton(GameObject* parent, const std::string& name, const std::string& base,
                              const std::string& icon, Vec2 anchor, Vec2 position, Vec2 size, Action onClick) {
    GameObject* go = Box(parent, name, anchor, position, size);
    // Added directly, not through Picture, which would switch off raycastTarget: the base image is
    // what receives the button's touches.
    go->AddComponent<Image>()->sprite = base;
    // IconOf finds this child by its name, the button's name plus "Icon". A button 110 wide gets
    // an icon 77 wide.
    if (!icon.empty()) Picture(go, name + "Icon", icon, kCenter, {0, 0}, size * 0.7f);
    auto* button = go->AddComponent<Button>();
    if (onClick.IsSet()) button->onClick.push_back(std::move(onClick));
    return button;
}

// Looks the icon up by the button's present name, so renaming the button after it was built breaks
// the link. Gives null for a null button or one built without an icon.
Image* UiFactory::IconOf(Button* button) {
    GameObject* icon = button ? button->gameObject()->FindChild(button->gameObject()->name + "Icon") : nullptr;
    return icon ? icon->GetComponent<Image>() : nullptr;
}

// Overwrites the text's colour, so a caller wanting another one must set it afterwards.
void UiFactory::Outline(Text* text, float width) {
    text->color = Color::White();
    text->outlineColor = kOutline;
    text->outlineWidth = width;
}

}  // namespace tt
