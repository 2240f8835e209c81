#pragma once
#include <optional>
#include <vector>

#include "platform/core/Ref.h"

namespace tt {

class CurrencyScript;

// The pieces lying on one pile in the hand, oldest first. Each keeps its value beside it, so
// a total kept from the pile never depends on an object that may already be gone.
class CurrencyPile {
public:
    void Add(CurrencyScript* piece, int value);
    // Takes the newest piece out of the pile now, before its flight home begins, so later taps
    // see the hand as it is; the piece flies back to where it was copied and goes. Its value,
    // or nothing when the pile is empty.
    std::optional<int> ReturnLast();
    // Every piece goes at once, without a flight.
    void DestroyAll();

    bool empty() const { return pieces_.empty(); }
    int size() const { return static_cast<int>(pieces_.size()); }

private:
    struct Entry {
        Ref<CurrencyScript> piece;
        int value = 0;
    };
    std::vector<Entry> pieces_;
};

}  // namespace tt
