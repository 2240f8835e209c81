#pragma once
#include "platform/core/Component.h"

namespace tt {

// Keeps a label's font size a fixed share of its rectangle's height, so a number on a board
// that zooms in grows with the board.
class FontFitsHeight : public Component {
    TT_COMPONENT(FontFitsHeight)
public:
    float share = 0.6f;  // font size / rectangle height

    void Start() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();
};

}  // namespace tt
