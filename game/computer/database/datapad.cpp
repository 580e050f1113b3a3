/*
 * Switches the database between its four sections, with current_tab as the single state that
 * decides what is seen. The constructor builds the buttons and sections and files both under their
 * tab's enum value. The first enter_tree applies what depends on the day, and from then on each
 * press sets current_tab and calls show_section, which brings buttons, sections and placeholder in
 * line with it.
 */
#include "game/computer/database/datapad.h"

#include "engine/render/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/computer/database/damages_section.h"
#include "game/computer/database/field_nodes.h"
#include "game/computer/database/races_section.h"
#include "game/computer/database/skins_section.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"

namespace xenopsy {

Datapad::Datapad(const DatabaseLayout& layout, engine::Resources* resources)
    : engine::Control(NODE_NAME), layout_(layout), resources_(resources) {
    set_mouse_filter(engine::MouseFilter::Ignore);
    // The buttons' names are the ones the computer's marks look for.
    add_section_button(TABS::RACES, "Races", keys::DATABASE_RACES);
    add_section_button(TABS::SKINS, "Skins", keys::DATABASE_SKINS);
    add_section_button(TABS::DAMAGES, "Damages", keys::DATABASE_DAMAGES);
    add_section_button(TABS::ORGANS, "Organs", keys::DATABASE_ORGANS);
    placeholder_ = add_field_label(this, "Placeholder", layout_.field("Placeholder"), layout_.text);
    placeholder_->set_text_key(keys::DATABASE_PLACEHOLDER.value());
    races_ = add_child(std::make_unique<RacesSection>(layout_, resources_));
    skins_ = add_child(std::make_unique<SkinsSection>(layout_, resources_));
    damages_ = add_child(std::make_unique<DamagesSection>(layout_, resources_));
    sections_[size_t(TABS::RACES)] = races_;
    sections_[size_t(TABS::SKINS)] = skins_;
    sections_[size_t(TABS::DAMAGES)] = damages_;
    // No entry is made for NONE, so get_section and get_section_button return null for it.
    sections_[size_t(TABS::ORGANS)] = build_organs();
}

void Datapad::add_section_button(TABS tab, const char* name, const TextKey& title) {
    auto* button = make_child<engine::Button>(name);
    const CardField& field = layout_.field(name);
    button->set_rect(field.rect);
    if (field.font_size > 0) button->set_font_size(field.font_size);
    button->set_text_key(title.value());
    button->set_toggle_mode(true);
    button->set_expand_icon(true);
    // The tab is captured by value, so one handler serves all four buttons.
    button->pressed.connect(this, [this, tab] { _on_section_pressed(tab); });
    buttons_[size_t(tab)] = button;
}

engine::Control* Datapad::build_organs() {
    auto* section = add_field_area(this, "OrgansSection", layout_.field("Section"));
    const auto picture = [&](const char* name, const std::string& path) {
        auto* rect = add_field_picture(section, name, layout_.field(name));
        // With no resources or an empty path the picture node is still made, only without a
        // texture, so later lookups by name find it.
        if (resources_ && !path.empty()) rect->set_texture(resources_->load_texture(path));
        return rect;
    };
    picture("Diagram", layout_.diagram_image);
    picture("Arrows", layout_.arrows_image)->hide();
    auto* hint = add_field_label(section, "OrganHint", layout_.field("OrganHint"), layout_.text);
    hint->set_text_key(keys::DATABASE_ORGAN_HINT.value());
    hint->hide();
    return section;
}

void Datapad::enter_tree() {
    // On a later entry the open section and the unlocked buttons stay as they were.
    if (built_) return;
    built_ = true;
    current_tab = TABS::NONE;
    _unlock_sections();
    // Both nodes were hidden when built. With ORGAN_HINT_DAY at 6 they stay hidden on day 5 and
    // show on day 6.
    if (GameManager::of(*this).CURRENT_DAY >= ORGAN_HINT_DAY)
        for (const char* name : {"Arrows", "OrganHint"})
            sections_[size_t(TABS::ORGANS)]->find_child_as<engine::CanvasItem>(name, false)->show();
    show_section();
}

void Datapad::ready() {
    Global& global = Global::of(*this);
    // Each new level clears the species filter and makes verifying available again, while the open
    // section is left alone.
    global.level_started.connect(this, [this] {
        races_->reset_filter();
        races_->enable_verify();
    });
}

void Datapad::_unlock_sections() {
    const GameManager& manager = GameManager::of(*this);
    for (TABS tab : {TABS::RACES, TABS::SKINS, TABS::DAMAGES, TABS::ORGANS}) {
        // The table is keyed by the tab's enum name and holds its first day: a value of 3 hides
        // the button on day 2 and shows it on day 3. A tab without an entry keeps the visibility
        // it has.
        const auto found = manager.main_tabs_visibility.find(std::string(engine::enum_name(tab)));
        if (found != manager.main_tabs_visibility.end())
            buttons_[size_t(tab)]->set_visible(manager.CURRENT_DAY >= found->second);
    }
}

void Datapad::show_section() {
    for (TABS tab : {TABS::RACES, TABS::SKINS, TABS::DAMAGES, TABS::ORGANS}) {
        // The state is set without a signal, since a pressed signal would lead back through
        // _on_section_pressed into this method.
        buttons_[size_t(tab)]->set_pressed_no_signal(tab == current_tab);
        sections_[size_t(tab)]->set_visible(tab == current_tab);
    }
    placeholder_->set_visible(current_tab == TABS::NONE);
}

void Datapad::_on_section_pressed(TABS tab) {
    current_tab = tab;
    show_section();
    Global::of(*this).blink_killed.emit(buttons_[size_t(tab)]);
}

}  // namespace xenopsy
