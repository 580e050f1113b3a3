/*
 * Shows the rules in force on the current day through a column of toggle buttons and a stack of
 * panels, one visible at a time. The constructor makes the buttons and panels without any day
 * data; entering the tree then runs build_for_day, which takes the day from GameManager, hides
 * what has not been introduced yet and adds the rule cards. After that open does the switching.
 * Names tie buttons_, panels_, lists_ and sections_ together, and the constructor fills these
 * maps, so it must have run before the others look anything up.
 */
#include "game/computer/protocols/protocols.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "game/computer/database/field_nodes.h"
#include "game/computer/protocols/rule_card.h"
#include "game/records/day_params.h"
#include "game/records/game_tuning.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"

namespace xenopsy {

namespace {

constexpr int BUTTON_SEPARATION = 8;
constexpr int CARD_SEPARATION = 14;
constexpr float RENT_HEIGHT = 60;

// The explanation texts' keys, by panel or section.
constexpr const char* RENT_TEXT = "PROTOCOLS_RENT_TEXT";
constexpr const char* RACE_TEXT = "PROTOCOLS_RACE_TEXT";
constexpr const char* IDENTITY_TEXT = "PROTOCOLS_IDENTITY_TEXT";
constexpr const char* CLEANING_TEXT = "PROTOCOLS_CLEANING_TEXT";
constexpr const char* DISPOSAL_TEXT = "PROTOCOLS_DISPOSAL_TEXT";
constexpr const char* CONTENTS_TEXT = "PROTOCOLS_CONTENTS_TEXT";
// A prefix: the version number is appended, as in PROTOCOLS_CAUSE_0.
constexpr const char* CAUSE_TEXT = "PROTOCOLS_CAUSE_";
constexpr const char* BUTTON_TEXT = "PROTOCOLS_BTN_";

// True from the listed day on: with 3 listed, day 2 fails and day 3 passes. A key with no day
// counts as not reached, so its button stays hidden.
bool reached(int day, const std::map<std::string, int>& days, const char* key) {
    const auto found = days.find(key);
    return found != days.end() && day >= found->second;
}

std::string upper(std::string text) {
    // toupper is undefined for negative values other than EOF, and char may be signed, hence the
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

}  // namespace

Protocols::Protocols(const ProtocolsLayout& layout) : engine::Control(NODE_NAME), layout_(layout) {
    set_mouse_filter(engine::MouseFilter::Ignore);
    build_buttons();
    build_panels();
}

void Protocols::build_buttons() {
    auto* column = make_child<engine::VBoxContainer>("Buttons");
    column->set_rect(layout_.field("Buttons").rect);
    column->set_separation(BUTTON_SEPARATION);
    column->set_mouse_filter(engine::MouseFilter::Ignore);
    // Made before the loop because some buttons need it as their parent; the moves after the loop
    // then put it last.
    rules_ = column->make_child<engine::VBoxContainer>("Rules");
    static_cast<engine::VBoxContainer*>(rules_)->set_separation(BUTTON_SEPARATION);
    rules_->set_mouse_filter(engine::MouseFilter::Ignore);
    requests_box_ = rules_->make_child<engine::VBoxContainer>("RequestsBox");
    requests_box_->set_mouse_filter(engine::MouseFilter::Ignore);
    for (const auto& [name, panel] : BUTTONS) {
        const std::string key(name);
        // Three rule buttons and the requests button go under rules_, so hiding that box hides
        // them together; the others, Disposal included, sit straight in the column.
        engine::Node* parent = key == "Requests"                                                   ? requests_box_
                               : key == "Cleaning" || key == "Disposition" || key == "Destination" ? rules_
                                                                                                   : column;
        auto* button = parent->make_child<engine::Button>(key);
        button->set_text_key(BUTTON_TEXT + upper(key));
        button->set_toggle_mode(true);
        button->set_custom_minimum_size(layout_.button_size);
        button->set_font_size(layout_.button_font_size);
        button->set_expand_icon(true);
        button->add_to_group(GROUP);
        button->pressed.connect(this, [this, key] { open(key); });
        buttons_[key] = button;
    }
    // The rules area follows the objective buttons, its requests last.
    column->move_child(rules_, int(column->get_children().size()) - 1);
    rules_->move_child(requests_box_, int(rules_->get_children().size()) - 1);
}

engine::Control* Protocols::add_panel(const std::string& name) {
    // Every panel takes the same "Panel" place and starts hidden, so they lie on top of one
    // another and whoever shows one must hide the rest, as open does.
    const CardField& place = layout_.field("Panel");
    auto* panel = make_child<engine::Control>(name);
    panel->set_rect(place.rect);
    panel->set_mouse_filter(engine::MouseFilter::Ignore);
    panel->hide();
    panels_[name] = panel;
    return panel;
}

engine::RichTextLabel* Protocols::add_text(engine::Node* parent, const std::string& name, const std::string& key) {
    auto* text = parent->make_child<engine::RichTextLabel>(name);
    text->set_text_key(key);
    text->set_font_size(layout_.text_font_size);
    text->set_default_color(layout_.text);
    text->set_fit_content(true);
    text->set_mouse_filter(engine::MouseFilter::Ignore);
    return text;
}

void Protocols::build_panels() {
    const engine::Vec2 size = layout_.field("Panel").rect.size;
    // Adds a scrolling list that fills the panel from top down to its lower edge. For Rent top is
    // 60, so in a panel 700 high the list gets 640 under the rent line; the others pass 0.
    const auto column = [&](engine::Control* panel, float top) {
        auto* scroll = panel->make_child<engine::ScrollContainer>("Scroll");
        scroll->set_rect({{0, top}, {size.x, size.y - top}});
        auto* list = scroll->make_child<engine::VBoxContainer>("Column");
        list->set_separation(CARD_SEPARATION);
        list->set_custom_minimum_size({size.x - 20, 0});
        list->set_mouse_filter(engine::MouseFilter::Ignore);
        return list;
    };
    engine::Control* rent = add_panel("Rent");
    rent_ = rent->make_child<engine::RichTextLabel>("RentText");
    rent_->set_auto_translate(false);
    rent_->set_font_size(layout_.text_font_size);
    rent_->set_default_color(layout_.text);
    rent_->set_rect({{0, 0}, {size.x, RENT_HEIGHT}});
    add_text(column(rent, RENT_HEIGHT), "Explanation", RENT_TEXT);
    for (const auto& [name, key] : {std::pair{"Race", RACE_TEXT}, std::pair{"Identity", IDENTITY_TEXT}})
        add_text(column(add_panel(name), 0), "Explanation", key);
    lists_["Cause"] = column(add_panel("Cause"), 0);
    engine::VBoxContainer* sections = column(add_panel("Disposal"), 0);
    // sections_ goes by section, so "Disposal" here is one text inside the panel of that name,
    // shown or hidden apart from it.
    for (const auto& [name, key] : {std::pair{"Cleaning", CLEANING_TEXT}, std::pair{"Disposal", DISPOSAL_TEXT},
                                    std::pair{"Contents", CONTENTS_TEXT}})
        sections_[name] = add_text(sections, name, key);
    for (const char* name : {"Memos", "Protocols", "Destination", "Requests"})
        lists_[name] = column(add_panel(name), 0);
    no_requests_ = add_field_label(&get_panel("Requests"), "NoRequests",
                                   {{{0, 0}, {size.x, 80}}, 32, engine::HAlign::Center}, layout_.caption);
    no_requests_->set_text_key(keys::NO_REQUESTS.value());
    no_requests_->set_autowrap(true);
    engine::Control* no_data = add_panel("NoData");
    add_field_label(no_data, "Pick", {{{0, size.y / 2 - 40}, {size.x, 80}}, 32, engine::HAlign::Center},
                    layout_.caption)
        ->set_text_key(keys::PROTOCOLS_PICK.value());
}

void Protocols::enter_tree() {
    // build_for_day appends cards and cause texts without clearing, so a second run would double
    // them.
    if (built_) return;
    built_ = true;
    build_for_day();
    // Shown directly, not through open, so no button is pressed and blink_killed is not emitted.
    // An unknown first_panel falls back to NoData.
    const auto first = panels_.find(layout_.first_panel);
    (first == panels_.end() ? get_panel("NoData") : *first->second).show();
}

void Protocols::build_for_day() {
    const GameManager& manager = GameManager::of(*this);
    const Data& data = Data::of(*this);
    const int day = manager.CURRENT_DAY;
    const auto& tabs = manager.main_tabs_visibility;
    get_button("Rent").set_visible(reached(day, tabs, "PROTOCOL_RENT"));
    get_button("Race").set_visible(reached(day, tabs, "PROTOCOL_RACE"));
    get_button("Cause").set_visible(reached(day, tabs, "PROTOCOL_CAUSE"));
    get_button("Identity").set_visible(reached(day, tabs, "PROTOCOL_IDENTITY"));
    // The disposal memos grade from their own day; a rules area hidden until the
    // cleaning memos would keep them from the player on the days between.
    const bool rules = day >= std::min(manager.cleaning_memo_day, manager.util_memo_day);
    rules_->set_visible(rules);
    get_button("Disposal").set_visible(rules);
    get_button("Cleaning").set_visible(day >= manager.cleaning_memo_day);
    get_button("Disposition").set_visible(day >= manager.util_memo_day);
    get_button("Destination").set_visible(day >= manager.item_memo_day);
    requests_box_->set_visible(day >= manager.requests_day);

    rent_->set_text(data.tr(keys::CRYO_RENT.value()) + " [color=" + layout_.accent + "]" +
                    std::to_string(rent_of_day(manager.cryo_price, day)) + "$[/color]");

    // Searches from the highest update down for the first whose day has come. With updates 1, 2
    // and 3 on days 0, 4 and 9, day 5 rejects 3, accepts 2 and gives version 1, as the texts count
    // from 0. If none has come, -1 matches no text and all stay hidden.
    int version = -1;
    for (int k = int(manager.cause_rules_updates.size()); k >= 1 && version < 0; --k) {
        const auto found = manager.cause_rules_updates.find(k);
        if (found != manager.cause_rules_updates.end() && day >= found->second) version = k - 1;
    }
    for (int k = 0; k < int(manager.cause_rules_updates.size()); ++k) {
        auto* text = add_text(lists_.at("Cause"), std::to_string(k), CAUSE_TEXT + std::to_string(k));
        text->set_visible(k == version);
        cause_versions_.push_back(text);
    }

    sections_.at("Cleaning")->set_visible(day >= manager.cleaning_memo_day);
    sections_.at("Disposal")->set_visible(day >= manager.util_memo_day);
    sections_.at("Contents")->set_visible(day >= manager.item_memo_day);

    if (day >= manager.cleaning_memo_day) fill_list("Memos", manager.cleaning_memo, manager.cleaning_memo_day);
    if (day >= manager.util_memo_day) fill_list("Protocols", manager.util_memo, manager.util_memo_day);
    if (day >= manager.item_memo_day) fill_list("Destination", manager.item_memo, manager.item_memo_day);
    // The lower bound is tested before the cast, as a negative day would become a huge index. A
    // day outside the records has no requests and shows the label instead.
    const DayParams* today = day >= 0 && size_t(day) < data.DAYS.size() ? &data.DAYS[size_t(day)] : nullptr;
    const bool requests = today && !today->requests.empty();
    no_requests_->set_visible(!requests);
    if (requests) fill_list("Requests", today->requests, day);
}

void Protocols::fill_list(const std::string& panel, const std::vector<std::shared_ptr<const RuleParams>>& rules,
                          int since) {
    const int day = GameManager::of(*this).CURRENT_DAY;
    int number = 0;
    for (const auto& rule : rules) {
        // A negative start_date means the rule has no day of its own and takes the list's: -1 with
        // since at 4 gives 4, while 0 is a real day and is kept.
        auto* card = lists_.at(panel)->add_child(
            std::make_unique<RuleCard>(rule, rule->start_date >= 0 ? rule->start_date : since, day, layout_.card));
        card->set_name("Rule" + std::to_string(++number));
    }
}

// Cards in list order. Only panels with an entry in lists_ may be asked for; at throws for others,
// such as Rent.
std::vector<RuleCard*> Protocols::get_cards(const std::string& panel) const {
    std::vector<RuleCard*> out;
    for (const auto& child : lists_.at(panel)->get_children())
        if (auto* card = dynamic_cast<RuleCard*>(child.get()); card && !card->is_queued_for_deletion())
            out.push_back(card);
    return out;
}

void Protocols::open(const std::string& name) {
    // Every button is released first and the chosen one pressed afterwards, so pressing the lit
    // button again keeps it lit although toggling had just released it. The no_signal calls keep
    // these changes from being reported as further presses.
    for (engine::Node* node : get_tree()->get_nodes_in_group(GROUP))
        if (auto* button = dynamic_cast<engine::Button*>(node)) button->set_pressed_no_signal(false);
    for (const auto& [_, panel] : panels_) panel->hide();
    engine::Button& button = get_button(name);
    button.set_pressed_no_signal(true);
    Global::of(*this).blink_killed.emit(&button);
    // Button and panel names can differ, as no panel is called Cleaning, so the panel is looked up
    // through BUTTONS.
    for (const auto& [button_name, panel] : BUTTONS)
        if (name == button_name) get_panel(panel).show();
}

}  // namespace xenopsy
