/*
 * Builds the gallery, a scene with three pages: every sprite on a scrolling board, every sound as
 * a button, and a live corner of widgets. Build makes the camera, two canvases and the controller,
 * then lets each page builder fill its slot in controller->pages. The top bar comes last and adds
 * the tabs to those same slots. The small helpers Box, AddText and TextButton create the objects,
 * and the controller takes over once the scene starts.
 */
#include "scenes/dev/GalleryScene.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/audio/SoundBank.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "platform/core/World.h"
#include "scenes/dev/GalleryBoard.h"
#include "scenes/dev/GalleryController.h"
#include "scenes/dev/WidgetCorner.h"

namespace tt {
namespace {
constexpr Color kInk = Color::Rgb(0x3b2a4a);
constexpr Color kBar = Color::Rgb(0xfff4dc);
constexpr Color kCell = Color::Rgb(0x9d96ac, 0.28f);
constexpr Color kFrame = Color::Rgb(0x9d96ac);
constexpr float kBarHeight = 100;
// The frame on the widgets page is matched against this size to find the scale.
constexpr Vec2 kWidgetArea{16, 9};  // world units the widget corner is laid out for

// A font size at which a one-line name fits `width`: Andika's letters average about half an em.
float FittingSize(const std::string& name, float width, float largest) {
    // A 12-letter name in a width of 172 could take size 25.6 and is held to a largest of 23,
    // while 23 letters come down to about 13.4. An empty name counts as one letter, which avoids
    // dividing by zero.
    constexpr float kEmPerLetter = 0.56f;
    return std::min(largest, width / (kEmPerLetter * static_cast<float>(std::max<size_t>(1, name.size()))));
}

std::string ObjectName(const std::string& prefix, std::string name) {
    // With the prefix "Sprite_", "playcorner/toy_box" becomes "Sprite_playcorner_toy_box".
    std::replace(name.begin(), name.end(), '/', '_');  // a '/' would read as a path
    return prefix + name;
}
}  // namespace

// Reads the names from the sprite folder itself, so new art shows up without a list to maintain.
// Names are relative to that folder and have no extension, the form in which BuildSpriteCells
// hands them to Image::sprite.
std::vector<std::string> GalleryScene::SpriteNames() {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(SpriteLibrary::Root()) / "sprites";
    std::vector<std::pair<std::string, std::string>> found;  // folder, file
    std::error_code ec;
    // The error code keeps the walk from throwing: a missing folder gives an empty list, and a
    // step that fails ends the walk with what was found so far.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::string ext = it->path().extension().string();
        if (!it->is_regular_file(ec) || (ext != ".svg" && ext != ".png")) continue;
        fs::path rel = fs::relative(it->path(), root, ec);
        found.emplace_back(rel.parent_path().generic_string(), rel.stem().string());
    }
    // Sorting by folder first and file second keeps a folder's own files together. Sorting whole
    // paths would put a/m/x between a/b and a/z, and BuildSpriteCells would then write the heading
    // for a twice. The duplicate removal below also needs the sorted order, as unique compares
    // neighbours only.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());  // a.svg and a.png are one sprite
    std::vector<std::string> names;
    // Files directly in the root have an empty folder, so they sort first and get no leading
    // slash.
    for (auto& [folder, file] : found) names.push_back(folder.empty() ? file : folder + "/" + file);
    return names;
}

// Creates the object with its rectangle, the base for nearly everything on these pages. Callers
// that lay things out downwards use {0, 1}, the top left corner, for both anchor and pivot and
// pass a negative y.
GameObject* GalleryScene::Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position,
                              Vec2 size) {
    GameObject* go = World::Current().Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchor(anchor);
    rt->pivot = pivot;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
}

Text* GalleryScene::AddText(GameObject* go, const std::string& text, float fontSize) {
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = kInk;
    return t;
}

GameObject* GalleryScene::TextButton(GameObject* parent, const std::string& name, const std::string& caption,
                                     const std::string& sprite, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* go = Box(parent, name, anchor, {0.5f, 0.5f}, position, size);
    go->AddComponent<Image>()->sprite = sprite;
    go->AddComponent<Button>();
    GameObject* label = Box(go, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, size);
    label->GetComponent<RectTransform>()->Stretch();
    // The caption's size follows the button's height: 80 high gives 30.4.
    Text* t = AddText(label, caption, size.y * 0.38f);
    t->color = Color::White();
    t->bold = true;
    t->outlineColor = kInk;
    t->outlineWidth = 3;
    return go;
}

