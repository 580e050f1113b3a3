/*
 * Keeps a list of items and mirrors the selected one into the text and icon of the underlying
 * Button. Changes to the shown item go through show_selected(), so the face follows the data.
 * show_popup() gives a PopupList its own copy of the items and puts it in the UiOverlay; the row
 * it reports comes back through select() and then item_selected. popup_ only refers to that list,
 * which frees itself.
 */
#include "engine/ui/option_button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/ui/text_textures.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_overlay.h"

namespace engine {

namespace {
// get_item_text() returns a reference, so a bad index needs a string that outlives the call.
const std::string NO_TEXT;
constexpr float ARROW = 14;  // room of the ▾ at the right
}  // namespace

OptionButton::OptionButton(std::string name) : Button(std::move(name)) {
    set_alignment(HAlign::Left);
    set_expand_icon(true);
}

void OptionButton::add_item(std::string text, int id) { add_icon_item(nullptr, std::move(text), id); }

void OptionButton::add_icon_item(std::shared_ptr<Texture> icon, std::string text, int id) {
    // An id below zero becomes the item's index, as the size is read before the push: the third
    // item gets 2. Ids are not checked for duplicates, and get_item_index() returns the first
    // match.
    items_.push_back({std::move(text), std::move(icon), id < 0 ? int(items_.size()) : id, false});
    // The first item is selected as soon as there is one.
    if (selected_ < 0) selected_ = 0;
    show_selected();
    update_minimum_size();
}

void OptionButton::set_item_text(int index, std::string text) {
    if (!valid(index)) return;
    items_[size_t(index)].text = std::move(text);
    if (index == selected_) show_selected();
    update_minimum_size();
}

void OptionButton::set_item_icon(int index, std::shared_ptr<Texture> icon) {
    if (!valid(index)) return;
    items_[size_t(index)].icon = std::move(icon);
    if (index == selected_) show_selected();
}

void OptionButton::set_item_disabled(int index, bool disabled) {
    if (valid(index)) items_[size_t(index)].disabled = disabled;
}

void OptionButton::clear() {
    items_.clear();
    selected_ = -1;
    show_selected();
    update_minimum_size();
}

const std::string& OptionButton::get_item_text(int index) const {
    return valid(index) ? items_[size_t(index)].text : NO_TEXT;
}

int OptionButton::get_item_id(int index) const { return valid(index) ? items_[size_t(index)].id : -1; }

int OptionButton::get_item_index(int id) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].id == id) return int(i);
    return -1;
}

void OptionButton::select(int index) {
    // -1 clears the selection; other invalid indices leave it as it was.
    if (!valid(index) && index != -1) return;
    selected_ = index;
    show_selected();
}

void OptionButton::show_selected() {
    set_text(valid(selected_) ? items_[size_t(selected_)].text : "");
    set_icon(valid(selected_) ? items_[size_t(selected_)].icon : nullptr);
}

void OptionButton::show_popup() {
    if (!get_tree() || items_.empty()) return;
    if (PopupList* open = popup_.get()) open->close();
    int size = list_font_size_ > 0 ? list_font_size_ : get_font_size();
    auto list = std::make_unique<PopupList>(items_, selected_, size, get_global_rect());
    PopupList* shown = UiOverlay::of(*get_tree()).add_child(std::move(list));
    popup_ = NodeRef<PopupList>(shown);
    shown->item_chosen.connect(this, [this](int index) {
        // Selecting first lets handlers of item_selected read the new choice from get_selected().
        select(index);
        item_selected.emit(index);
    });
}

Vec2 OptionButton::get_minimum_size() const {
    Vec2 own = Button::get_minimum_size();
    if (!get_tree()) return own;
    // As wide as the longest item, so that choosing one never resizes the button.
    FontLibrary& fonts = TextTextures::of(*get_tree()).fonts();
    float text_now = float(fonts.measure(get_shown_text(), get_font_size()).width);
    float widest = text_now;
    for (const OptionItem& item : items_)
        widest = std::max(widest, float(fonts.measure(item.text, get_font_size()).width));
    // Replaces the shown text's width by the widest one: 60 with a text of 30 and a widest of 50
    // gives 80, then the arrow and separation are added. widest starts at text_now, so the
    // difference is never negative.
    return {own.x + widest - text_now + ARROW + float(get_theme().separation), own.y};
}

void OptionButton::draw(Canvas& canvas) {
    Button::draw(canvas);
    StyleBox style = get_style(get_look_state());
    Rect2 content = style.content_rect(Rect2({0, 0}, get_size()));
    // With the content ending at x 100, the arrow's centre is 93 and its base runs from 86 to 100.
    float cx = content.end().x - ARROW / 2, cy = std::floor(get_size().y / 2);
    canvas.draw_polygon({{cx - ARROW / 2, cy - ARROW / 4}, {cx + ARROW / 2, cy - ARROW / 4}, {cx, cy + ARROW / 3}},
                        get_font_color(get_look_state()));
}

}  // namespace engine
