#include "game/autoplay/bench_view.h"

#include "engine/core/scene_tree.h"
#include "engine/physics/area2d.h"
#include "game/body/body.h"
#include "game/body/insides.h"
#include "game/body/limb.h"
#include "game/screens/level_screen.h"
#include "game/singletons/game_manager.h"
#include "game/tools/bench_tool.h"
#include "game/tools/lever.h"
#include "game/tools/tag.h"
#include "game/tools/toe_tag.h"
#include "game/workday/level_manager.h"

namespace xenopsy {

GameManager& BenchView::manager() const { return GameManager::of(tree_); }

LevelScreen* BenchView::level() const {
    auto* level = dynamic_cast<LevelScreen*>(manager().get_current_scene());
    return level && level->is_inside_tree() ? level : nullptr;
}

Lever* BenchView::lever() const {
    LevelScreen* today = level();
    return today ? &today->get_lever() : nullptr;
}

const ReportParams* BenchView::answers() const {
    LevelScreen* today = level();
    return today && today->MANAGER && today->MANAGER->ANSWERS ? &*today->MANAGER->ANSWERS : nullptr;
}

BenchTool* BenchView::tool(DataEnums::TOOLS kind) const {
    LevelScreen* today = level();
    if (!today) return nullptr;
    const auto found = today->tools.find(kind);
    auto* tool = found == today->tools.end() ? nullptr : dynamic_cast<BenchTool*>(found->second.get());
    return tool && tool->is_visible_in_tree() ? tool : nullptr;
}

std::vector<ToeTag*> BenchView::toe_tags() const {
    std::vector<ToeTag*> tags;
    LevelScreen* today = level();
    const auto found = today ? today->tools.find(DataEnums::TOOLS::TAGS) : decltype(today->tools)::iterator();
    if (!today || found == today->tools.end() || !found->second || !found->second->is_visible_in_tree()) return tags;
    for (const auto& child : found->second->get_children())
        if (auto* tag = dynamic_cast<ToeTag*>(child.get())) tags.push_back(tag);
    return tags;
}

Tag* BenchView::tag_on_body() const {
    const auto tags = tree_.get_nodes_in_group(Tag::GROUP);
    return tags.empty() ? nullptr : dynamic_cast<Tag*>(tags.front());
}

bool BenchView::is_armed(DataEnums::TOOLS kind) const {
    const BenchTool* armed = tool(kind);
    const LevelScreen* today = level();
    return armed && today && armed->is_arming_or_armed() && armed->scanning_mode && today->active_tool == int(kind);
}

bool BenchView::is_at_rest(DataEnums::TOOLS kind) const {
    const BenchTool* resting = tool(kind);
    return resting && !resting->is_arming_or_armed() && !resting->scanning_mode;
}

Body* BenchView::body() const {
    LevelScreen* today = level();
    return today ? today->BODY.get() : nullptr;
}

Limb* BenchView::limb(LimbParams::LIMBS kind) const {
    const Body* on_table = body();
    if (!on_table) return nullptr;
    for (Limb* limb : on_table->get_limbs())
        if (limb->limb == kind) return limb;
    return nullptr;
}

engine::Area2D* BenchView::area_of(const engine::Node* thing) {
    return thing ? dynamic_cast<engine::Area2D*>(thing->find_child("Area", false)) : nullptr;
}

std::vector<const engine::Area2D*> BenchView::areas_in(const char* group) const {
    std::vector<const engine::Area2D*> areas;
    for (engine::Node* member : tree_.get_nodes_in_group(group))
        if (const engine::Area2D* area = area_of(member); area && area->is_visible_in_tree()) areas.push_back(area);
    return areas;
}

Insides* BenchView::open_view() const {
    for (engine::Node* node : tree_.get_nodes_in_group(Insides::GROUP))
        if (auto* view = dynamic_cast<Insides*>(node); view && view->is_opened) return view;
    return nullptr;
}

}  // namespace xenopsy
