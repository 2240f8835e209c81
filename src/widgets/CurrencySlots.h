#pragma once
#include <vector>

#include "platform/core/Ref.h"

namespace tt {

class GameObject;

// The slots of a money tray, seen through the fields of the component that owns them: slot i
// is the piece pieces[i] of value values[i], with counts[i] pieces left this round. A slot is
// shown while it has pieces; a value is found at the first slot that has it.
class CurrencySlots {
public:
    CurrencySlots(const std::vector<Ref<GameObject>>& pieces, const std::vector<int>& values, std::vector<int>& counts)
        : pieces_(pieces), values_(values), counts_(counts) {}

    int SlotOf(int value) const;  // -1 when no slot has the value
    GameObject* TemplateFor(int value) const;
    // One piece of that value went into the hand; its slot goes when none is left.
    void TakeOne(int value);
    // One came back; its slot shows again.
    void GiveBack(int value);
    // Each piece shown while its slot has pieces (a negative count is a scene mistake: none).
    void ShowByCounts() const;

private:
    bool Counted(int slot) const { return slot >= 0 && slot < static_cast<int>(counts_.size()); }

    const std::vector<Ref<GameObject>>& pieces_;
    const std::vector<int>& values_;
    std::vector<int>& counts_;
};

}  // namespace tt
