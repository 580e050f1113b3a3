#pragma once
// A one-line label that fits its font size to its width: the largest size up to
// `max_font_size` at which the text fits, reached by single steps from the size it
// has. It recomputes only when the shown text really changes or its size changes,
// and clips what does not fit even at size 1.

#include "engine/ui/label.h"

namespace engine {

class AutoSizeLabel : public Label {
public:
    static constexpr int DEFAULT_MAX_FONT_SIZE = 56;

    explicit AutoSizeLabel(std::string name = "AutoSizeLabel", std::string text = "");

    // --- the largest size it may take; a current size above it comes down to it
    void set_max_font_size(int size);
    int get_max_font_size() const { return max_font_size_; }

    // Steps the font size from the current one to the fitting one.
    void update_font_size();

    void enter_tree() override;

protected:
    void shown_text_changed() override;
    void size_changed() override;

private:
    int max_font_size_ = DEFAULT_MAX_FONT_SIZE;
    float fitted_width_ = -1;  // the width of the last fit, to tell a real resize
};

}  // namespace engine
