#pragma once
// One group of the diagnostic list: a title line over its entries. The group named
// "999" holds the chips of objects without findings in a centred flow; "99" the rows
// whose time is not known yet; "4" down to "0" the rows filed under that time. The
// list orders the groups by the number in their names, largest first.

#include <string>
#include <vector>

#include "engine/ui/box_container.h"

namespace engine {
class Container;
class Label;
}  // namespace engine

namespace xenopsy {

class DiagnosticGroup : public engine::VBoxContainer {
public:
    // The keys of the two groups that are no time; a time's group is keyed by its number.
    static constexpr int NO_DAMAGE = 999;
    static constexpr int UNKNOWN_TIME = 99;
    static constexpr int CHIP_SEPARATION = 10;
    static constexpr int ROW_SEPARATION = 5;

    // Named after its `key`; `chips` lays the entries out as a centred flow, else as a column.
    DiagnosticGroup(int key, std::string title, bool chips, float title_width, int title_font_size);

    // What the group is found and sorted by.
    int get_key() const { return key_; }
    engine::Label& get_title() const { return *title_; }
    engine::Container& get_entries() const { return *entries_; }
    // The entries, in order (titles excepted).
    std::vector<engine::Node*> get_entry_list() const;
    bool has_entries() const { return !get_entry_list().empty(); }

private:
    int key_;
    engine::Label* title_;
    engine::Container* entries_;
};

}  // namespace xenopsy
