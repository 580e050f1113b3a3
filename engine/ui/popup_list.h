#pragma once
// The list an option button opens: rows of icon and text in a panel above
// everything, the row under the pointer lit. A click on a row chooses it; a press
// anywhere else closes the list (and goes no further).

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/text_picture.h"

namespace engine {

class Texture;

struct OptionItem {
    std::string text;
    std::shared_ptr<Texture> icon;
    int id = 0;
    bool disabled = false;
};

class PopupList : public Control {
public:
    // `anchor` is the opener's rectangle on the canvas: the list opens below it, or above when it has no room.
    PopupList(std::vector<OptionItem> items, int selected, int font_size, Rect2 anchor);

    // --- rows
    int get_item_count() const { return int(items_.size()); }
    // The row's rectangle in the list's own coordinates.
    Rect2 get_item_rect(int index) const;
    int get_hovered() const { return hovered_; }

    // A row was clicked (its index); the list frees itself afterwards.
    Signal<int> item_chosen;
    Signal<> closed;
    void close();

    void enter_tree() override;
    void gui_input(InputEvent& event) override;
    void input(InputEvent& event) override;
    void draw(Canvas& canvas) override;

private:
    float row_height() const;
    int row_at(Vec2 point) const;
    void place();

    std::vector<OptionItem> items_;
    int selected_;
    int font_size_;
    Rect2 anchor_;
    int hovered_ = -1;
    float scroll_ = 0;
    int visible_rows_ = 0;
    std::vector<TextPicture> normal_, lit_;
    bool closing_ = false;
};

}  // namespace engine
