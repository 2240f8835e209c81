/*
 * Runs the play corner: Start sets the music and says hello, buttons open games, and the back key
 * goes to the menu. All scene changes go through GameManager.
 */
#include "app/PlayCornerManager.h"

#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "platform/input/Input.h"

namespace tt {

void PlayCornerManager::Start() {
    GameManager::Instance().SetCurrentScreen();
    SoundManager::StopBGM();
    SoundManager::SetBGMVolume(kMusicVolume);
    SoundManager::PlayBGM(CornerMusic);
    Speech::Say("playcorner_hello");
}

void PlayCornerManager::Update() {
    if (Input::GetKeyDown(Key::Back)) GotoMenu();
}

void PlayCornerManager::OpenGame(std::string sceneName) {
    SoundManager::PlaySFXRandomized(ButtonClickSFX);
    GameManager& nav = GameManager::Instance();
    // Must come before GotoScene: it records the scene current at this moment, the one a game's
    // back returns to.
    nav.SetPreviousScreenToCurrentScene();
    nav.GotoScene(sceneName);
}

void PlayCornerManager::GotoMenu() {
    SoundManager::PlaySFXRandomized(ButtonClickSFX);
    GameManager::Instance().GotoScene("menuscreen");
}

void PlayCornerManager::Open(const AudioClip* clickSFX) {
    SoundManager::PlaySFXRandomized(clickSFX);
    GameManager::Instance().GotoScene(kSceneName);
}

}  // namespace tt
