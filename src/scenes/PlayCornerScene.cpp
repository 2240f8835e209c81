/*
 * Lays out a screen of three picture cards, a title and a back button, and gives the main menu the
 * button that leads there. Build creates the PlayCornerManager before the widgets, because the
 * cards and the back button bind their actions to it. The cards come from kCards, and an entry's
 * index sets both its place in the row and its turn in the bobbing. AddMenuButton runs while the
 * menu is being built, so it uses the static PlayCornerManager::Open instead of a manager object.
 */
#include "scenes/PlayCornerScene.h"

#include <array>
#include <string>

#include "app/PlayCornerManager.h"
#include "app/UiFactory.h"
#include "games/apples/ToyCarScene.h"
#include "games/bricksum/BrickSumScene.h"
#include "games/icecream/IcecreamScene.h"
#include "widgets/AmbientMotion.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tt {
namespace {
using UI = UiFactory;

struct Card {
    const char* button;
    const char* thumb;
    const char* caption;
    const char* scene;
};
const std::array<Card, 3> kCards{{{"BrickSumButton", "playcorner/thumb_bricksum", "Brick Sums", BrickSumScene::kName},
                                  {"IcecreamButton", "playcorner/thumb_icecream", "Ice Creams", IcecreamScene::kName},
                                  {"ToyCarButton", "playcorner/thumb_toycar", "Toy Car", ToyCarScene::kName}}};
constexpr float kCardGap = 400;
constexpr Vec2 kCardSize{352, 272};  // the carousel's frame, four fifths the size
// Leaves 16 units of the frame showing on every side: (352 - 320) / 2 and (272 - 240) / 2.
constexpr Vec2 kThumbSize{320, 240};

void BuildCard(GameObject* canvas, PlayCornerManager* corner, int i) {
    const Card& c = kCards[i];
    // Index 1 is the middle of the row, so 0, 1, 2 give x = -400, 0, 400, with 48 units free
    // between cards 352 wide. A fourth card would put the row off centre.
    const float x = (i - 1) * kCardGap;
    Button* b = UI::IconButton(canvas, c.button, "carousel/panel_frame", "", UI::kCenter, {x, 10}, kCardSize,
                               Action::Bind(corner, std::string("OpenGame(") + c.scene + ")",
                                            &PlayCornerManager::OpenGame, std::string(c.scene)));
    GameObject* card = b->gameObject();
    UI::Picture(card, std::string(c.button) + "Picture", c.thumb, UI::kCenter, {0, 0}, kThumbSize);
    AmbientMotion::Beat(card, "bob", TweenKind::Scale, {1.04f, 1.04f, 1}, 2.7f, i * 0.9f);  // in turn, left to right
    // The caption hangs on the canvas, not on the card, so the card's bobbing scale leaves the
    // text still.
    Text* caption = UI::Label(canvas, std::string(c.button) + "Text", c.caption, UI::kCenter, {x, -178}, {340, 70}, 50);
    UI::Outline(caption, 5);
}

}  // namespace

void PlayCornerScene::Build() {
    Engine::Current().SetCalmScene(true);  // only the cards and the bunting sway
    UI::Camera(Color::Rgb(0xfff4dc));
    UI::WorldSprite("Background", "playcorner/background", {0, 0, 0});

    auto* corner = World::Current().Create("PlayCornerManager")->AddComponent<PlayCornerManager>();
    corner->CornerMusic = AudioSystem::Clip("music_menu");
    corner->ButtonClickSFX = AudioSystem::Clip("button_press");

    GameObject* canvas = UI::Canvas();
    UI::Picture(canvas, "TitleBanner", "menu/title_banner", UI::kTop, {0, -105}, {720, 187});
    UI::Outline(UI::Label(canvas, "TitleText", "Play Corner", UI::kTop, {0, -92}, {560, 120}, 84), 6);
    for (int i = 0; i < static_cast<int>(kCards.size()); ++i) BuildCard(canvas, corner, i);
    UI::IconButton(canvas, "BackButton", "ui/button_round", "ui/icon_back", UI::kTopRight, {-75, -70}, {110, 110},
                   Action::Bind(corner, "GotoMenu", &PlayCornerManager::GotoMenu));
}

void PlayCornerScene::AddMenuButton(GameObject* canvas, Component* menu) {
    const AudioClip* click = AudioSystem::Clip("button_press");
    // The hop below ends at {245, 100}, which is this position raised by 8 units, so change the
    // two together.
    Button* box = UI::IconButton(canvas, "ToyBoxButton", "playcorner/toy_box", "", UI::kBottom, {245, 92},
                                 {176, 160}, Action::Call(menu, "OpenPlayCorner", [click](Component*) {
                                     // The component passed in is ignored, since Open needs only
                                     // the captured clip.
                                     PlayCornerManager::Open(click);
                                 }));
    // A little hop now and then: on a screen drawn in software, moving is cheap where turning is not.
    AmbientMotion::Beat(box->gameObject(), "hop", TweenKind::AnchoredPosition, {245, 100, 0}, 4.2f);
}

}  // namespace tt
