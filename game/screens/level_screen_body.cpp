// The level screen as the body on the table sees it: clicks on the body reach the
// scalpel, the tongs and the mist wand of the desk.

#include "engine/ui/control.h"
#include "game/body/body.h"
#include "game/records/level_params.h"
#include "game/screens/level_screen.h"
#include "game/tools/autopsy_tool.h"
#include "game/tools/cleaning_tool.h"
#include "game/tools/damage_detector.h"
#include "game/tools/extraction_tool.h"

namespace xenopsy {

namespace {

// Null comes back in three cases: no entry for the kind, an empty reference, or a node that is not
// a Tool. Every caller below checks for it, so a desk without that tool simply ignores the
// request.
template <typename Tool>
Tool* tool_of(const std::map<DataEnums::TOOLS, engine::NodeRef<engine::CanvasItem>>& tools, DataEnums::TOOLS kind) {
    const auto found = tools.find(kind);
    return found == tools.end() ? nullptr : dynamic_cast<Tool*>(found->second.get());
}

}  // namespace

AutopsyTool* LevelScreen::autopsy_tool() const { return tool_of<AutopsyTool>(tools, DataEnums::TOOLS::AUTOPSY); }

ExtractionTool* LevelScreen::extraction_tool() const {
    return tool_of<ExtractionTool>(tools, DataEnums::TOOLS::EXTRACT);
}

CleaningTool* LevelScreen::cleaning_tool() const { return tool_of<CleaningTool>(tools, DataEnums::TOOLS::CLEAN); }

// The record of the body from the level data, not the node on the table that get_body returns. It
// depends on level alone, so one can be null while the other is not.
const BodyParams* LevelScreen::get_current_body() const { return level ? level->body.get() : nullptr; }

Body* LevelScreen::get_body() const { return BODY.get(); }

// With no body node the choices are default-built, so a caller gets a value either way and cannot
// tell from it that the table is empty.
BodyChoices LevelScreen::get_body_choices() const {
    const Body* body = BODY.get();
    return body ? BodyChoices{body->r_feature, body->r_limb, body->r_occup} : BodyChoices{};
}

engine::Control* LevelScreen::get_camera() const { return find_child_as<engine::Control>("Camera", false); }

// The flag lives in the scalpel, not in the screen, so a desk without one reads as closed.
bool LevelScreen::is_insides_opened() const {
    const AutopsyTool* scalpel = autopsy_tool();
    return scalpel && scalpel->insides_opened;
}

// Without a scalpel there is nowhere to keep the flag: the call does nothing and is_insides_opened
// goes on returning false.
void LevelScreen::set_insides_opened(bool opened) {
    if (AutopsyTool* scalpel = autopsy_tool()) scalpel->insides_opened = opened;
}

void LevelScreen::autopsy_scan(Insides& view) {
    if (AutopsyTool* scalpel = autopsy_tool()) scalpel->_on_scan_completed(view);
}

DamageDetector* LevelScreen::damage_detector() const {
    return tool_of<DamageDetector>(tools, DataEnums::TOOLS::DAMAGE);
}

// The body is handed on as given, so the scanner has to deal with a null one itself.
void LevelScreen::damage_scan(const BodyParams* body, engine::Node& object) {
    if (DamageDetector* scanner = damage_detector()) scanner->_on_scan_completed(body, object);
}

void LevelScreen::cleanning_start(DamageMark& mark) {
    if (CleaningTool* wand = cleaning_tool()) wand->cleanning_start(mark);
}

void LevelScreen::cleaning_stop(DamageMark& mark) {
    if (CleaningTool* wand = cleaning_tool()) wand->cleaning_stop(mark);
}

void LevelScreen::pick_object(engine::Area2D& area) {
    if (ExtractionTool* tongs = extraction_tool()) tongs->pick_object(area);
}

void LevelScreen::drop_object(engine::Area2D& area) {
    if (ExtractionTool* tongs = extraction_tool()) tongs->drop_object(area);
}

const engine::Node* LevelScreen::get_extraction_tool() const { return extraction_tool(); }

}  // namespace xenopsy
