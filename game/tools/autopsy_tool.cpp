/*
 * Adds limb tracking and insides views to the bench tool's arming cycle. The scan area's signals
 * keep the limb list and the limbs' own flags in step. Arming closes open views at once and clears
 * insides_opened when the rise ends; a completed scan opens a view, sets the flag and sends the
 * tool back down.
 */
#include "game/tools/autopsy_tool.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "engine/physics/area2d.h"
#include "game/body/insides.h"
#include "game/body/limb.h"
#include "game/singletons/sound_manager.h"

namespace xenopsy {

namespace {

// Accepts only an area named "Area" directly under a Limb; for others both handlers get null and
// do nothing.
Limb* limb_of(engine::Area2D* area) {
    return area && area->get_name() == "Area" ? dynamic_cast<Limb*>(area->get_parent()) : nullptr;
}

}  // namespace

AutopsyTool::AutopsyTool(engine::Resources* resources)
    : BenchTool(DataEnums::TOOLS::AUTOPSY, engine::Key::Num2, keys::AUTOPSY_TOOL.value(), IMAGE, resources) {}

void AutopsyTool::enter_tree() {
    BenchTool::enter_tree();
    // Entering the tree again must not connect the handlers twice.
    if (connected_) return;
    connected_ = true;
    get_scan_area()->area_entered.connect(this, [this](engine::Area2D* other) { _on_scan_area_entered(other); });
    get_scan_area()->area_exited.connect(this, [this](engine::Area2D* other) { _on_scan_area_exited(other); });
}

void AutopsyTool::prepare_arming() { close_insides_views(); }

void AutopsyTool::on_armed() { insides_opened = false; }

void AutopsyTool::_on_scan_completed(Insides& view) {
    SoundManager::of(*this).play_sound(OPENED_SOUND, true);
    view.show_insides();
    insides_opened = true;
    // Lowering leaves insides_opened set; the next on_armed() clears it.
    deactivate_scanning_mode();
}

void AutopsyTool::_on_scan_area_entered(engine::Area2D* other) {
    Limb* limb = limb_of(other);
    if (!limb || std::find(t_limb_arr.begin(), t_limb_arr.end(), limb) != t_limb_arr.end()) return;
    limb->is_tool_over = true;
    t_limb_arr.push_back(limb);
}

void AutopsyTool::_on_scan_area_exited(engine::Area2D* other) {
    Limb* limb = limb_of(other);
    if (!limb) return;
    limb->is_tool_over = false;
    std::erase(t_limb_arr, limb);
}

}  // namespace xenopsy
