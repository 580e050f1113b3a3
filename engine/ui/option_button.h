#pragma once
// A button showing one chosen item of a list; pressing it opens the list above
// everything, and choosing a row selects that item and emits `item_selected`.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node_ref.h"
#include "engine/ui/button.h"
#include "engine/ui/popup_list.h"

namespace engine {

class OptionButton : public Button {
public:
    explicit OptionButton(std::string name = "OptionButton");

    // --- items; an id of -1 takes the item's index
    void add_item(std::string text, int id = -1);
    void add_icon_item(std::shared_ptr<Texture> icon, std::string text, int id = -1);
    void set_item_text(int index, std::string text);
    void set_item_icon(int index, std::shared_ptr<Texture> icon);
    void set_item_disabled(int index, bool disabled);
    void clear();
    int get_item_count() const { return int(items_.size()); }
    const std::string& get_item_text(int index) const;
    int get_item_id(int index) const;
    // -1 when no item has the id.
    int get_item_index(int id) const;

    // --- selection: select() emits nothing; a choice in the list emits item_selected
    void select(int index);
    int get_selected() const { return selected_; }
    int get_selected_id() const { return selected_ >= 0 ? get_item_id(selected_) : -1; }
    Signal<int> item_selected;

    // --- the list
    // Font size of the rows (0: the button's).
    void set_list_font_size(int size) { list_font_size_ = size; }
    void show_popup();
    PopupList* get_popup() const { return popup_.get(); }

    Vec2 get_minimum_size() const override;
    void draw(Canvas& canvas) override;

protected:
    void on_pressed() override { show_popup(); }

private:
    bool valid(int index) const { return index >= 0 && index < int(items_.size()); }
    void show_selected();

    std::vector<OptionItem> items_;
    int selected_ = -1;
    int list_font_size_ = 0;
    NodeRef<PopupList> popup_;
};

}  // namespace engine
