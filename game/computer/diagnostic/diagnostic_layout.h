#pragma once
// Where the diagnostic panel puts its pieces, as the computer's layout
// (content/layouts/screens/computer.json) gives them: the still picture, the list of
// findings and its rows, the empty list's word and the hint.

#include "engine/core/math.h"

namespace xenopsy {

struct DiagnosticLayout {
    engine::Rect2 panel;
    // In the panel's own coordinates.
    engine::Rect2 camera;
    engine::Rect2 list;
    engine::Rect2 no_data;
    engine::Rect2 hint;
    int title_font_size = 28;
    float title_width = 350;
    engine::Vec2 row_size{300, 60};
    int row_font_size = 46;
    engine::Vec2 chip_size{72, 72};
};

}  // namespace xenopsy
