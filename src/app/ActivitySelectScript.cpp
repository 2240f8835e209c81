/*
 * Runs the activity carousel: one centred card, a neighbour peeking in on either side, and the
 * rest off screen. currentGameThumb is the state everything shares; buttons and swipes change it
 * through ShowNextThumb and ShowPrevThumb, which move the cards, title, arrow buttons and spoken
 * name along with it. Start restores the last activity and applies the star locks. StartGame then
 * either refuses a locked card or leaves for the card's scene, and the link to the feedback form
 * goes through the grown-ups' gate.
 */
#include "app/ActivitySelectScript.h"

#include <cmath>

#include "app/AdBannerController.h"
#include "app/AppLinks.h"
#include "app/GameManager.h"
#include "app/GrownUpsGate.h"
#include "app/MenuSectionPanelScript.h"
#include "app/ProgressRecords.h"
#include "audio/SoundManager.h"
#include "audio/Speech.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/GameTime.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Routines.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"

namespace tt {

// The order matters: locks are applied before PrepareSpeech reads isLocked, and the last activity
// is centred before SendOuterCardsAway places cards around currentGameThumb.
void ActivitySelectScript::Start() {
    GameManager::Instance().SetCurrentScreen();
    // The carousel opens on the first card, which has nothing before it; restoring a later card
    // turns the button on again.
    SetInteractable(prevActivityBtn, false);
    SetupStarScoreText();
    checkHorizontalSwipes();
    Log::Line("GameManager.Instance.currentGameID" + std::to_string(GameManager::currentGameID));
    if (GameManager::currentGameID > 0) ChangeToPreviousGameThumb();
    SendOuterCardsAway(true);
    PrepareSpeech();
    // The index is read when the delay ends, so if the child has stepped on by then, the card now
    // centred is named.
    Routines::After(this, kFirstNameDelay, [this] { SayName(currentGameThumb); }, "SayFirstName");
}

void ActivitySelectScript::Update() {
    // While the gate owns the back key, this screen ignores it, so one press does not also leave
    // for the menu. Swipes are skipped for that time too.
    if (gate && gate->OwnsBackKey()) return;
    if (Input::GetKeyDown(Key::Back)) {
        GotoPreviousMenu();
        return;
    }
    if (!swipeRoutineRunning) return;
    for (const Touch& touch : Input::touches()) TrackSwipe(touch);
}

// --- scene data, read defensively so a short list never reads past its end

MenuSectionPanelScript* ActivitySelectScript::Panel(int index) const {
    // Null stands for both an index out of range and an empty reference, so callers can ask for
    // neighbours such as -1 and need one check.
    return index >= 0 && index < PanelCount() ? gameThumbPanels[index].get() : nullptr;
}

std::string ActivitySelectScript::TitleOf(int index) const {
    return index >= 0 && index < static_cast<int>(levelTitleNames.size()) ? levelTitleNames[index] : std::string();
}

// A missing entry counts as a threshold of 0 stars.
int ActivitySelectScript::ThresholdOf(int index) const {
    return index >= 0 && index < static_cast<int>(numStarsToUnlock.size()) ? numStarsToUnlock[index] : 0;
}

void ActivitySelectScript::SetInteractable(const Ref<Button>& button, bool on) {
    if (Button* b = button.get()) b->interactable = on;
}

void ActivitySelectScript::ShowTitle(int index) {
    if (Text* t = levelTitleText.get()) t->text = TitleOf(index);
}

// --- speech: activity names are keyed by scene, so a later language is one more table

void ActivitySelectScript::PrepareSpeech() {
    // Stops at the shorter of the two lists, since a card without a scene name has no line to
    // prepare.
    for (int i = 0; i < PanelCount() && i < static_cast<int>(sceneNames.size()); ++i) {
        Speech::Prepare("activity_" + sceneNames[i]);
        // The locked line contains the card's own star threshold, so it is prepared per locked
        // card.
        if (MenuSectionPanelScript* panel = Panel(i); panel && panel->isLocked)
            Speech::Prepare("carousel_locked", {ThresholdOf(i)});
    }
}

void ActivitySelectScript::SayName(int index) {
    if (index >= 0 && index < static_cast<int>(sceneNames.size())) Speech::Say("activity_" + sceneNames[index]);
}

// --- star total and locks

void ActivitySelectScript::SetupStarScoreText() {
    int total = ProgressRecords::StarTotal(PanelCount());
    int maximum = ProgressRecords::StarMaximum(PanelCount());
    if (GameObject* more = moreButton.get()) more->SetActive(ProgressRecords::ShowsMoreButton(total));
    CheckForLevelUnlocks(total);
    if (Text* t = StarScoreText.get()) t->text = ProgressRecords::StarTotalText(total, maximum);
}

// Applies locks but does not lift any: a card whose threshold is met is left as it is.
void ActivitySelectScript::CheckForLevelUnlocks(int numStarCollected) {
    for (int i = 0; i < PanelCount(); ++i) {
        if (!ProgressRecords::IsLocked(numStarCollected, ThresholdOf(i))) continue;
        Log::Line("Lock the Level" + std::to_string(i));
        if (MenuSectionPanelScript* panel = Panel(i)) panel->LockTheIcon(ThresholdOf(i));
    }
}

// --- stepping

void ActivitySelectScript::ChangeToPreviousGameThumb() {
    int id = GameManager::currentGameID;
    // A remembered id can exceed the number of cards here; it is then ignored and the opening
    // state stays.
    if (id >= PanelCount()) {
        Log::Warning("last activity " + std::to_string(id) + " has no panel; the carousel opens on the first");
        return;
    }
    // Moves are instant, so the screen opens in place. For id 3, cards 0 to 2 go left and 3 to the
    // centre; SendOuterCardsAway then sends 0 and 1 far left and 5 onwards far right.
    for (int i = 0; i <= id; ++i) {
        MenuSectionPanelScript* panel = Panel(i);
        if (!panel) continue;
        if (i < id) {
            panel->MoveToLeft(true);
            continue;
        }
        panel->MoveToCenter(true);
        currentGameThumb = i;
        ShowTitle(i);
        // Both arrows go on first, then the one at an end of the row goes off again.
        SetInteractable(nextActivityBtn, true);
        SetInteractable(prevActivityBtn, true);
        if (i == 0) SetInteractable(prevActivityBtn, false);
        if (i == PanelCount() - 1) SetInteractable(nextActivityBtn, false);
    }
}

// Steps one card on. From card 1 of five: 1 goes left, 2 to the centre, 3 comes in at the right
// and 0 leaves far left. On the last card it does nothing, not even the click sound.
void ActivitySelectScript::ShowNextThumb() {
    if (currentGameThumb >= PanelCount() - 1) return;
    SoundManager::PlaySFXRandomized(ButtonClickSFX);
    if (MenuSectionPanelScript* panel = Panel(currentGameThumb)) panel->MoveToLeft(false);
    // Must change before AfterStep, which centres whichever card the index names.
    currentGameThumb += 1;
    ShowTitle(currentGameThumb);
    SetInteractable(prevActivityBtn, true);
    if (currentGameThumb == PanelCount() - 1) SetInteractable(nextActivityBtn, false);
    AfterStep();
    // The next card comes in from off screen to peek at the right; the one two back leaves.
    if (MenuSectionPanelScript* next = Panel(currentGameThumb + 1)) next->MoveToRight(false);
    // After the step from card 0 this asks for card -1, which Panel answers with null.
    if (MenuSectionPanelScript* gone = Panel(currentGameThumb - 2)) gone->MoveToFarLeft(false);
    SayName(currentGameThumb);
}

// The mirror of ShowNextThumb: from card 3, 3 goes right, 2 to the centre, 1 comes in at the left
// and 4 leaves far right.
void ActivitySelectScript::ShowPrevThumb() {
    if (currentGameThumb <= 0) return;
    SoundManager::PlaySFXRandomized(ButtonClickSFX);
    if (MenuSectionPanelScript* panel = Panel(currentGameThumb)) panel->MoveToRight(false);
    currentGameThumb -= 1;
    ShowTitle(currentGameThumb);
    SetInteractable(nextActivityBtn, true);
    if (currentGameThumb == 0) SetInteractable(prevActivityBtn, false);
    AfterStep();
    if (MenuSectionPanelScript* before = Panel(currentGameThumb - 1)) before->MoveToLeft(false);
    if (MenuSectionPanelScript* gone = Panel(currentGameThumb + 2)) gone->MoveToFarRight(false);
    SayName(currentGameThumb);
}

// Only the centred card and its two neighbours are on screen; the rest wait off it.
void ActivitySelectScript::SendOuterCardsAway(bool instant) {
    for (int i = 0; i < PanelCount(); ++i) {
        MenuSectionPanelScript* panel = Panel(i);
        if (!panel) continue;
        // With card 0 centred nothing is below -1, so cards 2 onwards go right and none go left.
        if (i < currentGameThumb - 1) panel->MoveToFarLeft(instant);
        if (i > currentGameThumb + 1) panel->MoveToFarRight(instant);
    }
}

// Play is switched off while the cards move, so a tap in that time does not start an activity; it
// returns after kPlayButtonDelay.
void ActivitySelectScript::AfterStep() {
    SetInteractable(PlayLevelBtn, false);
    activatePlayButton(kPlayButtonDelay);
    if (MenuSectionPanelScript* panel = Panel(currentGameThumb)) panel->MoveToCenter(false);
}

void ActivitySelectScript::activatePlayButton(float delay) {
    // The button returns for locked cards as well; StartGame is what turns those away.
    Routines::After(this, delay, [this] { SetInteractable(PlayLevelBtn, true); }, "activatePlayButton");
}

// --- swipes

void ActivitySelectScript::checkHorizontalSwipes() { swipeRoutineRunning = true; }

// A swipe counts as soon as the finger has gone far enough, without waiting for its release. Began
// arms it, Canceled disarms it, and Stationary and Ended leave the state alone but still reach the
// distance test below.
void ActivitySelectScript::TrackSwipe(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Canceled: couldBeSwipe = false; break;
        // One stroke steps one panel: a touch that already swiped is not re-armed by moving on.
        case TouchPhase::Moved: couldBeSwipe = !swipeTaken; break;
        case TouchPhase::Began:
            couldBeSwipe = true;
            swipeTaken = false;
            // Distance and time are measured from here for the whole stroke, so a touch held
            // beyond maxSwipeTime cannot become a swipe later.
            startPos = {touch.position.x, touch.position.y, 0};
            swipeStartTime = static_cast<float>(GameTime::time());
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Ended: break;
    }
    if (!couldBeSwipe) return;
    float elapsed = static_cast<float>(GameTime::time()) - swipeStartTime;
    float dx = touch.position.x - startPos.x;
    // If the limits were 0.5 s and 50, a move of 60 after 0.3 s would count, but not after 0.6 s.
    if (elapsed >= maxSwipeTime || std::fabs(dx) <= minSwipeDist) return;
    couldBeSwipe = false;
    // Set even when the row has no card in that direction, so the stroke is used up either way.
    swipeTaken = true;
    // The cards follow the finger: moving right brings back the previous one, moving left the
    // next.
    if (dx >= 0) {
        Log::Line("Right-swipe");
        if (currentGameThumb > 0) ShowPrevThumb();
    } else {
        Log::Line("Left-swipe");
        if (currentGameThumb < PanelCount() - 1) ShowNextThumb();
    }
}