// Needs controller->pages to hold three entries already, since it stores a tab in each. The order
// of the names here must match the page numbers that the page builders use: 0 sprites, 1 sounds, 2
// widgets.
void GalleryScene::BuildTopBar(GameObject* chrome, GalleryController* controller) {
    GameObject* bar = Box(chrome, "TopBar", {0.5f, 1}, {0.5f, 1}, {0, 0}, {Screen::kDesignWidth, kBarHeight});
    bar->AddComponent<Image>()->color = kBar;
    // Anchored to the bar's bottom with its own pivot at the top, so the line hangs just below the
    // bar.
    Box(bar, "TopBarEdge", {0.5f, 0}, {0.5f, 1}, {0, 0}, {Screen::kDesignWidth, 5})->AddComponent<Image>()->color = kInk;
    Text* title = AddText(Box(bar, "Title", {0, 0.5f}, {0, 0.5f}, {32, 0}, {420, 90}), "Gallery", 54);
    title->bold = true;
    title->alignment = TextAlign::MiddleLeft;

    const char* names[] = {"SpritesTab", "SoundsTab", "WidgetsTab"};
    const std::string captions[] = {"Sprites", "Sounds", "Widgets"};
    const float width = 220, gap = 16;
    for (int i = 0; i < 3; ++i) {
        // Counts back from the bar's right end: the tabs' centres fall at -602, -366 and -130, and
        // the last one ends 20 units from the edge.
        float x = -20 - width / 2 - (2 - i) * (width + gap);
        GameObject* tab = TextButton(bar, names[i], captions[i], "ui/button_wide_blue", {1, 0.5f}, {x, 0}, {width, 80});
        tab->GetComponent<Button>()->onClick.push_back(
            Action::Bind(controller, "ShowPage(" + std::to_string(i) + ")", &GalleryController::ShowPage, i));
        controller->pages[i].tab = tab->GetComponent<Image>();
    }
}

// Fills the board with a heading per folder and a grid of cells, and returns the height used. y is
// the depth from the top and grows downwards, so positions take -y. GalleryBoard relies on this
// layout, with top pivots on direct children of the content, to tell which rows are near the view.
float GalleryScene::BuildSpriteCells(GameObject* content, float width) {
    const float cellW = 150, cellH = 172, gap = 8, headingH = 54;
    // The last column needs no gap after it, hence the extra gap in the sum: a width of 1110 gives
    // 1118 / 158, so 7 columns taking up 1098. The lower bound of 1 keeps a narrow board from
    // having none.
    const int columns = std::max(1, static_cast<int>((width + gap) / (cellW + gap)));
    float y = 6;
    int column = 0;
    std::string folder = "\n";  // matches no folder
    // Moves down only if the row has cells in it. A folder that exactly fills its last row has
    // already moved on, and the next heading must not leave an empty row.
    auto endRow = [&] {
        if (column > 0) y += cellH + gap;
        column = 0;
    };
    for (const std::string& name : SpriteNames()) {
        size_t slash = name.rfind('/');
        std::string dir = slash == std::string::npos ? "" : name.substr(0, slash);
        if (dir != folder) {
            endRow();
            folder = dir;
            GameObject* h = Box(content, ObjectName("Heading_", dir.empty() ? "top" : dir), {0, 1}, {0, 1}, {8, -y},
                                {width - 16, headingH});
            Text* t = AddText(h, dir.empty() ? "sprites/" : dir + "/", 32);
            t->bold = true;
            t->alignment = TextAlign::LowerLeft;
            y += headingH + 4;
        }
        GameObject* cell = Box(content, ObjectName("Sprite_", name), {0, 1}, {0, 1}, {column * (cellW + gap), -y},
                               {cellW, cellH});
        auto* back = cell->AddComponent<Image>();
        back->color = kCell;
        back->cornerRadius = 14;
        back->raycastTarget = false;
        auto* art = Box(cell, "Art", {0.5f, 1}, {0.5f, 1}, {0, -8}, {cellW - 16, cellH - 52})->AddComponent<Image>();
        art->sprite = name;
        art->preserveAspect = true;
        art->raycastTarget = false;
        const std::string shortName = name.substr(slash == std::string::npos ? 0 : slash + 1);
        // Names of up to 14 letters keep size 16; one of 20 letters shrinks to about 12.
        AddText(Box(cell, "Name", {0.5f, 0}, {0.5f, 0}, {0, 4}, {cellW - 4, 40}), shortName,
                FittingSize(shortName, cellW - 16, 16));
        if (++column == columns) endRow();
    }
    // A last row that is only partly filled still has to count towards the height, or the board
    // couldn't scroll far enough to show it.
    endRow();
    return y + 6;
}

