#pragma once
// The computer's protocols: the duties of the job, one section a button. The rent,
// how to tell the species, the cause and the identity, how to dispose of a body, and
// the rules in force drawn as cards. Sections open day by day as their duties start
// to be graded; the tab is built once, for the day of its computer.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "game/computer/protocols/protocols_layout.h"
#include "game/records/rule_params.h"
#include "game/records/text_keys.h"

namespace engine {
class Button;
class Label;
class RichTextLabel;
class VBoxContainer;
}  // namespace engine

namespace xenopsy {

class RuleCard;

namespace keys {
inline const TextKey CRYO_RENT{"CRYO_RENT"};
inline const TextKey NO_REQUESTS{"NO_REQUESTS"};
inline const TextKey PROTOCOLS_PICK{"PROTOCOLS_PICK"};
}  // namespace keys

class Protocols : public engine::Control {
public:
    static constexpr const char* NODE_NAME = "Protocols";
    static constexpr const char* GROUP = "objective_btn";
    // The buttons, top to bottom, each with the panel it shows.
    static constexpr const char* BUTTONS[][2] = {
        {"Rent", "Rent"},         {"Race", "Race"},      {"Cause", "Cause"},           {"Identity", "Identity"},
        {"Disposal", "Disposal"}, {"Cleaning", "Memos"}, {"Disposition", "Protocols"}, {"Destination", "Destination"},
        {"Requests", "Requests"}};

    explicit Protocols(const ProtocolsLayout& layout);

    // Presses `name` alone and shows its panel, as the player's click does.
    void open(const std::string& name);

    engine::Button& get_button(const std::string& name) const { return *buttons_.at(name); }
    engine::Control& get_panel(const std::string& name) const { return *panels_.at(name); }
    engine::Control& get_rules_area() const { return *rules_; }
    engine::Control& get_requests_box() const { return *requests_box_; }
    // The cards of a list panel ("Memos", "Protocols", "Destination", "Requests").
    std::vector<RuleCard*> get_cards(const std::string& panel) const;
    const engine::RichTextLabel& get_rent_text() const { return *rent_; }
    // The cause-rule versions, `Cause/0` first.
    const std::vector<engine::Control*>& get_cause_versions() const { return cause_versions_; }

    void enter_tree() override;

private:
    void build_buttons();
    void build_panels();
    engine::Control* add_panel(const std::string& name);
    engine::RichTextLabel* add_text(engine::Node* parent, const std::string& name, const std::string& key);
    void build_for_day();
    void fill_list(const std::string& panel, const std::vector<std::shared_ptr<const RuleParams>>& rules, int since);

    ProtocolsLayout layout_;
    std::map<std::string, engine::Button*> buttons_;
    std::map<std::string, engine::Control*> panels_;
    std::map<std::string, engine::VBoxContainer*> lists_;
    std::map<std::string, engine::Control*> sections_;
    std::vector<engine::Control*> cause_versions_;
    engine::Control* rules_ = nullptr;
    engine::Control* requests_box_ = nullptr;
    engine::RichTextLabel* rent_ = nullptr;
    engine::Label* no_requests_ = nullptr;
    bool built_ = false;
};

}  // namespace xenopsy
