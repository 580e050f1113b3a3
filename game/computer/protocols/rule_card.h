#pragma once
// One workplace rule as the protocols tab shows it: what the rule looks for in the
// condition column, what it demands in the action column, one row per field that the
// rule sets, with the day it has been in force since and a mark while that is today.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "game/computer/protocols/protocols_layout.h"
#include "game/records/rule_params.h"
#include "game/records/text_keys.h"

namespace engine {
class Label;
}  // namespace engine

namespace xenopsy {

namespace keys {
inline const TextKey RULE_NEW{"RULE_NEW"};
inline const TextKey RULE_SINCE_DAY{"RULE_SINCE_DAY"};
inline const TextKey RULE_CONDITION{"RULE_CONDITION"};
inline const TextKey RULE_ACTION{"RULE_ACTION"};
}  // namespace keys

// A row: the kind over the value, both translation keys but a name, which stands as written.
struct RuleRow {
    std::string kind;
    std::string value;
    bool translated = true;
    bool operator==(const RuleRow&) const = default;
};

// The condition rows of the fields the rule sets, in the cards' order.
std::vector<RuleRow> condition_rows(const RuleParams& rule);
// The action rows of the demands that are not NONE, in the cards' order.
std::vector<RuleRow> action_rows(const RuleParams& rule);

class RuleCard : public engine::Control {
public:
    static constexpr const char* NODE_NAME = "RuleCard";

    // `since` is the first day the rule is in force; `today` the day shown.
    RuleCard(std::shared_ptr<const RuleParams> data, int since, int today, const RuleCardLayout& layout);

    std::shared_ptr<const RuleParams> data;
    int since_day() const { return since_day_; }
    bool is_new() const { return since_day_ == today_; }
    const engine::Label& get_since() const { return *since_; }

    void enter_tree() override;

private:
    // Rows are named after their side and number: "Condition1Kind", "Action2Value" …
    void add_column(float x, const std::string& side, const TextKey& title, const std::vector<RuleRow>& rows);

    int since_day_;
    int today_;
    engine::Label* since_ = nullptr;
    RuleCardLayout layout_;
};

}  // namespace xenopsy
