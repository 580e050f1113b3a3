/*
 * Turns the record of the body on the table into a queue of steps for the runner and works out,
 * from the same decisions, the grade they should earn. The finding to answer with is fixed first,
 * so that the tour of organs and limbs can leave it for last; then come the items, the substances,
 * the answer, the identity, the time, the cleaning and the tag. Nothing is performed here: tools,
 * views and rules are read while planning, and the queued steps act later. Deliberate mistakes
 * come from the shared random source with the chance mistakes_, so the order of the draws matters
 * to a repeatable run.
 */
#include "game/autoplay/body_planner.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "game/autoplay/bench_view.h"
#include "game/autoplay/step_runner.h"
#include "game/body/body.h"
#include "game/body/insides.h"
#include "game/body/item.h"
#include "game/body/limb.h"
#include "game/body/organ.h"
#include "game/computer/case_files/new_case_card.h"
#include "game/records/report_params.h"
#include "game/rules/demand_names.h"
#include "game/rules/rule_resolver.h"
#include "game/screens/level_screen.h"
#include "game/singletons/game_manager.h"

namespace xenopsy {

namespace {

using TOOLS = DataEnums::TOOLS;

// Zone names as both the zone lookup and the send step take them; the send step also checks with
// them where the item came to lie.
constexpr const char* OBSERVATION = "Observation";
constexpr const char* DISPOSITION = "Disposition";

// These casts give null for a finding of another kind, so callers use them both as the test and as
// the access.
const DamagedLimbs* as_limb_finding(const Damaged& finding) { return dynamic_cast<const DamagedLimbs*>(&finding); }
const DamagedOrgans* as_organ_finding(const Damaged& finding) { return dynamic_cast<const DamagedOrgans*>(&finding); }

}  // namespace

// The view, the step maker and the random source are held by reference and must outlive the
// planner. The planner must in turn outlive the steps it queues, since the scan steps capture it
// to look up their limb or organ.
BodyPlanner::BodyPlanner(BenchView& view, DeskSteps& steps, engine::Random& random, double mistakes)
    : view_(view), steps_(steps), random_(random), mistakes_(mistakes) {}

std::string BodyPlanner::finding_name(const Damaged& finding) {
    if (const auto* limb = as_limb_finding(finding))
        return std::string(enum_name(limb->limb)) + " " + std::string(enum_name(limb->damage));
    if (const auto* organ = as_organ_finding(finding)) {
        // An organ finding carries both a disease and a damage; the disease names it unless it is
        // NONE, and only then does the damage.
        const bool diseased = organ->disease != DiseaseTypes::TYPES::NONE;
        return std::string(enum_name(organ->organ)) + "(" + std::to_string(organ->number) + ") " +
               std::string(diseased ? enum_name(organ->disease) : enum_name(organ->damage));
    }
    if (const auto* change = dynamic_cast<const DamagedLiquids*>(&finding))
        return std::string(enum_name(change->liquid)) + " " + std::string(enum_name(change->damage));
    return "a finding";
}

void BodyPlanner::plan(StepRunner& runner) {
    const Body* body = view_.body();
    const BodyParams* record = body ? body->get_scan_data() : nullptr;
    // With no body or no record no step is queued, and the expectation stays as the previous plan
    // left it.
    if (!record) return;
    // Without the damage tool no finding is chosen, and each later use of chosen has to allow for
    // null.
    const Damaged* chosen = view_.tool(TOOLS::DAMAGE) ? answer(*record) : nullptr;
    const int day = view_.manager().CURRENT_DAY;
    expectation_ = GradeExpectation();
    expectation_.day = day;
    expectation_.level = view_.manager().CURRENT_LEVEL;
    expectation_.body = std::string(enum_name(record->alien));
    const ReportParams* given = view_.answers();
    // The grade follows the bot's own choice, or else the cause the report already holds. With
    // neither, CAUSE keeps the value of a fresh expectation.
    if (const Damaged* cause = chosen ? chosen : given ? given->cause.get() : nullptr) {
        const auto* limb = as_limb_finding(*cause);
        const auto* organ = as_organ_finding(*cause);
        const bool indirect = (limb && limb->indirect_cause) || (organ && organ->indirect_cause);
        // The true cause earns 1, a limb or organ finding marked as an indirect cause 0, anything
        // else -1. A substance change has no indirect case here, so a wrong one gives -1.
        expectation_.CAUSE = cause->is_cause ? 1 : indirect ? 0 : -1;
    }

    // A look at everything the day's desk reaches, the chosen finding left for last.
    if (view_.tool(TOOLS::AUTOPSY))
        for (LimbParams::LIMBS limb : limbs_to_open(*record)) examine_organs_of(runner, limb, chosen);
    if (view_.tool(TOOLS::DAMAGE)) {
        // Armed once for the whole run of limb scans that follows.
        runner.add(steps_.arm(TOOLS::DAMAGE));
        std::vector<LimbParams::LIMBS> scanned;
        for (const auto& finding : record->damaged_limbs) {
            const LimbParams::LIMBS limb = finding->limb;
            // The limb of the chosen finding is left out because examine() scans it later. With
            // findings on limbs A, A and B and the choice on B, only A is queued here, and once,
            // since a single scan has to show all findings of a limb.
            const bool holds_chosen = chosen && as_limb_finding(*chosen) && as_limb_finding(*chosen)->limb == limb;
            if (holds_chosen || std::find(scanned.begin(), scanned.end(), limb) != scanned.end()) continue;
            scanned.push_back(limb);
            runner.add(steps_.scan(std::string(enum_name(limb)), [this, limb] { return view_.limb(limb); }));
        }
    }
    if (view_.tool(TOOLS::EXTRACT) && view_.drop_zone(OBSERVATION))
        for (Item* item : view_.items_inside()) send_item(runner, *item);
    // When the answer is itself a substance change, examine() does the probing, so a round here
    // would only repeat it.
    const bool chosen_is_change = chosen && dynamic_cast<const DamagedLiquids*>(chosen);
    if (view_.liquid_detector() && !record->damaged_liquids.empty() && !chosen_is_change) {
        runner.add(steps_.arm_probe());
        runner.add(steps_.probe_liquids());
    }

    // Back to the chosen finding, pressed on the display or in the computer's list; the
    // computer comes up for the case files, and the time is read off the dial.
    const ReportParams* answers = view_.answers();
    const bool needs_identity = answers && !answers->identity && view_.computer();
    // The draw is made only when there is a choice and the computer has to come up anyway;
    // otherwise the finding is pressed on the display.
    const bool from_list = chosen && needs_identity && random_.chance(0.5);
    // An identity the day gave is right by definition.
    expectation_.IDENTITY = !needs_identity;
    if (chosen) {
        examine(runner, *chosen);
        // Pressed straight after its scan, while the display still shows it; the list variant has
        // to wait until the case files are open.
        if (!from_list) runner.add(steps_.press_finding(chosen, finding_name(*chosen)));
    }
    if (needs_identity) {
        runner.add(steps_.raise_computer());
        runner.add(steps_.open_cases());
        if (from_list) runner.add(steps_.press_finding(chosen, finding_name(*chosen)));
        const CaseParams* identity = pick_identity();
        // Cases are compared by address, not by name, and a missing identity counts as wrong.
        expectation_.IDENTITY = identity && identity == (view_.level() ? view_.level()->CASE.get() : nullptr);
        runner.add(steps_.pick_case(identity, identity ? identity->name : "the body"));
        runner.add(steps_.lower_computer());
    }
    if (chosen && view_.time_detector()) runner.add(steps_.read_time(chosen));
    // Resolved while planning, before any queued step has run, so cleaning and tagging follow the
    // rules as they stand now.
    const ActionTable table = demands();
    clean(runner, *body, table);
    tag(runner, table);
}

// Runs the game's own resolver on the level's rule book and table. With no level the table is
// empty, which clean() and tag() read as a demand of NONE.
ActionTable BodyPlanner::demands() const {
    const LevelScreen* level = view_.level();
    if (!level) return {};
    RuleResolver resolver;
    resolver._find_applicable_conditions(level->rule_book(), level->read_table());
    return resolver.is_action_set;
}

void BodyPlanner::clean(StepRunner& runner, const Body& body, const ActionTable& table) {
    using Cleaning = RuleActionParams::CLEANING_TYPES;
    const auto demand = table.cleaning.value_or(Cleaning::NONE);
    const auto dirt = dirt_on(body);
    // Without a demand a careful player scrubs it all; FORBIDDEN leaves it be.
    const bool can_clean = view_.tool(TOOLS::CLEAN) && !dirt.empty();
    // No draw is spent when there is no tool or no dirt, as there is nothing to get wrong then.
    const bool flipped = can_clean && random_.chance(mistakes_);
    // A flip inverts the normal choice. MANDATORY unflipped gives true != false, so the bot
    // cleans; FORBIDDEN flipped gives false != true, so it cleans as well; FORBIDDEN unflipped
    // leaves the dirt.
    const bool cleans = can_clean && ((demand != Cleaning::FORBIDDEN) != flipped);
    if (cleans) {
        runner.add(steps_.arm(TOOLS::CLEAN));
        for (const auto& mark : dirt) runner.add(steps_.clean(mark));
    }
    // What the bot did against what was asked: a body left clean, or left untouched.
    const bool right = demand == Cleaning::ANY || (demand == Cleaning::MANDATORY && (dirt.empty() || cleans)) ||
                       (demand == Cleaning::FORBIDDEN && !cleans);
    // Before the memo day CLEANING is expected to be false whatever was done. The same holds for a
    // demand of NONE, which matches none of the cases above, while a MANDATORY demand on a body
    // without dirt is met with no step.
    expectation_.CLEANING = view_.manager().CURRENT_DAY >= view_.manager().cleaning_memo_day && right;
}

void BodyPlanner::tag(StepRunner& runner, const ActionTable& table) {
    using Disposal = RuleActionParams::DISPOSAL_TYPES;
    const auto demand = table.disposal.value_or(Disposal::NONE);
    const bool graded = view_.manager().CURRENT_DAY >= view_.manager().util_memo_day;
    if (view_.toe_tags().empty()) {
        // No tag counts as cremation.
        expectation_.DISPOSAL = graded && disposal_meets(demand, DataEnums::DISPOSAL::CREMATION);
        return;
    }
    // Splits all disposals by whether they meet the demand, so that a right or a wrong tag can be
    // drawn from its own list.
    std::vector<DataEnums::DISPOSAL> right, wrong;
    for (const auto tag : engine::enum_members<DataEnums::DISPOSAL>())
        (disposal_meets(demand, tag) ? right : wrong).push_back(tag);
    // An empty list decides without a draw: with nothing wrong the bot cannot err, and with
    // nothing right it must. The list picked from is therefore not empty, as the enum has members.
    const bool flipped = !wrong.empty() && (right.empty() || random_.chance(mistakes_));
    const auto& choices = flipped ? wrong : right;
    runner.add(steps_.tag_disposal(choices[size_t(random_.pick_index(choices))]));
    expectation_.DISPOSAL = graded && !flipped;
}

// Returns the body's own case, or with the chance of a mistake another card's. Cards without data
// are passed over, and with no other card the own case is used after all, so the caller must grade
// the result and not the draw.
const CaseParams* BodyPlanner::pick_identity() {
    const LevelScreen* level = view_.level();
    const CaseParams* own = level ? level->CASE.get() : nullptr;
    if (!random_.chance(mistakes_)) return own;
    std::vector<const CaseParams*> others;
    for (const NewCaseCard* card : view_.case_cards())
        if (card->scanned_data && card->scanned_data.get() != own) others.push_back(card->scanned_data.get());
    return others.empty() ? own : others[size_t(random_.pick_index(others))];
}

// The group covers the whole scene, so each mark is kept only if the body is among its ancestors.
// Node references are returned because a mark can vanish before its step comes up, when a
// neighbour's scrubbing takes it along.
std::vector<engine::NodeRef<engine::Node2D>> BodyPlanner::dirt_on(const Body& body) const {
    std::vector<engine::NodeRef<engine::Node2D>> marks;
    for (engine::Node* node : view_.tree().get_nodes_in_group("cleanable")) {
        auto* mark = dynamic_cast<engine::Node2D*>(node);
        for (const engine::Node* up = node; mark && up; up = up->get_parent())
            if (up == &body) {
                marks.push_back(mark->ref<engine::Node2D>());
                break;
            }
    }
    return marks;
}

// Limb findings are listed without a check, as the only caller runs when the damage tool is there.
// Organ findings need the autopsy tool and an organ still in the body, substance changes the
// probe.
std::vector<const Damaged*> BodyPlanner::reachable_findings(const BodyParams& body) const {
    std::vector<const Damaged*> findings;
    for (const auto& finding : body.damaged_limbs) findings.push_back(finding.get());
    if (view_.tool(TOOLS::AUTOPSY))
        for (const auto& finding : body.damaged_organs)
            if (view_.organ(finding->organ, finding->number)) findings.push_back(finding.get());
    if (view_.liquid_detector())
        for (const auto& finding : body.damaged_liquids) findings.push_back(finding.get());
    return findings;
}

// Finds the record's cause, then may swap it for a wrong finding. If several are marked, the last
// one met wins, with substances after organs after limbs; if none is marked, the result is null
// unless a mistake picks something.
const Damaged* BodyPlanner::answer(const BodyParams& body) {
    const Damaged* cause = nullptr;
    for (const auto& finding : body.damaged_limbs)
        if (finding->is_cause) cause = finding.get();
    for (const auto& finding : body.damaged_organs)
        if (finding->is_cause) cause = finding.get();
    for (const auto& finding : body.damaged_liquids)
        if (finding->is_cause) cause = finding.get();
    if (!random_.chance(mistakes_)) return cause;
    std::vector<const Damaged*> wrong = reachable_findings(body);
    // The true cause is taken out first, so a mistake cannot land on it; if nothing else is within
    // reach, the bot answers correctly.
    wrong.erase(std::remove(wrong.begin(), wrong.end(), cause), wrong.end());
    return wrong.empty() ? cause : wrong[size_t(random_.pick_index(wrong))];
}

std::vector<LimbParams::LIMBS> BodyPlanner::limbs_to_open(const BodyParams& body) const {
    std::vector<LimbParams::LIMBS> limbs;
    for (const auto& finding : body.damaged_organs) {
        const Insides* view = BenchView::view_holding(view_.organ(finding->organ, finding->number));
        const Limb* limb = view ? view_.limb(view->limb) : nullptr;
        // Each limb is listed once even when it holds several harmed organs, and severed limbs are
        // left out.
        if (limb && !limb->is_severed() && std::find(limbs.begin(), limbs.end(), view->limb) == limbs.end())
            limbs.push_back(view->limb);
    }
    return limbs;
}

// One opening of a limb serves all its organ scans. The autopsy tool opens the view and the damage
// tool then scans inside it; without the damage tool the limb is just opened and closed.
void BodyPlanner::examine_organs_of(StepRunner& runner, LimbParams::LIMBS limb, const Damaged* skipped) {
    runner.add(steps_.arm(TOOLS::AUTOPSY));
    runner.add(steps_.open_limb(limb));
    const Body* body = view_.body();
    if (view_.tool(TOOLS::DAMAGE) && body && body->get_scan_data()) {
        runner.add(steps_.arm(TOOLS::DAMAGE));
        for (const auto& finding : body->get_scan_data()->damaged_organs) {
            const Insides* view = BenchView::view_holding(view_.organ(finding->organ, finding->number));
            if (finding.get() == skipped || !view || view->limb != limb) continue;
            const OrganParams::TYPES kind = finding->organ;
            const int number = finding->number;
            // The organ is found again by kind and number when the step runs, so no pointer from
            // planning time is kept.
            runner.add(steps_.scan(finding_name(*finding), [this, kind, number] { return view_.organ(kind, number); }));
        }
    }
    runner.add(steps_.close_view());
}

// Each item gets a full round of its own, from opening its limb to closing the view, so the rounds
// do not depend on each other.
void BodyPlanner::send_item(StepRunner& runner, Item& item) {
    const Insides* view = BenchView::view_holding(&item);
    if (!view) return;
    const ItemParams* record = item.get_item_record();
    const std::string name = record ? record->name : item.get_name();
    const auto held = item.ref<Item>();
    runner.add(steps_.arm(TOOLS::AUTOPSY));
    runner.add(steps_.open_limb(view->limb));
    // A data file is read and uploaded before it goes.
    if (view_.tool(TOOLS::DAMAGE)) {
        runner.add(steps_.arm(TOOLS::DAMAGE));
        runner.add(steps_.scan(name, [held] { return held.get(); }));
        // The scan's press has also started a drag of the record, which must end before the next
        // click can count as a plain one.
        runner.add(steps_.let_go());
        if (record && record->type == ItemParams::TYPES::FILE) runner.add(steps_.upload(held));
    }
    // No item rule can be read yet: what the body carried goes to observation, or on
    // purpose to disposition.
    runner.add(steps_.arm(TOOLS::EXTRACT));
    runner.add(steps_.pick(item.ref<TableObject>(), name));
    runner.add(steps_.send(item.ref<TableObject>(), random_.chance(mistakes_) ? DISPOSITION : OBSERVATION, name));
    runner.add(steps_.close_view());
}

// Repeats the way to one finding even if its limb was opened earlier, because its scan must be the
// last before the answer is pressed.
void BodyPlanner::examine(StepRunner& runner, const Damaged& finding) {
    if (const auto* limb = as_limb_finding(finding)) {
        const LimbParams::LIMBS kind = limb->limb;
        runner.add(steps_.arm(TOOLS::DAMAGE));
        runner.add(steps_.scan(std::string(enum_name(kind)), [this, kind] { return view_.limb(kind); }));
    } else if (const auto* organ = as_organ_finding(finding)) {
        const Insides* view = BenchView::view_holding(view_.organ(organ->organ, organ->number));
        const OrganParams::TYPES kind = organ->organ;
        const int number = organ->number;
        if (view) {
            runner.add(steps_.arm(TOOLS::AUTOPSY));
            runner.add(steps_.open_limb(view->limb));
        }
        runner.add(steps_.arm(TOOLS::DAMAGE));
        runner.add(steps_.scan(finding_name(finding), [this, kind, number] { return view_.organ(kind, number); }));
        // Queued even when no view was opened above, as the step is content with finding none
        // open.
        runner.add(steps_.close_view());
    } else {
        // Whatever is neither a limb nor an organ finding is taken as a substance change.
        runner.add(steps_.arm_probe());
        runner.add(steps_.probe_liquids());
    }
}

}  // namespace xenopsy
