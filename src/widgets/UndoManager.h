#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tt {

// Space key undo for one object: keeps a hidden copy taken at start (and after each undo)
// and swaps it in for the live object. Put it on an object other than the watched one, or
// each snapshot would carry an undo manager of its own.
class UndoManager : public Component {
    TT_COMPONENT(UndoManager)
public:
    Ref<GameObject> copyObject;  // the live object
    Ref<GameObject> prevObject;  // the hidden snapshot

    void Start() override;
    void Update() override;
    void UndoObject();

private:
    static GameObject* Snapshot(GameObject* of);
};

}  // namespace tt
