/*
 * Fits the font size by measuring the shown text with the tree's font library, so outside a tree
 * the size is left alone until enter_tree. Later changes of text or width run the search again,
 * starting from the size the label already has.
 */
#include "engine/ui/auto_size_label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/scene_tree.h"
#include "engine/ui/text_textures.h"

namespace engine {

AutoSizeLabel::AutoSizeLabel(std::string name, std::string text) : Label(std::move(name), std::move(text)) {
    set_clip_text(true);
}

// Lowering the limit shrinks the font at once. Raising it does not run the search here, so the
// text grows at the next update.
void AutoSizeLabel::set_max_font_size(int size) {
    max_font_size_ = std::max(1, size);
    if (get_font_size() > max_font_size_) set_font_size(max_font_size_);
}

void AutoSizeLabel::enter_tree() {
    Label::enter_tree();
    update_font_size();
}

void AutoSizeLabel::shown_text_changed() { update_font_size(); }

void AutoSizeLabel::size_changed() {
    Label::size_changed();
    // Only the width decides the fit, so a change of height alone is ignored.
    if (get_size().x != fitted_width_) update_font_size();
}

void AutoSizeLabel::update_font_size() {
    if (!get_tree()) return;  // measured once it enters a tree
    FontLibrary& fonts = TextTextures::of(*get_tree()).fonts();
    fitted_width_ = get_size().x;
    const std::string& text = get_shown_text();
    // A label 100.7 wide is held to 100.
    const float width = std::floor(get_size().x);
    int f = get_font_size();
    int fitting = 0;  // none remembered yet
    // A face that opens at one size opens at all: asking once spares an open per size tried.
    if (fonts.chain().empty() || !fonts.font(fonts.chain().front(), f, is_bold())) {
        std::fprintf(stderr, "Could not create a string\n");
        return;
    }
    for (int step = 0; step < max_font_size_; ++step) {
        float w = float(fonts.measure(text, f, is_bold()).width);
        if (w > width) {
            // A size that fitted was seen before this one, so the search has crossed the edge:
            // from 20, if 21 fits and 22 does not, it settles on 21.
            if (fitting) {
                f = fitting;
                break;
            }
            if (f == 1) break;
            --f;
        } else if (f < max_font_size_) {
            fitting = f;
            ++f;
        } else {
            break;
        }
    }
    set_font_size(f);
}

}  // namespace engine
