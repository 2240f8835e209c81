/*
 * Undo destroys the live object, activates the snapshot in its place and takes a new snapshot from
 * that, so it can be repeated.
 */
#include "widgets/UndoManager.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/core/World.h"

namespace tt {

GameObject* UndoManager::Snapshot(GameObject* of) {
    if (!of) return nullptr;
    GameObject* copy = World::Current().Instantiate(of, of->parent());
    copy->SetActive(false);
    return copy;
}

void UndoManager::Start() { prevObject = Snapshot(copyObject.get()); }

void UndoManager::Update() {
    if (Input::GetKeyDown(Key::Space)) UndoObject();
}

void UndoManager::UndoObject() {
    GameObject* snapshot = prevObject.get();
    if (!snapshot) return;  // nothing to go back to: keep the live object
    if (GameObject* live = copyObject.get()) World::Current().Destroy(live);
    snapshot->SetActive(true);
    // The live object is now a different one, so references held elsewhere to the old object do
    // not follow.
    copyObject = snapshot;
    // Copied right at the swap, so the next undo returns to this same state.
    prevObject = Snapshot(snapshot);
}

}  // namespace tt
