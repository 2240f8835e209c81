#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/math/Affine.h"
#include "platform/render/DrawCommand.h"

namespace tt {

class Button;
class Camera;
class GameObject;
class Image;
class Text;

// The frame's draw commands in drawing order: world sprites by sorting layer, order in
// layer, depth (farther first) and creation order; then the UI canvases back to front.
// Anything wholly outside the design area is left out. Two lists compare equal when they
// would draw the same picture, which lets a still screen skip drawing.
class DrawList {
public:
    std::vector<DrawCommand> commands;
    size_t worldCount = 0;  // commands before this index are world sprites
    Color background;       // the camera's, filling the design area
    int screenWidth = 0, screenHeight = 0;

    void Build();  // from the current world, camera and screen
    void Clear();

    bool operator==(const DrawList& o) const;

private:
    struct SortKey {
        int layer, order;
        float z;
        unsigned index;
    };
    struct ElementLook;
    struct Parts;

    void AddSprites(const Camera& camera);
    void AddElement(GameObject* go);
    void AddImage(const Image& image, const Affine& m, Vec2 size, const ElementLook& look);
    void AddText(const Text& text, const Affine& m, Vec2 size, const ElementLook& look);
    ElementLook LookOf(const GameObject* go, Button* own);
    Button* ButtonAbove(const GameObject* go);
    static Parts PartsOf(const GameObject* go);
    static DrawCommand& Fresh(std::vector<DrawCommand>& list, size_t i);
    static void Place(DrawCommand& c, const Affine& m, Vec2 size);
    static bool OnScreen(const DrawCommand& c, float margin = 0);

    // Commands are written over last build's, so their strings keep their room.
    std::vector<DrawCommand> scratch_;
    size_t used_ = 0;
    std::vector<SortKey> keys_;
    std::unordered_map<const GameObject*, Button*> buttons_;  // the button each object is part of, this build
};

}  // namespace tt
