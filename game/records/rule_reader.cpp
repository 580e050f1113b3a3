/*
 * Builds rules and quests from content readers. read_rule and read_quests share read_rule_record:
 * the first wraps the rule in a shared pointer, the second stores it by value as the quest's
 * request. Bad content is logged on the reader and reading goes on, so a returned record can hold
 * defaults where a field failed; the log tells whether the content was whole.
 */
#include "game/records/rule_reader.h"

namespace xenopsy {

namespace {

constexpr engine::Limits<int> DAY{0, 1000};

// An absent key leaves its field at the none value, so content lists only what the rule tests.
void read_condition(engine::ContentReader& reader, RuleConditionParams& c, const ItemTable& items) {
    reader.read_optional("occupation", c.occupation);
    reader.read_optional("body_name", c.body_name);
    reader.read_optional("feature", c.feature);
    reader.read_optional("race", c.race);
    reader.read_optional("color", c.color);
    reader.read_optional("damage", c.damage);
    reader.read_optional("disease", c.disease);
    reader.read_optional("damage_time", c.damage_time);
    reader.read_optional("organ_type", c.organ_type);
    reader.read_optional("organ_condition", c.organ_condition);
    reader.read_optional("item_type", c.item_type);
    std::string id;
    if (!reader.read_optional("item", id)) return;
    // The pointer is shared and the item is not copied. An unknown id leaves c.item null, which by
    // itself reads as no item condition, so the fault is the only sign.
    const auto found = items.find(id);
    if (found == items.end())
        reader.fault("item", "expected the id of an item of the catalogue, found \"" + id + "\"");
    else
        c.item = found->second;
}

void read_action(engine::ContentReader& reader, RuleActionParams& a) {
    reader.read_optional("cleaning", a.cleaning);
    reader.read_optional("disposal", a.disposal);
    reader.read_optional("destination", a.destination);
}

RuleParams read_rule_record(engine::ContentReader& reader, const ItemTable& items) {
    RuleParams rule;
    // -1 is the default, so the lower limit is widened from DAY's 0 to admit it when written out.
    reader.read_optional("start_date", rule.start_date, engine::Limits<int>{-1, DAY.max});
    if (auto condition = reader.field("condition")) read_condition(*condition, rule.condition, items);
    if (auto action = reader.field("action")) read_action(*action, rule.action);
    return rule;
}

}  // namespace

std::shared_ptr<const RuleParams> read_rule(engine::ContentReader& reader, const ItemTable& items) {
    if (!reader.is_object()) {
        reader.fault("expected a rule: an object with a condition and an action");
        return nullptr;
    }
    return std::make_shared<const RuleParams>(read_rule_record(reader, items));
}

std::vector<std::shared_ptr<const RuleParams>> read_rules(engine::ContentReader& parent, std::string_view key,
                                                          const ItemTable& items, bool required) {
    std::vector<std::shared_ptr<const RuleParams>> rules;
    parent.each(
        key,
        [&](engine::ContentReader& reader) {
            // A null from read_rule is dropped, so the list holds no null pointers but may be
            // shorter than the content's.
            if (auto rule = read_rule(reader, items)) rules.push_back(std::move(rule));
        },
        {}, required);
    return rules;
}

std::vector<QuestParams> read_quests(engine::ContentReader& parent, std::string_view key, const ItemTable& items) {
    std::vector<QuestParams> quests;
    parent.each(
        key,
        [&](engine::ContentReader& reader) {
            QuestParams quest;
            reader.read("quest_name", quest.quest_name);
            if (auto request = reader.field("request")) quest.request = read_rule_record(*request, items);
            reader.read("quantity", quest.quantity, engine::Limits<int>{1, 1000});
            reader.read("start_day", quest.start_day, DAY);
            reader.read("end_day", quest.end_day, DAY);
            // Without a bonus the quest keeps BONUSES::NONE, which makes completing it end the
            // game.
            reader.read_optional("bonus", quest.bonus);
            if (quest.quest_name == QuestParams::QUESTS::NONE) reader.fault("quest_name", "a quest is named");
            // Equal days pass: start 5 and end 5 make a quest of one day. A quest that fails these
            // checks is still added to the list.
            if (quest.end_day < quest.start_day) reader.fault("end_day", "before start_day");
            quests.push_back(std::move(quest));
        },
        "quest_name");
    return quests;
}

}  // namespace xenopsy
