#pragma once
// Decides what the bot does with the body on the table, in the order a player works:
// open the limbs the harms reached and scan their organs, scan the harmed limbs,
// probe the substances, go back to the finding it answers with and press it, read
// its time on the dial, clean and tag the body as the rules in force demand. It reads
// the body's record to know what is right and resolves the rules with the game's own
// resolution, answers wrongly on purpose with the chance it is given, and says what
// grade its decisions must earn.

#include <string>
#include <vector>

#include "engine/core/node_ref.h"
#include "game/autoplay/desk_steps.h"
#include "game/autoplay/grade_expectation.h"
#include "game/records/limb_params.h"
#include "game/rules/action_table.h"

namespace engine {
class Node2D;
class Random;
}  // namespace engine

namespace xenopsy {

class BenchView;
class Body;
class Item;
class StepRunner;
struct BodyParams;
struct CaseParams;

class BodyPlanner {
public:
    BodyPlanner(BenchView& view, DeskSteps& steps, engine::Random& random, double mistakes);

    // Adds the steps of the body on the table to `runner`.
    void plan(StepRunner& runner);

    // "TORSO_1 LASER_SHOT", "KARDON(1) CARDRYZE", "Ionyl SUB_MORE_NORM": a finding in failure lines.
    static std::string finding_name(const Damaged& finding);

    // The grade the body last planned must earn.
    const GradeExpectation& get_expectation() const { return expectation_; }

private:
    // Every finding the desk of the day lets the player reach.
    std::vector<const Damaged*> reachable_findings(const BodyParams& body) const;
    // The finding to answer with: the cause, or another one on purpose.
    const Damaged* answer(const BodyParams& body);
    // The case to name the body by: its own, or another card's on purpose.
    const CaseParams* pick_identity();
    // The dirt marks on the body.
    std::vector<engine::NodeRef<engine::Node2D>> dirt_on(const Body& body) const;
    // The limbs worth opening: those holding a harmed organ.
    std::vector<LimbParams::LIMBS> limbs_to_open(const BodyParams& body) const;
    // Opens the view `item` lies in, reads it (uploading a data file) and sends it to a zone.
    void send_item(StepRunner& runner, Item& item);
    // The steps that bring `finding` onto the display, scanned last.
    void examine(StepRunner& runner, const Damaged& finding);
    void examine_organs_of(StepRunner& runner, LimbParams::LIMBS limb, const Damaged* skipped);
    // What the rules in force demand of the body on the table.
    ActionTable demands() const;
    // Cleans or leaves the dirt, and tags the body, as `table` demands or on purpose not.
    void clean(StepRunner& runner, const Body& body, const ActionTable& table);
    void tag(StepRunner& runner, const ActionTable& table);

    BenchView& view_;
    DeskSteps& steps_;
    engine::Random& random_;
    double mistakes_;
    GradeExpectation expectation_;
};

}  // namespace xenopsy
