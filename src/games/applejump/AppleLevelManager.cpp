#include "games/applejump/AppleLevelManager.h"

#include <algorithm>

#include "games/applejump/AppleScript.h"
#include "platform/core/GameObject.h"

namespace tt {

// A level that is switched on by the game wakes at once but starts only before its first
// frame, after the game has already reset and thinned out its apples. Counting on waking
// as well means those calls see every apple, whatever count the scene gave.
void AppleLevelManager::Awake() { CountApples(); }

void AppleLevelManager::Start() { CountApples(); }

void AppleLevelManager::CountApples() {
    if (GameObject* container = appleContainer.get()) numApples = static_cast<int>(container->childCount());
}

void AppleLevelManager::SetActiveApples(int numApplesToCollect) {
    GameObject* container = appleContainer.get();
    if (!container) return;
    // A scene count above the children it has would reach past the last one.
    const int n = std::min(numApples, container->childCount());
    for (int i = std::max(0, numApplesToCollect); i < n; ++i)
        if (auto* apple = container->GetChild(i)->GetComponent<AppleScript>()) apple->DisableApple();
}

void AppleLevelManager::ResetApples() {
    GameObject* container = appleContainer.get();
    if (!container) return;
    for (GameObject* child : container->Children())
        if (auto* apple = child->GetComponent<AppleScript>()) apple->Reset();
}

}  // namespace tt
