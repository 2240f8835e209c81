#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/DrawCommand.h"
#include "platform/render/PixelRect.h"

namespace tt {

// The parts of the picture that change from one frame's draw commands to the next: the pixels
// of every command added, removed or changed, in the old frame and in the new. Unchanged
// commands are matched in order, so outside the regions the same commands cover every pixel
// in the same order and it already looks right. The regions are merged into a few rectangles;
// when they would cover much of the area, or the frames hardly match, the answer is "all".
class DirtyRegions {
public:
    // Where one command's pixels went and what drew them.
    struct Footprint {
        PixelRect box;         // every pixel it may have changed
        uint64_t texture = 0;  // the picture it copied, when the command alone does not decide it
        // A sprite neither turned nor flipped: the texture, box and tint alone decide what it
        // drew, so moving or growing by less than a pixel changes nothing.
        bool plain = false;
        uint32_t tint = 0;
    };
    struct Frame {
        const std::vector<DrawCommand>& commands;
        const std::vector<Footprint>& footprints;
    };

    static constexpr size_t kMaxRects = 8;
    static constexpr size_t kLookAhead = 8;    // how far an added or removed command is looked for
    static constexpr size_t kMaxChanged = 256;  // changed commands beyond which matching stops
    static constexpr int64_t kSlack = 32 * 32;  // pixels one rectangle may waste to replace two
    static constexpr double kWholeShare = 0.5;  // of the area, beyond which all is drawn
    static constexpr int kFar = 1 << 20;        // a step for commands that came or went

    // Compares the frame on the target with the next one, within `area`.
    void Compare(const Frame& before, const Frame& after, PixelRect area);
    bool whole() const { return whole_; }
    // Rectangles to draw again when not whole; none when nothing changed.
    const std::vector<PixelRect>& rects() const { return rects_; }
    // How far, in whole pixels, the furthest changed command moved an edge of its box: 0 when
    // nothing changed, 1 for a change in place, kFar when commands came or went or all changed.
    int step() const { return whole_ ? kFar : step_; }

private:
    bool Same(size_t i, size_t j) const;
    size_t Ahead(size_t i, size_t j, size_t iEnd, size_t jEnd, bool inAfter) const;
    void Align(size_t i, size_t iEnd, size_t j, size_t jEnd);
    void Mark(const Footprint& f);
    void MarkChangedInPlace(const Footprint& before, const Footprint& after);
    void Add(PixelRect r);
    void MergeCheapestPair();
    void Finish();

    const Frame* before_ = nullptr;
    const Frame* after_ = nullptr;
    PixelRect area_;
    std::vector<PixelRect> rects_;
    size_t changed_ = 0;
    int step_ = 0;
    bool whole_ = false;
};

}  // namespace tt
