/*
 * Finds the rectangles that differ between two frames by diffing their command lists. Compare
 * trims the equal ends, Align pairs up the middle and marks what was added, removed or altered,
 * Add keeps the rectangles few, and Finish decides whether they are worth using. Setting whole_
 * ends the search and leaves no rectangles. step_ holds the largest move in place, or kFar once
 * commands came or went.
 */
#include "platform/render/DirtyRegions.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tt {

void DirtyRegions::Compare(const Frame& before, const Frame& after, PixelRect area) {
    rects_.clear();
    changed_ = 0;
    step_ = 0;
    area_ = area;
    const size_t n = before.commands.size(), m = after.commands.size();
    // Footprints are matched to commands by index, so unequal counts rule out a comparison.
    whole_ = before.footprints.size() != n || after.footprints.size() != m;
    if (whole_) return;
    before_ = &before;
    after_ = &after;
    // Most frames change a few commands in place: skip the matching ends first.
    size_t head = 0;
    while (head < n && head < m && Same(head, head)) ++head;
    // The tail stops where the head ended, so no command is counted twice: growing from 2 equal
    // commands to 3 gives head 2, tail 0 and one addition.
    size_t tail = 0;
    while (tail < n - head && tail < m - head && Same(n - 1 - tail, m - 1 - tail)) ++tail;
    Align(head, n - tail, head, m - tail);
    Finish();
    before_ = after_ = nullptr;
}

bool DirtyRegions::Same(size_t i, size_t j) const {
    const Footprint& a = before_->footprints[i];
    const Footprint& b = after_->footprints[j];
    if (a.texture != b.texture || !(a.box == b.box)) return false;
    if (a.plain && b.plain) return a.tint == b.tint;
    return before_->commands[i] == after_->commands[j];
}

// Returns the smallest distance to a match, or 0 for none within kLookAhead.
size_t DirtyRegions::Ahead(size_t i, size_t j, size_t iEnd, size_t jEnd, bool inAfter) const {
    for (size_t d = 1; d <= kLookAhead; ++d) {
        if (inAfter ? j + d < jEnd && Same(i, j + d) : i + d < iEnd && Same(i + d, j)) return d;
    }
    return 0;
}

void DirtyRegions::Align(size_t i, size_t iEnd, size_t j, size_t jEnd) {
    while (i < iEnd && j < jEnd && !whole_) {
        if (Same(i, j)) {
            ++i, ++j;
            continue;
        }
        // The old command turns up a little later: the new ones before it were added.
        // The new command was a little further on: the old ones before it went away.
        size_t added = Ahead(i, j, iEnd, jEnd, true);
        size_t removed = Ahead(i, j, iEnd, jEnd, false);
        // Old A B against new X A B finds A one further on, so X is marked as added and the lists
        // line up again. If both directions match, the shorter jump wins and a tie counts as
        // added.
        if (added && (!removed || added <= removed)) {
            for (; added > 0; --added) Mark(after_->footprints[j++]);
            step_ = kFar;
        } else if (removed) {
            for (; removed > 0; --removed) Mark(before_->footprints[i++]);
            step_ = kFar;
        } else {
            MarkChangedInPlace(before_->footprints[i++], after_->footprints[j++]);
        }
    }
    if (i < iEnd || j < jEnd) step_ = kFar;
    while (i < iEnd && !whole_) Mark(before_->footprints[i++]);
    while (j < jEnd && !whole_) Mark(after_->footprints[j++]);
}

void DirtyRegions::MarkChangedInPlace(const Footprint& before, const Footprint& after) {
    const PixelRect &a = before.box, &b = after.box;
    const int moved = std::max({std::abs(a.x0 - b.x0), std::abs(a.y0 - b.y0), std::abs(a.x1 - b.x1), std::abs(a.y1 - b.y1)});
    // At least 1, so a change of tint alone still differs from no change.
    step_ = std::max(step_, std::max(moved, 1));
    // Both boxes count: the old place must be cleared and the new one drawn.
    Mark(before);
    Mark(after);
}

void DirtyRegions::Mark(const Footprint& f) {
    if (++changed_ > kMaxChanged) {
        whole_ = true;
        return;
    }
    Add(f.box);
}

void DirtyRegions::Add(PixelRect r) {
    r = r.Intersect(area_);
    if (r.Empty()) return;
    // Take in every rectangle that one bigger rectangle covers for little more.
    for (size_t k = 0; k < rects_.size();) {
        PixelRect u = rects_[k].Union(r);
        // Two 10 by 10 boxes 5 apart in a row have a union of 250 against 200, so they merge if
        // kSlack is at least 50.
        if (u.Area() <= rects_[k].Area() + r.Area() + kSlack) {
            r = u;
            rects_.erase(rects_.begin() + static_cast<long>(k));
            // r has grown, so rectangles passed over earlier may now be worth taking in.
            k = 0;
        } else {
            ++k;
        }
    }
    rects_.push_back(r);
    if (rects_.size() > kMaxRects) MergeCheapestPair();
}

void DirtyRegions::MergeCheapestPair() {
    size_t best[2] = {0, 1};
    int64_t cost = std::numeric_limits<int64_t>::max();
    for (size_t a = 0; a < rects_.size(); ++a)
        for (size_t b = a + 1; b < rects_.size(); ++b) {
            int64_t c = rects_[a].Union(rects_[b]).Area() - rects_[a].Area() - rects_[b].Area();
            if (c < cost) cost = c, best[0] = a, best[1] = b;
        }
    PixelRect u = rects_[best[0]].Union(rects_[best[1]]);
    // The larger index goes first, so the smaller one stays valid.
    rects_.erase(rects_.begin() + static_cast<long>(best[1]));
    rects_.erase(rects_.begin() + static_cast<long>(best[0]));
    // Add may call back here, but each round removes two rectangles and returns at most one, so
    // this ends.
    Add(u);
}

void DirtyRegions::Finish() {
    int64_t total = 0;
    for (const PixelRect& r : rects_) total += r.Area();
    // Rectangles may overlap, and shared pixels are then counted more than once.
    if (total > kWholeShare * static_cast<double>(area_.Area())) whole_ = true;
    if (whole_) rects_.clear();
}

}  // namespace tt
