/*
 * Runs the main menu: Start sets up music, icons, banner and greeting, and afterwards button
 * callbacks and the back key drive it. The mute and voice states live in SoundManager and Speech;
 * a toggle changes them there and then redraws its icon from what they report. Links out pass
 * through AskGate, which hands the gate an Action to run later. Scene references that are not set
 * are skipped.
 */
#include "app/MenuManager.h"

#include "app/AdBannerController.h"
#include "app/AppLinks.h"
#include "app/GameManager.h"
#include "app/GrownUpsGate.h"
#include "app/ProgressRecords.h"
#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Routines.h"
#include "platform/core/SceneManager.h"

namespace tt {

void MenuManager::Start() {
    SoundManager::StopBGM();
    SoundManager::SetBGMVolume(kMenuMusicVolume);
    SoundManager::PlayBGM(MenuMusic);
    // The scene's own sprites are remembered as the "on" icons. This has to come before the Show
    // calls below, which may replace them with the "off" sprites.
    if (Image* m = musicImg.get()) musicNormal = m->sprite;
    if (Image* s = sfxImg.get()) sfxNormal = s->sprite;
    if (Image* v = voiceImg.get()) voiceNormal = v->sprite;
    ShowMusicIcon();
    ShowSfxIcon();
    ShowVoiceIcon();
    if (AdBannerController* ads = AdBannerController::Find()) ads->ShowBannerAd();
    Greet();
}

// `greeted` is static, so it outlives this component and a return to the menu stays quiet. It is
// set before the delay, not when the voice plays, so a second Start within those 0.6 seconds
// schedules nothing more.
void MenuManager::Greet() {
    if (greeted) return;
    greeted = true;
    Speech::Prepare("menu_greeting");
    Routines::After(this, kGreetingDelay, [] { Speech::Say("menu_greeting"); }, "Greet");
}

void MenuManager::Update() {
    if (!Input::GetKeyDown(Key::Back)) return;
    // Also true in the frame where this same press closed the gate, so one press cannot close the
    // gate and then hide the info panel or quit as well, whichever component updates first.
    if (gate && gate->OwnsBackKey()) return;  // the back key closes the gate first
    GameObject* info = infoPanel.get();
    if (info && info->activeInHierarchy())
        HideInfoPanel();
    else
        SceneManager::Quit();
}

void MenuManager::SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) go->SetActive(shown);
}

void MenuManager::ShowMusicIcon() {
    if (Image* m = musicImg.get()) m->sprite = SoundManager::IsMusicMuted() ? musicOff : musicNormal;
}

void MenuManager::ShowSfxIcon() {
    if (Image* s = sfxImg.get()) s->sprite = SoundManager::IsSFXMuted() ? sfxOff : sfxNormal;
}

// Speech reports "on" where SoundManager reports "muted", so the two sprites stand in the opposite
// order here.
void MenuManager::ShowVoiceIcon() {
    if (Image* v = voiceImg.get()) v->sprite = Speech::VoiceOn() ? voiceNormal : voiceOff;
}

void MenuManager::GotoActivitySelectScreen() {
    SoundManager::PlaySFXRandomized(ButtonClickSFX);
    GameManager::Instance().GotoScene("activityselectscreen");
}

// The flag starts false and is not read from the panel, so the scene must start with the panel
// hidden; otherwise the first tap would show a panel already on screen.
void MenuManager::ToggleSettings() {
    SoundManager::PlaySFXRandomized(ButtonClickSFX);
    SetShown(settingsPanel, !isSettingsActive);
    isSettingsActive = !isSettingsActive;
}

void MenuManager::ToggleMusic() {
    SoundManager::PlaySFXRandomized(ButtonClickSFX);
    if (SoundManager::IsMusicMuted())
        SoundManager::EnableMusicImmediate();
    else
        SoundManager::DisableMusicImmediate();
    ShowMusicIcon();
}

void MenuManager::ToggleSFX() {
    // Switch first, then click: silent when effects were just muted, audible when switched on.
    if (SoundManager::IsSFXMuted())
        SoundManager::EnableSoundImmediate();
    else
        SoundManager::DisableSoundImmediate();
    SoundManager::PlaySFXRandomized(ButtonClickSFX);
    ShowSfxIcon();
}

void MenuManager::ToggleVoice() {
    SoundManager::PlaySFXRandomized(ButtonClickSFX);
    Speech::SetVoiceOn(!Speech::VoiceOn());
    ShowVoiceIcon();
}

// Only asks the gate. The rating is recorded in OpenStorePage, so a gate closed without passing
// leaves the flag as it was.
void MenuManager::RateTheGame() {
    SoundManager::PlaySFXRandomized(ButtonClickSFX);
    Log::Line("Rate the Game Please");
    AskGate(Action::Bind(this, "OpenStorePage", &MenuManager::OpenStorePage));
}

// Rated only once the store page has really been handed over.
void MenuManager::OpenStorePage() {
    if (AppLinks::OpenStorePage()) ProgressRecords::MarkRated();
}

void MenuManager::ShowInfoPanel() {
    SoundManager::PlaySFXRandomized(ButtonClickSFX);
    SetShown(darkBG, true);
    SetShown(infoPanel, true);
}

void MenuManager::AskForPrivacyPage() {
    SoundManager::PlaySFXRandomized(ButtonClickSFX);
    AskGate(Action::Bind(this, "OpenPrivacyPage", &MenuManager::OpenPrivacyPage));
}

void MenuManager::OpenPrivacyPage() { AppLinks::OpenPrivacyPolicy(); }

// Without a gate the action is dropped, not run, so a scene that forgets to set `gate` loses its
// links instead of opening them unguarded.
void MenuManager::AskGate(Action onPassed) {
    if (GrownUpsGate* g = gate.get())
        g->Ask(std::move(onPassed));
    else
        Log::Warning("no grown-ups' gate on this screen: the link stays closed");
}

void MenuManager::HideInfoPanel() {
    SoundManager::PlaySFXRandomized(ButtonClickSFX);
    SetShown(infoPanel, false);
    SetShown(darkBG, false);
}

void MenuManager::SelectClass(int classid) { Log::Line("Class Selected " + std::to_string(classid)); }

}  // namespace tt
