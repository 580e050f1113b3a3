#include "game/autoplay/body_planner.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/area2d.h"
#include "engine/ui/button.h"
#include "game/autoplay/aim.h"
#include "game/autoplay/bench_view.h"
#include "game/autoplay/pointer_driver.h"
#include "game/autoplay/step_runner.h"
#include "game/body/body.h"
#include "game/body/insides.h"
#include "game/body/limb.h"
#include "game/body/organ.h"
#include "game/tools/bench_tool.h"
#include "game/tools/tag.h"
#include "game/tools/toe_tag.h"

namespace xenopsy {

namespace {

using TOOLS = DataEnums::TOOLS;

// The keys of the bench tools, as the desk shows them beside each.
engine::Key key_of(TOOLS kind) {
    switch (kind) {
        case TOOLS::DAMAGE:
            return engine::Key::Num1;
        case TOOLS::AUTOPSY:
            return engine::Key::Num2;
        case TOOLS::CLEAN:
            return engine::Key::Num3;
        case TOOLS::EXTRACT:
            return engine::Key::Num4;
        default:
            return engine::Key::None;
    }
}

std::string limb_name(LimbParams::LIMBS limb) { return std::string(enum_name(limb)); }

// The limb whose insides view holds `node`.
const Insides* view_holding(const engine::Node* node) {
    for (; node; node = node->get_parent())
        if (const auto* view = dynamic_cast<const Insides*>(node)) return view;
    return nullptr;
}

}  // namespace

BodyPlanner::BodyPlanner(BenchView& view, PointerDriver& driver, Aim& aim, engine::Random& random, double mistakes)
    : view_(view), driver_(driver), aim_(aim), random_(random), mistakes_(mistakes) {}

void BodyPlanner::plan(StepRunner& runner) {
    const Body* body = view_.body();
    const BodyParams* record = body ? body->get_scan_data() : nullptr;
    if (!record) return;
    if (view_.tool(TOOLS::AUTOPSY))
        for (LimbParams::LIMBS limb : limbs_to_open(*record)) {
            runner.add(arm(TOOLS::AUTOPSY));
            runner.add(open_limb(limb));
            runner.add(close_view());
        }
    // The disposal: no workplace rule can be read yet, so any tag is as right as another.
    if (!view_.toe_tags().empty()) {
        const auto choices = engine::enum_members<DataEnums::DISPOSAL>();
        runner.add(tag_disposal(choices[size_t(random_.pick_index(choices))]));
    }
}

std::vector<LimbParams::LIMBS> BodyPlanner::limbs_to_open(const BodyParams& body) const {
    std::vector<LimbParams::LIMBS> limbs;
    const auto add = [&](LimbParams::LIMBS limb) {
        const Limb* on_body = view_.limb(limb);
        if (on_body && on_body->get_insides() && !on_body->is_severed() &&
            std::find(limbs.begin(), limbs.end(), limb) == limbs.end())
            limbs.push_back(limb);
    };
    for (const auto& finding : body.damaged_limbs) add(finding->limb);
    for (engine::Node* node : view_.tree().get_nodes_in_group("organs")) {
        const auto* organ = dynamic_cast<const Organ*>(node);
        if (!organ || !organ->resource) continue;
        const bool harmed = std::any_of(body.damaged_organs.begin(), body.damaged_organs.end(), [&](const auto& f) {
            return f->organ == organ->resource->type && f->number == organ->number;
        });
        if (const Insides* view = view_holding(organ); harmed && view) add(view->limb);
    }
    return limbs;
}

AutoplayStep BodyPlanner::arm(TOOLS kind) {
    const std::string name(enum_name(kind));
    // Half the time by its key, half by a click on it, as players do both.
    const bool by_key = key_of(kind) != engine::Key::None && random_.chance(0.5);
    return {"arm the " + name + " tool", "the " + name + " tool to be armed",
            [this, kind, by_key] {
                if (view_.is_armed(kind)) return true;
                BenchTool* tool = view_.tool(kind);
                if (!tool || tool->is_arming_or_armed()) return false;
                if (by_key) {
                    driver_.key(key_of(kind));
                    return true;
                }
                const engine::Area2D* area = tool->get_area();
                const auto at = area ? aim_.at_area(*area) : std::nullopt;
                if (at) driver_.click(*at);
                return bool(at);
            },
            [this, kind] { return view_.is_armed(kind); }};
}

bool BodyPlanner::click_limb(LimbParams::LIMBS limb) {
    const engine::Area2D* area = BenchView::area_of(view_.limb(limb));
    const auto at = area ? aim_.at_area(*area, view_.areas_in("scanable")) : std::nullopt;
    if (at) driver_.click(*at);
    return bool(at);
}

AutoplayStep BodyPlanner::open_limb(LimbParams::LIMBS limb) {
    const std::string name = limb_name(limb);
    return {"open " + name, "the insides view of " + name + " to open",
            [this, limb] { return view_.is_armed(TOOLS::AUTOPSY) && click_limb(limb); },
            [this, limb] {
                const Insides* open = view_.open_view();
                return open && open->limb == limb && view_.is_at_rest(TOOLS::AUTOPSY);
            }};
}

AutoplayStep BodyPlanner::close_view() {
    // By Escape or by the view's close control.
    const bool by_key = random_.chance(0.5);
    return {"close the insides view", "every insides view to close",
            [this, by_key] {
                Insides* open = view_.open_view();
                if (!open) return true;
                if (by_key) {
                    driver_.key(engine::Key::Escape);
                    return true;
                }
                const engine::Button* close = open->get_close_button();
                const auto at = close ? aim_.at_control(*close) : std::nullopt;
                if (at) driver_.click(*at);
                return bool(at);
            },
            [this] { return !view_.open_view(); }};
}

AutoplayStep BodyPlanner::tag_disposal(DataEnums::DISPOSAL target) {
    const std::string name(enum_name(target));
    return {"tag the body for " + name, "a disposal tag for " + name + " on the body",
            [this, target] {
                if (view_.open_view()) return false;
                for (const ToeTag* toe_tag : view_.toe_tags()) {
                    if (toe_tag->target != target || !toe_tag->get_area()) continue;
                    const auto at = aim_.at_area(*toe_tag->get_area());
                    if (at) driver_.click(*at);
                    return bool(at);
                }
                return false;
            },
            [this, target] {
                const Tag* tag = view_.tag_on_body();
                return tag && tag->target == target;
            }};
}

}  // namespace xenopsy