GameObject* GalleryScene::BuildSpritesPage(GameObject* canvas, GameObject* chrome, GalleryController* controller) {
    GameObject* page = Box(canvas, "SpritesPage", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {});
    page->GetComponent<RectTransform>()->Stretch();
    // The height leaves 10 units free below the top bar and 10 at the bottom of the screen.
    const Vec2 boardSize{1110, Screen::kDesignHeight - kBarHeight - 20};
    GameObject* board = Box(page, "Board", {0, 1}, {0, 1}, {20, -kBarHeight - 10}, boardSize);
    GameObject* content = Box(board, "BoardContent", {0, 1}, {0, 1}, {0, 0}, {boardSize.x, 0});
    // The height is known only once the cells are laid out, so the content starts at 0 and is
    // corrected here. GalleryBoard takes its scroll limit from this value.
    content->GetComponent<RectTransform>()->sizeDelta.y = BuildSpriteCells(content, boardSize.x);
    auto* scroller = board->AddComponent<GalleryBoard>();
    scroller->content = content->GetComponent<RectTransform>();
    // A step of four fifths of the view keeps the last fifth in sight, so the reader doesn't lose
    // their place.
    scroller->pageStep = boardSize.y * 0.8f;

    // The scroll buttons stay above the board, on the top canvas.
    GameObject* buttons = Box(chrome, "ScrollButtons", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {});
    buttons->GetComponent<RectTransform>()->Stretch();
    struct Arrow {
        const char* name;
        const char* icon;
        float y;
        void (GalleryBoard::*scroll)();
        const char* action;
    };
    // The height also tells the two apart in the loop: a button above 300 becomes the board's
    // upButton and the other its downButton. Keep them on either side of that value when moving
    // them, or the wrong one is disabled at the ends of the board.
    const Arrow arrows[] = {{"ScrollUpButton", "ui/icon_up", 450, &GalleryBoard::ScrollUp, "ScrollUp"},
                            {"ScrollDownButton", "ui/icon_down", 190, &GalleryBoard::ScrollDown, "ScrollDown"}};
    for (const Arrow& a : arrows) {
        GameObject* b = Box(buttons, a.name, {1, 0}, {0.5f, 0.5f}, {-72, a.y}, {112, 112});
        b->AddComponent<Image>()->sprite = "ui/button_round_blue";
        auto* button = b->AddComponent<Button>();
        button->onClick.push_back(Action::Bind(scroller, a.action, a.scroll));
        Box(b, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {78, 78})->AddComponent<Image>()->sprite = a.icon;
        (a.y > 300 ? scroller->upButton : scroller->downButton) = button;
    }
    controller->pages[0].content = page;
    // The buttons sit on another canvas, so hiding the page wouldn't hide them; as its extra they
    // are switched along with it.
    controller->pages[0].extra = buttons;
    return page;
}

GameObject* GalleryScene::BuildSoundsPage(GameObject* canvas, GalleryController* controller) {
    GameObject* page = Box(canvas, "SoundsPage", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {});
    page->GetComponent<RectTransform>()->Stretch();
    const int columns = 6;
    const Vec2 cell{196, 80};
    const float gapX = 10, gapY = 12, top = kBarHeight + 24;
    // Centres the grid: six cells and five gaps take 1226 units, and half of what remains goes to
    // the left.
    const float left = (Screen::kDesignWidth - columns * cell.x - (columns - 1) * gapX) / 2;
    const auto& names = SoundBank::Names();
    for (size_t i = 0; i < names.size(); ++i) {
        // Fills row by row: sound 8 lands in column 2 of row 1, at 412 units right of left and 216
        // below the top.
        int col = static_cast<int>(i % columns), row = static_cast<int>(i / columns);
        GameObject* go = Box(page, "Sound_" + names[i], {0, 1}, {0, 1},
                             {left + col * (cell.x + gapX), -(top + row * (cell.y + gapY))}, cell);
        auto* image = go->AddComponent<Image>();
        image->cornerRadius = 22;
        go->AddComponent<Button>()->onClick.push_back(
            Action::Bind(controller, "PlaySound(" + names[i] + ")", &GalleryController::PlaySound, names[i]));
        GameObject* label = Box(go, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, cell);
        label->GetComponent<RectTransform>()->Stretch();
        AddText(label, names[i], FittingSize(names[i], cell.x - 24, 23));
        // No colour is set on the image here, because the controller's Update colours every entry
        // of this list each frame. The name must equal the one bound to PlaySound above, as it
        // decides which label lights up.
        controller->sounds.push_back({names[i], image});
    }
    controller->nowPlaying = AddText(Box(page, "NowPlaying", {0.5f, 0}, {0.5f, 0.5f}, {-140, 80}, {760, 70}),
                                     GalleryController::kHint, 34);
    GameObject* stop = TextButton(page, "StopSoundButton", "Stop", "ui/button_wide_yellow", {0.5f, 0}, {380, 80},
                                  {230, 80});
    stop->GetComponent<Button>()->onClick.push_back(Action::Bind(controller, "StopSound", &GalleryController::StopSound));
    controller->pages[1].content = page;
    return page;
}

