/*
 * Turns a finished body into a DayProgress of answers and grades, and into quest outcomes. grade()
 * starts a fresh result, grades identity and cause, has the resolver work out the demands, and
 * then runs the steps whose first day has come. Those steps store what the player did and, where a
 * rule demands something, whether that was met. Quests come last, since quest_done() reads the
 * stored answers rather than the body.
 */
#include "game/rules/body_grading.h"

#include <algorithm>
#include <cstdio>

#include "game/rules/demand_names.h"

namespace xenopsy {

namespace {

using Cleaning = RuleActionParams::CLEANING_TYPES;
using Disposal = RuleActionParams::DISPOSAL_TYPES;
using Destination = RuleActionParams::DESTINATION_TYPES;

// 1 the cause, 0 an indirect cause (limb and organ findings only), -1 neither.
int cause_grade(const Damaged& cause) {
    // The direct flag wins: a limb finding with both flags set grades 1, not 0.
    if (cause.is_cause) return 1;
    if (const auto* limb = dynamic_cast<const DamagedLimbs*>(&cause); limb && limb->indirect_cause) return 0;
    if (const auto* organ = dynamic_cast<const DamagedOrgans*>(&cause); organ && organ->indirect_cause) return 0;
    return -1;
}

// Two facts make four codes. With no dirt left, a body the player cleaned is CLEANED and an
// untouched one NOTHING_TO_CLEAN; with dirt left they are PARTLY_CLEANED and NOT_CLEANED.
int cleaning_code(const BodyOnTable& body) {
    const bool clean = body.dirt_left == 0;
    if (body.is_cleaned) return clean ? DayProgress::CLEANED : DayProgress::PARTLY_CLEANED;
    return clean ? DayProgress::NOTHING_TO_CLEAN : DayProgress::NOT_CLEANED;
}

// FORBIDDEN accepts a body left alone, dirty or not, so NOTHING_TO_CLEAN meets both it and
// MANDATORY. A demand of NONE is met by no code.
bool cleaning_meets(Cleaning demand, int code) {
    switch (demand) {
        case Cleaning::ANY:
            return true;
        case Cleaning::MANDATORY:
            return code == DayProgress::CLEANED || code == DayProgress::NOTHING_TO_CLEAN;
        case Cleaning::FORBIDDEN:
            return code == DayProgress::NOTHING_TO_CLEAN || code == DayProgress::NOT_CLEANED;
        case Cleaning::NONE:
            break;
    }
    return false;
}

// An organ's demand: its type's entry, else the last of its diseases with an entry, else its condition's slot.
std::optional<Destination> organ_demand(const ActionTable& table, OrganParams::TYPES type, const OrganEntry& organ) {
    if (const auto found = table.spec_organ_types.find(type); found != table.spec_organ_types.end())
        return found->second;
    std::optional<Destination> demand;
    for (const auto disease : organ.disease)
        if (const auto found = table.spec_organ_diseases.find(disease); found != table.spec_organ_diseases.end())
            demand = found->second;
    if (demand) return demand;
    // The slot found may itself be empty, so a condition no rule covers gives no demand.
    if (const auto slot = table.organ.find(organ.condition); slot != table.organ.end()) return slot->second;
    return std::nullopt;
}

bool is_severed(const OrganEntry& organ) {
    for (const auto damage : organ.damage)
        if (damage == DamageTypes::TYPES::SEVERED) return true;
    return false;
}

// A place demanded (ANY demands none) that the object does not lie at.
bool misplaced(Destination demand, std::optional<DataEnums::DESTINATIONS> place) {
    return demand != Destination::ANY && !destination_meets(demand, place);
}

}  // namespace

void BodyGrading::grade(const RuleBook& book, const BodyOnTable& body, int level, RuleResolver& resolver,
                        QuestProgress& quests) {
    const GameTuning& t = book.tuning;
    const int d = book.day;
    // Replaced whole, so that no entry of the previous body stays in the maps the steps add to.
    RESULTS = DayProgress();
    RESULTS.CURRENT_LEVEL = level;
    if (const auto& identity = body.answers.identity) {
        RESULTS.IDENTITY_ANSWER = identity;
        // The very record, not one that reads the same; an identity the day gave is right.
        RESULTS.IDENTITY = body.identity_preset || identity.get() == body.case_file;
    }
    if (const auto& cause = body.answers.cause) {
        RESULTS.CAUSE_ANSWER = cause;
        RESULTS.CAUSE = cause_grade(*cause);
    }
    // Has to run before the steps below, which read their demands from the resolver's table
    // through this reference.
    resolver._find_applicable_conditions(book, body);
    const ActionTable& table = resolver.is_action_set;
    // Each duty has its own first day; until then its fields keep their defaults.
    if (d >= t.cleaning_memo_day) _set_cleaning_status(body, table);
    if (d >= t.util_memo_day) _set_disposal_status(body, table);
    if (d >= t.item_memo_day) {
        _set_item_destination_status(body, table);
        _set_organ_destination_status(body, table);
    }
    if (d >= t.quests_from_day) quest_manager(book, body, resolver, quests);
}

void BodyGrading::_set_cleaning_status(const BodyOnTable& body, const ActionTable& table) {
    // The answer is stored even when no rule fills the slot, because quest_done() needs it; only
    // the grade is then left at its default.
    RESULTS.CLEANING_ANSWER = cleaning_code(body);
    if (table.cleaning) RESULTS.CLEANING = cleaning_meets(*table.cleaning, RESULTS.CLEANING_ANSWER);
}

void BodyGrading::_set_disposal_status(const BodyOnTable& body, const ActionTable& table) {
    // A body without tags counts as cremated, and of several tags only the first counts.
    RESULTS.DISPOSAL_ANSWER = body.tags.empty() ? DataEnums::DISPOSAL::CREMATION : body.tags.front();
    if (table.disposal) RESULTS.DISPOSAL = disposal_meets(*table.disposal, RESULTS.DISPOSAL_ANSWER);
}

void BodyGrading::_set_item_destination_status(const BodyOnTable& body, const ActionTable& table) {
    auto& answers = RESULTS.ITEM_DESTINATION_ANSWER;
    for (int index = 0; index < int(body.items.size()); ++index) {
        const TableItem& item = body.items[size_t(index)];
        auto& of_type = answers[item.type()];
        // An item without a place gets no answer, and so neither a grade below nor a check in
        // quest_done().
        if (item.place) of_type[index] = *item.place;
    }
    for (const auto& [type, placed] : answers) {
        auto& grades = RESULTS.ITEM_DESTINATION[type];
        const auto slot = table.item.find(type);
        for (const auto& [index, place] : placed) {
            // A type without a key, such as NONE, or with an empty slot gives nothing to compare
            // with: the item is reported and stays ungraded.
            if (slot == table.item.end() || !slot->second) {
                std::fprintf(stderr, "NOT set DESTINATION FOR ITEM  %s under index --- %d\n",
                             std::string(enum_name(type)).c_str(), index);
                continue;
            }
            grades[index] = destination_meets(*slot->second, place);
        }
    }
}

void BodyGrading::_set_organ_destination_status(const BodyOnTable& body, const ActionTable& table) {
    auto& answers = RESULTS.ORGAN_COND_DESTINATION_ANSWER;
    // Organs are stored whole, placed or not, since grading and quests also need their condition
    // and diseases. The index is the position on the body, not within the type: organs 0 and 2 of
    // one type and 1 of another give the keys 0, 2 and 1.
    for (int index = 0; index < int(body.organs.size()); ++index)
        answers[body.organs[size_t(index)].type][index] = body.organs[size_t(index)].entry;
    for (const auto& [type, organs] : answers) {
        auto& grades = RESULTS.ORGAN_COND_DESTINATION[type];
        for (const auto& [index, organ] : organs) {
            const auto demand = organ_demand(table, type, organ);
            if (!demand) {
                std::fprintf(stderr, "ORGAN MUST = NULL, because of    %s under index --- %d\n",
                             std::string(enum_name(type)).c_str(), index);
                continue;
            }
            // A severed organ cannot be sent anywhere but where it fell.
            grades[index] = destination_meets(*demand, organ.destination) || is_severed(organ);
        }
    }
}

// Looks for a demand that is not met. Empty slots demand nothing, so a table without any filled
// slot counts as done.
bool BodyGrading::quest_done(const ActionTable& quest) const {
    const int cleaning = RESULTS.CLEANING_ANSWER;
    // An empty optional equals no value, so an unset slot passes both cleaning tests. ANY and NONE
    // pass as well, unlike in cleaning_meets(), which refuses NONE.
    if (quest.cleaning == Cleaning::MANDATORY &&
        (cleaning == DayProgress::NOT_CLEANED || cleaning == DayProgress::PARTLY_CLEANED))
        return false;
    if (quest.cleaning == Cleaning::FORBIDDEN &&
        (cleaning == DayProgress::PARTLY_CLEANED || cleaning == DayProgress::CLEANED))
        return false;
    if (quest.disposal && *quest.disposal != Disposal::NONE &&
        !disposal_meets(*quest.disposal, RESULTS.DISPOSAL_ANSWER))
        return false;
    for (const auto& [type, slot] : quest.item) {
        if (!slot) continue;
        const auto placed = RESULTS.ITEM_DESTINATION_ANSWER.find(type);
        // An item type the body does not have cannot fail the quest.
        if (placed == RESULTS.ITEM_DESTINATION_ANSWER.end()) continue;
        for (const auto& [index, place] : placed->second)
            if (misplaced(*slot, place)) return false;
    }
    const bool any_organ_slot =
        std::any_of(quest.organ.begin(), quest.organ.end(), [](auto& s) { return bool(s.second); });
    if (quest.spec_organ_types.empty() && quest.spec_organ_diseases.empty() && !any_organ_slot) return true;
    // Severed organs get no exemption here: the quest wants the organ itself.
    for (const auto& [type, organs] : RESULTS.ORGAN_COND_DESTINATION_ANSWER)
        for (const auto& [index, organ] : organs) {
            // The three kinds of organ demand exclude each other for the whole quest. With an
            // entry for one organ type and a slot for FAILED, a failed organ of another type is
            // not checked at all, whereas organ_demand() would fall through to the slot.
            if (!quest.spec_organ_types.empty()) {
                const auto found = quest.spec_organ_types.find(type);
                if (found != quest.spec_organ_types.end() && misplaced(found->second, organ.destination)) return false;
            } else if (!quest.spec_organ_diseases.empty()) {
                // Each disease with an entry must be satisfied, not just the last as in
                // organ_demand(): if the first entry is met and the second is not, the quest
                // fails.
                for (const auto disease : organ.disease) {
                    const auto found = quest.spec_organ_diseases.find(disease);
                    if (found != quest.spec_organ_diseases.end() && misplaced(found->second, organ.destination))
                        return false;
                }
            } else if (const auto slot = quest.organ.find(organ.condition);
                       slot != quest.organ.end() && slot->second && misplaced(*slot->second, organ.destination)) {
                return false;
            }
        }
    return true;
}

void BodyGrading::quest_manager(const RuleBook& book, const BodyOnTable& body, RuleResolver& resolver,
                                QuestProgress& progress) const {
    const int d = book.day;
    for (const QuestParams& quest : book.tuning.quests) {
        if (!quest.holds_day(d)) continue;
        // The resolver has a single quest table, so each quest is tested and judged before the
        // next one.
        resolver.test_quest(quest.request, body);
        // The quest's rule does not apply to this body, so nothing is recorded, which is different
        // from a recorded false.
        if (resolver.is_quest_set.is_null) continue;
        // Filed by quest, day and level, so grading the same body again replaces its outcome
        // instead of adding a second.
        progress[std::string(enum_name(quest.quest_name))][d][RESULTS.CURRENT_LEVEL] =
            quest_done(resolver.is_quest_set);
    }
}

}  // namespace xenopsy
