/*
 * Tests rules against a finished body and writes the demands of those that apply into a table of
 * slots. A resolution starts from an empty table, walks the groups the day allows and stops as
 * soon as no slot is left open. Each rule passes through one gate, which checks its condition and
 * then fills either the workplace table or the quest table. Because a filled slot is not
 * overwritten, the order of the calls is what gives one rule precedence over another.
 */
#include "game/rules/rule_resolver.h"

#include <algorithm>
#include <optional>

namespace xenopsy {

namespace {

using Destination = RuleActionParams::DESTINATION_TYPES;

// How long ago the body died: the first cause among limb, then organ, then substance findings.
template <typename Harms>
std::optional<Damaged::TIME> cause_time(const Harms& harms) {
    // Only the first cause in the list counts, whatever times later ones carry; null entries are
    // passed over.
    for (const auto& harm : harms)
        if (harm && harm->is_cause) return harm->how_long;
    return std::nullopt;
}

std::optional<Damaged::TIME> time_of_death(const BodyParams& body) {
    // An empty result means the list holds no cause, so the search moves on to the next list.
    if (auto time = cause_time(body.damaged_limbs)) return time;
    if (auto time = cause_time(body.damaged_organs)) return time;
    return cause_time(body.damaged_liquids);
}

template <typename List, typename Test>
bool any(const List& list, Test test) {
    return std::any_of(list.begin(), list.end(), test);
}

// Slots are filled once: the first rule to reach one decides it.
template <typename Slot, typename Value>
void fill(Slot& slot, Value value) {
    // Relies on the slot testing false while empty; a later rule's value is dropped without
    // notice.
    if (!slot) slot = value;
}

// One place for a rule's destination, the first whose field is set and whose slot is empty.
void fill_destination(ActionTable& table, const RuleConditionParams& c, Destination destination) {
    if (c.item_type != ItemParams::TYPES::NONE) {
        // A type that has no slot in the table, or whose slot is taken, does not end the search:
        // the destination falls through to the rule's next set field.
        auto slot = table.item.find(c.item_type);
        if (slot != table.item.end() && !slot->second) return void(slot->second = destination);
    }
    if (c.organ_condition != OrganParams::CONDITIONS::NONE) {
        auto slot = table.organ.find(c.organ_condition);
        if (slot != table.organ.end() && !slot->second) return void(slot->second = destination);
    }
    // emplace adds nothing when the key is already there and then reports false. So if an earlier
    // rule has claimed the disease, a rule that also names an organ type goes on to claim that
    // type instead.
    if (c.disease != DiseaseTypes::TYPES::NONE && table.spec_organ_diseases.emplace(c.disease, destination).second)
        return;
    if (c.organ_type != OrganParams::TYPES::NONE && table.spec_organ_types.emplace(c.organ_type, destination).second)
        return;
    // The last resort, and a single slot for the whole table: the first rule to get here with a
    // named item takes it, and later ones leave no trace.
    if (c.item) fill(table.spec_item, destination);
}

// Writes one rule's demands. Cleaning, disposal and destination are independent, so a rule may win
// one slot and lose another to an earlier rule.
void fill_table(ActionTable& table, const RuleParams& rule, bool is_default) {
    const RuleActionParams& a = rule.action;
    if (a.cleaning != RuleActionParams::CLEANING_TYPES::NONE) fill(table.cleaning, a.cleaning);
    if (a.disposal != RuleActionParams::DISPOSAL_TYPES::NONE) fill(table.disposal, a.disposal);
    if (a.destination == Destination::NONE) return;
    // An ordinary rule spends its destination on one slot at most, while the default memo spreads
    // it over all that are still open.
    if (!is_default) return fill_destination(table, rule.condition, a.destination);
    // The default memo reaches every empty item and organ slot, and nothing a rule names.
    for (auto& [type, slot] : table.item) fill(slot, a.destination);
    for (auto& [condition, slot] : table.organ) fill(slot, a.destination);
}

}  // namespace

// The set fields are joined by "and": the first that fails rejects the rule, and a field left at
// its NONE or empty value is not asked about. A rule with no field set therefore applies to every
// body.
bool RuleResolver::applies(const RuleParams& rule, const BodyOnTable& on_table, bool is_default) {
    if (is_default) return true;
    const RuleConditionParams& c = rule.condition;
    const CaseParams* case_file = on_table.case_file;
    // Stands in for a null body, so the tests below can read its lists without checking the
    // pointer each time.
    static const BodyParams no_body;
    const BodyParams& body = on_table.body ? *on_table.body : no_body;
    // A body without a case file fails any rule that asks for an occupation, a name or a feature.
    if (c.occupation != CaseParams::OCCUPATIONS::NONE && (!case_file || case_file->occupation != c.occupation))
        return false;
    // The name need only contain the rule's text, with case respected: "Smith" also matches
    // "Smithson".
    if (!c.body_name.empty() && (!case_file || case_file->name.find(c.body_name) == std::string::npos)) return false;
    if (c.feature != FeatureParams::TYPES::NONE && (!case_file || case_file->feature != c.feature)) return false;
    if (c.race != AlienParams::RACES::NONE && body.alien != c.race) return false;
    if (c.color != AlienParams::COLOR::NONE && on_table.color != c.color) return false;
    if (c.damage != DamageTypes::TYPES::NONE &&
        !any(body.damaged_limbs, [&](const auto& harm) { return harm && harm->damage == c.damage; }))
        return false;
    if (c.disease != DiseaseTypes::TYPES::NONE &&
        !any(body.damaged_organs, [&](const auto& harm) { return harm && harm->disease == c.disease; }))
        return false;
    // LESS_DAY serves as the unset value here, so a rule carrying it does not ask about time. Any
    // other value is an upper bound in enumerator order, and a body without a cause of death fails
    // it.
    if (c.damage_time != Damaged::TIME::LESS_DAY) {
        const auto time = time_of_death(body);
        if (!time || *time > c.damage_time) return false;
    }
    if (c.item_type != ItemParams::TYPES::NONE &&
        !any(on_table.items, [&](const TableItem& item) { return item.record && item.record->type == c.item_type; }))
        return false;
    if (c.organ_condition != OrganParams::CONDITIONS::NONE &&
        !any(on_table.organs, [&](const TableOrgan& organ) { return organ.entry.condition == c.organ_condition; }))
        return false;
    if (c.organ_type != OrganParams::TYPES::NONE &&
        !any(on_table.organs, [&](const TableOrgan& organ) { return organ.type == c.organ_type; }))
        return false;
    // Items are matched by name, not by address, so two records of the same name count as the same
    // item.
    if (c.item &&
        !any(on_table.items, [&](const TableItem& item) { return item.record && item.record->name == c.item->name; }))
        return false;
    return true;
}

void RuleResolver::comparing_to_protocol(const RuleParams& rule, const BodyOnTable& body,
                                         const RuleParams* default_memo, bool is_protocol) {
    // The default memo is that very record, never one that reads the same.
    const bool is_default = is_protocol && &rule == default_memo;
    if (!applies(rule, body, is_default)) return;
    // A workplace rule ends here and never touches the quest table.
    if (is_protocol) return fill_table(is_action_set, rule, is_default);
    // Marks that the quest's rule applied, even when it fills no slot.
    is_quest_set.is_null = false;
    fill_table(is_quest_set, rule, false);
}

// The table is checked after each rule, not before the first, so callers test for open slots
// before they start a group.
void RuleResolver::_apply_group(const Rules& list, const BodyOnTable& body, const RuleParams* default_memo) {
    for (const auto& rule : list) {
        if (!rule) continue;
        comparing_to_protocol(*rule, body, default_memo);
        if (_all_actions_set()) return;
    }
}

void RuleResolver::memo_step(const RuleBook& book, const BodyOnTable& body) {
    const GameTuning& t = book.tuning;
    // Handed down so that the default memo is still recognised if it also stands in one of the
    // groups; when it is null, no rule matches it.
    const RuleParams* memo = t.default_memos.get();
    // Each guard is read just before its group: a group may fill any kind of slot.
    if (!is_action_set.cleaning) _apply_group(t.cleaning_memo, body, memo);
    if (!is_action_set.disposal) _apply_group(t.util_memo, body, memo);
    if (is_action_set.any_item_or_organ_slot_empty()) _apply_group(t.item_memo, body, memo);
}

void RuleResolver::test_default(const RuleBook& book, const BodyOnTable& body) {
    // Without a default memo the slots still open simply stay empty.
    if (const RuleParams* memo = book.tuning.default_memos.get()) comparing_to_protocol(*memo, body, memo);
}

void RuleResolver::_find_applicable_conditions(const RuleBook& book, const BodyOnTable& body) {
    // Slots are filled only once, so demands left from the previous body would block this one's
    // rules.
    is_action_set = ActionTable();
    const GameTuning& t = book.tuning;
    const RuleParams* memo = t.default_memos.get();
    const int d = book.day;
    // Each later group runs only while the table is not complete.
    const auto then = [&](auto step) {
        if (!_all_actions_set()) step();
    };
    // From the requests day on, a day with no requests drops to the next branch, so protocols
    // still count. With cleaning memos from day 2, protocols from 4 and requests from 6, day 1
    // uses only the default memo, day 3 starts at the memos, day 5 at the protocols, and day 6 at
    // its requests if it has any.
    if (d >= t.requests_day && !book.requests.empty()) {
        _apply_group(book.requests, body, memo);
        then([&] { _apply_group(t.protocols, body, memo); });
    } else if (d >= t.protocols_day) {
        _apply_group(t.protocols, body, memo);
    } else if (d < t.cleaning_memo_day) {
        // Returns at once, because the memo groups below are not yet in force.
        return test_default(book, body);
    }
    then([&] { memo_step(book, body); });
    then([&] { test_default(book, body); });
}

void RuleResolver::test_quest(const RuleParams& request, const BodyOnTable& body) {
    is_quest_set = ActionTable();
    // With no default memo passed, the quest's condition is always tested in full.
    comparing_to_protocol(request, body, nullptr, false);
}

}  // namespace xenopsy