// --- leaving

void ActivitySelectScript::StartGame(int gameID) {
    MenuSectionPanelScript* panel = Panel(currentGameThumb);
    // A locked card answers with a shake, a sound and the stars it needs, and nothing about the
    // current game changes.
    if (panel && panel->isLocked) {
        Log::Line("Activity Locked");
        panel->ShakeLock();
        SoundManager::PlaySFXRandomized(WrongClickSFX);
        Speech::Say("carousel_locked", {ThresholdOf(currentGameThumb)});
        return;
    }
    // Start reads this on return, to reopen the carousel on the same card.
    GameManager::currentGameID = currentGameThumb;
    // The scene list may be shorter than the row of cards, so the index is checked before reading
    // it.
    const std::string scene = currentGameThumb < static_cast<int>(sceneNames.size()) ? sceneNames[currentGameThumb] : "";
    // An activity that is not built yet: stay here with the banner and "back" as they are.
    if (!SceneManager::IsRegistered(scene)) {
        Log::Error("activity " + std::to_string(currentGameThumb) + " (scene \"" + scene +
                   "\") is not available; staying on the carousel");
        return;
    }
    if (AdBannerController* ads = AdBannerController::Find()) ads->HideBannerAd();
    // Must come before GotoScene, while this carousel is still the current scene.
    GameManager::Instance().SetPreviousScreenToCurrentScene();
    GameManager::Instance().GotoScene(scene);
}

void ActivitySelectScript::GotoPreviousMenu() { GameManager::Instance().GotoScene("menuscreen"); }

void ActivitySelectScript::OnMoreButtonClicked() {
    // The form is handed to the gate as an action and not opened here; without a gate there is no
    // other way to it.
    if (GrownUpsGate* g = gate.get())
        g->Ask(Action::Bind(this, "OpenFeedbackForm", &ActivitySelectScript::OpenFeedbackForm));
    else
        Log::Warning("no grown-ups' gate on this screen: the link stays closed");
}

void ActivitySelectScript::OpenFeedbackForm() { AppLinks::OpenFeedbackForm(); }

}  // namespace tt
