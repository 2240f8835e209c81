/*
 * Keeps the pieces as a stack: added at the back, taken from the back. Values are stored apart
 * from the weak link to the piece, so both removals cope with pieces that are already gone.
 */
#include "widgets/CurrencyPile.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "widgets/CurrencyScript.h"

namespace tt {

void CurrencyPile::Add(CurrencyScript* piece, int value) { pieces_.push_back({piece, value}); }

std::optional<int> CurrencyPile::ReturnLast() {
    if (pieces_.empty()) return std::nullopt;
    Entry last = pieces_.back();
    pieces_.pop_back();
    if (CurrencyScript* piece = last.piece.get()) {
        // Detached before the flight starts, so the piece no longer hangs on the hand it is
        // leaving.
        piece->gameObject()->SetParent(nullptr, true);
        piece->ReturnAndDestroy();
    }
    return last.value;
}

void CurrencyPile::DestroyAll() {
    for (const Entry& e : pieces_)
        if (CurrencyScript* piece = e.piece.get()) World::Current().Destroy(piece->gameObject());
    pieces_.clear();
}

}  // namespace tt
