#pragma once

namespace tt {

class Component;
class GameObject;

// "playcorner": a toy room with three big picture cards (brick sums, the ice-cream shop, the
// toy car) and a back button; and the toy box on the main menu that opens it.
class PlayCornerScene {
public:
    static void Build();
    // The main menu's toy box, on the meadow right of the path, clear of every menu button.
    static void AddMenuButton(GameObject* canvas, Component* menu);
};

}  // namespace tt