// Makes the page's frame on the canvas and a separate world object for the widgets, and returns
// the world object, not the page, so that Build can fill it. The main camera must exist by now,
// since its scale and position mapping are used below.
GameObject* GalleryScene::BuildWidgetsPage(GameObject* canvas, GalleryController* controller) {
    GameObject* page = Box(canvas, "WidgetsPage", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {});
    page->GetComponent<RectTransform>()->Stretch();
    const Vec2 size{Screen::kDesignWidth - 40, Screen::kDesignHeight - kBarHeight - 20};
    // Measured from the bottom left: the area starts 10 units up and ends 10 units under the top
    // bar.
    const Vec2 center{Screen::kDesignWidth / 2, 10 + size.y / 2};
    GameObject* area = Box(page, "WidgetArea", {0, 0}, {0.5f, 0.5f}, center, size);
    // Only a frame: the widgets are world objects drawn beneath the UI.
    const float t = 6;
    struct Edge {
        const char* name;
        Vec2 anchor, size;
    };
    const Edge edges[] = {{"EdgeTop", {0.5f, 1}, {size.x, t}},
                          {"EdgeBottom", {0.5f, 0}, {size.x, t}},
                          {"EdgeLeft", {0, 0.5f}, {t, size.y}},
                          {"EdgeRight", {1, 0.5f}, {t, size.y}}};
    for (const Edge& e : edges) {
        // Using the anchor as the pivot too keeps each strip inside the area, flush with its side.
        auto* image = Box(area, e.name, e.anchor, e.anchor, {}, e.size)->AddComponent<Image>();
        image->color = kFrame;
        image->raycastTarget = false;
    }
    Text* caption = AddText(Box(area, "Caption", {0, 1}, {0, 1}, {20, -12}, {600, 50}), "Widget corner", 30);
    caption->alignment = TextAlign::UpperLeft;
    caption->color = kFrame;

    // Widgets are laid out for a 16 x 9 world-unit area; shrink that to fit the frame.
    Camera* camera = Camera::main();
    float k = camera->DesignUnitsPerWorldUnit();
    // The smaller ratio wins, so the corner fits both ways without being stretched. At 100 design
    // units per world unit, an area of 1200 x 600 gives 0.75 and 0.67, and 0.67 is used.
    float fit = std::min(size.x / k / kWidgetArea.x, size.y / k / kWidgetArea.y);
    GameObject* corner = World::Current().Create("WidgetCornerArea");
    corner->SetPosition(Vec3(camera->DesignToWorld(center), 0));
    corner->SetLocalScale({fit, fit, 1});
    controller->pages[2].content = page;
    // The corner isn't a child of the page, so it must be listed here to be shown and hidden with
    // it.
    controller->pages[2].extra = corner;
    return corner;
}

void GalleryScene::Build() {
    World& w = World::Current();
    GameObject* cam = w.Create("Main Camera");
    // Tagged and given its Camera first, because BuildWidgetsPage asks for Camera::main().
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = Color::Rgb(0xd6f1ff);

    GameObject* canvas = w.Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    GameObject* chrome = w.Create("TopCanvas");
    chrome->AddComponent<Canvas>()->sortingOrder = 1;  // the bar hides the board scrolling under it
    chrome->AddComponent<RectTransform>()->Stretch();

    GameObject* gallery = w.Create("Gallery");
    auto* controller = gallery->AddComponent<GalleryController>();
    controller->player = gallery->AddComponent<AudioSource>();
    // Must come before the builders below, which write to pages by index. None of them hides its
    // page; the controller's Start does that by showing shownPage alone.
    controller->pages.resize(3);
    BuildSpritesPage(canvas, chrome, controller);
    BuildSoundsPage(canvas, controller);
    WidgetCorner::Build(BuildWidgetsPage(canvas, controller));
    BuildTopBar(chrome, controller);
}

}  // namespace tt
