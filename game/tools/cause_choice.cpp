/*
 * Carries a chosen finding to the places that show or store it. choose_cause() first tries to
 * write the answer, then updates the controls offering findings, and last turns to the time
 * detector. Findings are compared by address throughout, so the caller must pass the body's own
 * record, not a copy of it.
 */
#include "game/tools/cause_choice.h"

#include <cstdio>

#include "engine/core/scene_tree.h"
#include "game/records/body_params.h"
#include "game/report/blank_space.h"
#include "game/singletons/body_level.h"
#include "game/singletons/data.h"
#include "game/singletons/global.h"
#include "game/tools/cause_button.h"
#include "game/tools/display.h"
#include "game/workday/level_manager.h"

namespace xenopsy {

namespace {

// Returns the list's own handle, so the answer shares ownership of the record instead of pointing
// at something the body might release.
template <typename Record>
std::shared_ptr<const Damaged> held_in(const std::vector<std::shared_ptr<const Record>>& records,
                                       const Damaged& finding) {
    for (const auto& record : records)
        if (record.get() == &finding) return record;
    return nullptr;
}

BlankSpace* cause_blank(engine::SceneTree& tree) {
    for (engine::Node* node : tree.get_nodes_in_group(BlankSpace::GROUP))
        if (auto* blank = dynamic_cast<BlankSpace*>(node); blank && blank->blank_type == BlankSpace::TYPES::CAUSE)
            return blank;
    return nullptr;
}

// The answer: the blank and the answers record, when the form offers a blank for it.
void write_answer(engine::Node& from, BodyLevel* level, const Damaged& finding) {
    BlankSpace* blank = cause_blank(*from.get_tree());
    // Without a cause blank nothing is written and nothing reported; the controls and the dial
    // still follow the choice.
    if (!blank) return;
    LevelManager* manager = level ? level->get_manager() : nullptr;
    const BodyParams* body = level ? level->get_current_body() : nullptr;
    std::shared_ptr<const Damaged> record = body ? finding_record(*body, finding) : nullptr;
    // Checked before anything is written, so the blank's text and the stored cause change together
    // or not at all.
    if (!manager || !manager->ANSWERS || !record) {
        std::fprintf(stderr, "THE CHOSEN FINDING IS NOT ONE OF THE BODY ON THE TABLE: NO CAUSE WRITTEN\n");
        return;
    }
    blank->set_answer_text(finding.str_name(Data::of(from)));
    manager->ANSWERS->cause = std::move(record);
    // Sent after the cause is stored, so a listener that reads ANSWERS finds the new one.
    Global::of(from).cause_selected.emit(&finding);
}

}  // namespace

std::shared_ptr<const Damaged> finding_record(const BodyParams& body, const Damaged& finding) {
    if (auto record = held_in(body.damaged_limbs, finding)) return record;
    if (auto record = held_in(body.damaged_organs, finding)) return record;
    return held_in(body.damaged_liquids, finding);
}

void choose_cause(engine::Node& from, const Damaged& finding) {
    BodyLevel* level = BodyLevel::of(&from);
    // A refused answer does not stop the steps below.
    write_answer(from, level, finding);

    // One finding pressed, wherever it is offered.
    for (engine::Node* node : from.get_tree()->get_nodes_in_group(CauseButton::GROUP))
        if (auto* button = dynamic_cast<CauseButton*>(node)) button->set_pressed(button->get_finding() == &finding);

    // The dial turns to its time, when the day has the time detector.
    engine::CanvasItem* dial = level ? level->get_tool(DataEnums::TOOLS::TIME) : nullptr;
    // A dial that was found also proves `level` is not null, which the display lookup below relies
    // on.
    if (!dial || !dial->is_visible_in_tree()) return;
    Global::of(from).time_detected.emit(&finding);
    if (auto* display = dynamic_cast<Display*>(level->get_tool(DataEnums::TOOLS::DISPLAY))) display->show_time_read();
}

}  // namespace xenopsy
