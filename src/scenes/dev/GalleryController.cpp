/*
 * Switches between the gallery's pages and plays its sounds through one shared player. PlaySound
 * and StopSound only act on the player and the name; Update watches the player every frame and
 * brings the hint text and label colours into line.
 */
#include "scenes/dev/GalleryController.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace tt {
namespace {
constexpr const char* kTabShown = "ui/button_wide";
constexpr const char* kTabHidden = "ui/button_wide_blue";
constexpr Color kLabel = Color::Rgb(0xfff4dc);
constexpr Color kLabelPlaying = Color::Rgb(0xffd23f);
}  // namespace

void GalleryController::Start() { ShowPage(shownPage); }

void GalleryController::ShowPage(int index) {
    // An index out of range is ignored and the current page stays.
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    shownPage = index;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        const Page& p = pages[i];
        bool shown = i == index;
        if (p.content) p.content->SetActive(shown);
        if (p.extra) p.extra->SetActive(shown);
        if (p.tab) p.tab->sprite = shown ? kTabShown : kTabHidden;
    }
}

void GalleryController::PlaySound(std::string name) {
    const AudioClip* clip = AudioSystem::Clip(name);
    // An unknown name returns before Stop, so a sound already playing carries on.
    if (!player || !clip) return;
    player->Stop();
    player->clip = clip;
    player->loop = false;
    player->Play();
    playing_ = name;
    if (nowPlaying) nowPlaying->text = "Playing: " + name;
    Log::Line("Gallery plays " + name);
}

void GalleryController::StopSound() {
    if (player) player->Stop();
}

void GalleryController::Update() {
    bool on = player && player->isPlaying();
    // Catches both a sound that ran to its end and one cut off by StopSound, which leaves playing_
    // for this step to clear.
    if (!on && !playing_.empty()) {
        playing_.clear();
        if (nowPlaying) nowPlaying->text = kHint;
    }
    for (const SoundLabel& s : sounds)
        if (s.image) s.image->color = on && s.name == playing_ ? kLabelPlaying : kLabel;
}

}  // namespace tt
