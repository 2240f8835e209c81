/*
 * Finds the slot for a money value and keeps its count and its visibility in step. It works on the
 * owner's own vectors through references, so changes to the counts show there at once and the
 * owner must outlive it.
 */
#include "widgets/CurrencySlots.h"

#include "platform/core/GameObject.h"

namespace tt {
namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

int CurrencySlots::SlotOf(int value) const {
    // Bounded by the shorter list, so a slot found here is a valid index into the pieces too.
    for (size_t i = 0; i < values_.size() && i < pieces_.size(); ++i)
        if (values_[i] == value) return static_cast<int>(i);
    return -1;
}

GameObject* CurrencySlots::TemplateFor(int value) const {
    const int slot = SlotOf(value);
    return slot < 0 ? nullptr : pieces_[slot].get();
}

void CurrencySlots::TakeOne(int value) {
    const int slot = SlotOf(value);
    // Also turns away -1, so a value without a slot changes nothing.
    if (!Counted(slot)) return;
    counts_[slot] -= 1;
    // From 2 to 1 the piece stays; from 1 to 0 it is hidden.
    if (counts_[slot] <= 0) SetActive(pieces_[slot], false);
}

void CurrencySlots::GiveBack(int value) {
    const int slot = SlotOf(value);
    if (!Counted(slot)) return;
    counts_[slot] += 1;
    SetActive(pieces_[slot], true);
}

void CurrencySlots::ShowByCounts() const {
    for (size_t i = 0; i < pieces_.size(); ++i) SetActive(pieces_[i], i < counts_.size() && counts_[i] > 0);
}

}  // namespace tt
