/*
 * Builds the single steps with which the bot works the desk, each made of a name, the outcome to
 * wait for, an action and a check. An action looks the scene up afresh, asks the aim for a
 * reachable point and sends input through the pointer driver; it returns false when it could not
 * act yet, so that it can be tried again. The check reads the game's state and not the input sent,
 * so a step ends only when the game has reacted. Choices between key and click are drawn when a
 * step is built, and a retry therefore uses the same means.
 */
#include "game/autoplay/desk_steps.h"

#include <cmath>
#include <memory>
#include <variant>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/area2d.h"
#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_drop.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "game/autoplay/aim.h"
#include "game/autoplay/bench_view.h"
#include "game/autoplay/pointer_driver.h"
#include "game/body/body.h"
#include "game/body/insides.h"
#include "game/body/item.h"
#include "game/body/limb.h"
#include "game/computer/case_files/new_case_card.h"
#include "game/computer/computer.h"
#include "game/computer/computer_tool.h"
#include "game/computer/hologram.h"
#include "game/records/report_params.h"
#include "game/screens/level_screen.h"
#include "game/tools/bench_tool.h"
#include "game/tools/cleaning_tool.h"
#include "game/tools/damage_detector.h"
#include "game/tools/drop.h"
#include "game/tools/liquid_detector.h"
#include "game/tools/tag.h"
#include "game/tools/time_detector.h"
#include "game/tools/toe_tag.h"

namespace xenopsy {

namespace {

using TOOLS = DataEnums::TOOLS;

// The dial is read once its needle has settled this close to the finding's mark.
constexpr float DIAL_TOLERANCE_DEGREES = 0.5f;

// The keys of the bench tools, as the desk shows them beside each.
engine::Key key_of(TOOLS kind) {
    // DAMAGE, AUTOPSY, CLEAN and EXTRACT have the keys 1 to 4. Any other kind gives None, which
    // makes arm() fall back on a click.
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

// A hold on dirt until it has shrunk away, as a player holds until it is gone.
constexpr int CLEAN_FRAMES =
    int((CleaningTool::CLEAN_SECONDS + CleaningTool::SHRINK_SECONDS) * engine::SceneTree::PHYSICS_FPS) + 6;
// A dirt mark counts as dirt only while it is in this group; leaving it is what the clean step
// takes as scrubbed.
constexpr const char* CLEANABLE = "cleanable";

}  // namespace

// The four collaborators are held by reference, and nearly every step captures this object, so all
// of them must outlive the queued steps.
DeskSteps::DeskSteps(BenchView& view, PointerDriver& driver, Aim& aim, engine::Random& random)
    : view_(view), driver_(driver), aim_(aim), random_(random) {}

// Clicks a limb, organ or item at a point that no other scannable area shares, so the click cannot
// land on a neighbour. Returns true only when that click was sent.
bool DeskSteps::click_alone(const engine::Node* thing) {
    // Inside a limb, only while its view is open.
    const Insides* view = BenchView::view_holding(thing);
    // A thing in a closed or hidden view may still have an area on the screen, and a click there
    // would reach something else.
    if (view && (!view->is_opened || !view->is_visible())) return false;
    const engine::Area2D* area = BenchView::area_of(thing);
    // Without an area or a free point the empty result still goes on, so that a cloud lying over
    // the thing gets cleared.
    return click_or_clear(area ? aim_.at_area(*area, view_.areas_in("scanable")) : std::nullopt);
}

// Turns the wheel one notch towards a row that its list cuts off. True means the list has moved,
// so a position worked out before is stale and the caller must aim again on a later try.
bool DeskSteps::scroll_to(const engine::Control& row) {
    // Climbs from the row to the nearest scroll container, stopping at the first one found.
    const engine::ScrollContainer* list = nullptr;
    for (const engine::Node* node = row.get_parent(); node && !list; node = node->get_parent())
        list = dynamic_cast<const engine::ScrollContainer*>(node);
    if (!list || !list->is_scrollable()) return false;
    const engine::Rect2 shown = list->get_global_rect(), wanted = row.get_global_rect();
    // With the list showing y from 100 to 400, a row from 380 to 420 ends past 400 and starts
    // after 100, so only below holds and the wheel turns down.
    const bool below = wanted.end().y > shown.end().y, above = wanted.position.y < shown.position.y;
    // Both false means the row is already in view and scrolling would not help; both true means it
    // sticks out at both ends, which leaves no direction to choose.
    if (below == above) return false;
    // The wheel over the list, as a player turns it, a notch at a time until the row shows.
    const auto at = aim_.at_control(*list);
    if (!at) return false;
    driver_.click(*at, below ? engine::MouseButton::WheelDown : engine::MouseButton::WheelUp);
    return true;
}

// Clicks the given point, or else tries to clear what may cover it. Clicking a cloud away still
// returns false, since the wanted click has not happened yet.
bool DeskSteps::click_or_clear(std::optional<engine::Vec2> at) {
    if (at) {
        driver_.click(*at);
        return true;
    }
    // Nothing reachable: a cloud may lie over it, which a player clicks away first. The
    // step is tried again once the cloud has shrunk.
    for (engine::Node* node : view_.tree().get_nodes_in_group(Hologram::GROUP)) {
        const auto* cloud = dynamic_cast<const Hologram*>(node);
        // A cloud already shrinking needs only time, so it is not clicked again.
        if (!cloud || cloud->is_hiding() || !cloud->is_visible_in_tree()) continue;
        if (const auto on_cloud = aim_.at_control(cloud->get_text())) {
            driver_.click(*on_cloud);
            // One cloud per try is enough; any other gets its turn when the step is tried again.
            break;
        }
    }
    return false;
}

// Arms a bench tool and waits until it is ready for use, not merely until the input was sent.
AutoplayStep DeskSteps::arm(TOOLS kind) {
    const std::string name(enum_name(kind));
    // Half the time by its key, half by a click on it, as players do both.
    const bool by_key = key_of(kind) != engine::Key::None && random_.chance(0.5);
    return {"arm the " + name + " tool", "the " + name + " tool to be armed",
            [this, kind, by_key] {
                if (view_.is_armed(kind)) return true;
                BenchTool* tool = view_.tool(kind);
                // A tool still rising or in the middle of a scan gets no further input; the step
                // waits for it to settle.
                if (!tool || tool->is_arming_or_armed() || tool->scanning_mode) return false;
                if (by_key) {
                    driver_.key(key_of(kind));
                    return true;
                }
                const engine::Area2D* area = tool->get_area();
                // The areas of all shown tools are passed along, so the click falls where only
                // this one lies.
                const auto at = area ? aim_.at_area(*area, view_.tool_areas()) : std::nullopt;
                if (at) driver_.click(*at);
                return bool(at);
            },
            [this, kind] { return view_.is_armed(kind); }};
}

// The probe has no key here and is picked up by a click. It is ready only once it follows the
// pointer and no bench tool remains active.
AutoplayStep DeskSteps::arm_probe() {
    return {"arm the substance probe", "the probe to follow the pointer",
            [this] {
                LiquidDetector* probe = view_.liquid_detector();
                if (!probe) return false;
                // Already in hand: another click would not pick it up but use it.
                if (probe->scanning_mode) return true;
                const auto at = aim_.at_area(probe->get_area(), view_.tool_areas());
                if (at) driver_.click(*at);
                return bool(at);
            },
            [this] {
                // The bench tool it puts back must be at rest first, or a click still scans with it.
                const LiquidDetector* probe = view_.liquid_detector();
                const LevelScreen* level = view_.level();
                return probe && probe->scanning_mode && level && level->active_tool == ToolLevel::NO_TOOL;
            }};
}

// Opens a limb by clicking it with the autopsy tool, which must be armed by an earlier step.
AutoplayStep DeskSteps::open_limb(LimbParams::LIMBS limb) {
    const std::string name(enum_name(limb));
    return {"open " + name, "the insides view of " + name + " to open",
            [this, limb] { return view_.is_armed(TOOLS::AUTOPSY) && click_alone(view_.limb(limb)); },
            [this, limb] {
                const Insides* open = view_.open_view();
                // The right view must be open and the autopsy tool fully back at rest, so that the
                // tool armed next does not meet it halfway.
                return open && open->limb == limb && view_.is_at_rest(TOOLS::AUTOPSY);
            }};
}

AutoplayStep DeskSteps::close_view() {
    // By Escape or by the view's close control; done once the view has slid back to rest
    // and faded out, since one reopened before its fade ends is hidden by it.
    const bool by_key = random_.chance(0.5);
    // The action and the check are separate closures, so they share this reference through a
    // shared pointer: the action notes which view it closes, and the check watches that one after
    // it is no longer the open view.
    auto closing = std::make_shared<engine::NodeRef<Insides>>();
    return {"close the insides view", "the insides view to close and slide back to rest",
            [this, by_key, closing] {
                Insides* open = view_.open_view();
                // With no view open there is nothing to close; the shared reference stays empty
                // and the check looks only for an open view.
                if (!open) return true;
                *closing = open->ref<Insides>();
                if (by_key) {
                    driver_.key(engine::Key::Escape);
                    return true;
                }
                const engine::Button* close = open->get_close_button();
                const auto at = close ? aim_.at_control(*close) : std::nullopt;
                if (at) driver_.click(*at);
                return bool(at);
            },
            [this, closing] {
                const Insides* closed = closing->get();
                return !view_.open_view() && (!closed || (!closed->is_down && !closed->is_visible()));
            }};
}

// Tells whether the display offers a control for each finding of the object. An object without
// findings passes at once, and so do entries that are no finding, such as those a scanned item may
// have; without a body record the answer is false.
bool DeskSteps::shows_findings_of(const engine::Node& object) const {
    const Body* body = view_.body();
    if (!body || !body->get_scan_data()) return false;
    for (const ScanEntry& entry : DamageDetector::findings_of(*body->get_scan_data(), object))
        if (const auto* const* finding = std::get_if<const Damaged*>(&entry);
            finding && view_.cause_controls(*finding).empty())
            return false;
    return true;
}

// Takes a lookup instead of a node, because bodies and views come and go between planning and
// running. Both the click and the check call it anew.
AutoplayStep DeskSteps::scan(std::string name, std::function<engine::Node*()> find) {
    return {"scan " + name, "the display to show the findings of " + name,
            [this, find] { return view_.is_armed(TOOLS::DAMAGE) && click_alone(find()); },
            [this, find] {
                const engine::Node* object = find();
                // The findings must show on the display, so a click that hit the wrong object does
                // not end the step.
                return object && shows_findings_of(*object);
            }};
}

// One reading is expected to bring up all substance changes of the body, and the check asks for
// each of them. A record without changes passes at once.
AutoplayStep DeskSteps::probe_liquids() {
    return {"probe the substances", "the display to show every substance change",
            [this] {
                const LiquidDetector* probe = view_.liquid_detector();
                const Body* body = view_.body();
                if (!probe || !probe->scanning_mode || !body || body->get_limbs().empty()) return false;
                // Any limb will do as the place to read, so the first is taken; a body without
                // limbs leaves the step waiting.
                const engine::Area2D* area = BenchView::area_of(body->get_limbs().front());
                const auto at = area ? aim_.at_area(*area) : std::nullopt;
                if (!at) return false;
                // The probe follows the pointer over the limb before it reads.
                driver_.move(*at);
                driver_.click(*at);
                return true;
            },
            [this] {
                const Body* body = view_.body();
                if (!body || !body->get_scan_data()) return false;
                for (const auto& change : body->get_scan_data()->damaged_liquids)
                    if (view_.cause_controls(change.get()).empty()) return false;
                return true;
            }};
}

// Chooses a finding as the cause wherever it is on offer. The finding is kept as a bare pointer
// into the body's record, which must stay alive until the step is done.
AutoplayStep DeskSteps::press_finding(const Damaged* finding, std::string name) {
    return {"choose " + name + " as the cause", "the cause blank to take " + name,
            [this, finding] {
                // Whichever offer of it the player can reach: the display's, or the computer's list.
                std::optional<engine::Vec2> at;
                const auto offers = view_.cause_controls(finding);
                // The assignment inside the condition is meant: the loop stops at the first offer
                // with a reachable point, and that point is used below.
                for (const engine::Control* offer : offers)
                    if ((at = aim_.at_control(*offer))) break;
                // If none can be reached, the first offer's list is turned by one notch. False is
                // returned although input was sent, because the offer has yet to be clicked.
                if (!at && !offers.empty() && scroll_to(*offers.front())) return false;
                return click_or_clear(at);
            },
            [this, finding] {
                const ReportParams* answers = view_.answers();
                // Compared by address, so another finding with the same name does not pass for
                // this one.
                return answers && answers->cause.get() == finding;
            }};
}

// There is no action, as reading needs no input; the step only waits for the needle. With the mark
// at 90 degrees, 90.3 is close enough and 90.6 is not. The finding is read both now, for the
// wording, and later by the check.
AutoplayStep DeskSteps::read_time(const Damaged* finding) {
    const std::string when(enum_name(finding->how_long));
    return {"read the time", "the dial to point at " + when, nullptr, [this, finding] {
                const TimeDetector* dial = view_.time_detector();
                return dial &&
                       std::abs(dial->get_angle() - TimeDetector::angle_of(finding->how_long)) < DIAL_TOLERANCE_DEGREES;
            }};
}

AutoplayStep DeskSteps::upload(engine::NodeRef<Item> item) {
    return {"upload the data file", "the display's file unit to show it uploaded",
            [this, item] {
                // The item may be gone by the time this runs, so its record is fetched through the
                // reference each time.
                const ItemParams* file = item ? item->get_item_record() : nullptr;
                const engine::Control* unit = view_.upload_control(file);
                return click_or_clear(unit ? aim_.at_control(*unit) : std::nullopt);
            },
            [this, item] {
                const ItemParams* file = item ? item->get_item_record() : nullptr;
                const auto* unit = dynamic_cast<const engine::BaseButton*>(view_.upload_control(file));
                // The unit's button is disabled once the upload is done; a unit that is not shown,
                // or is no button, does not count.
                return unit && unit->is_disabled();
            }};
}

AutoplayStep DeskSteps::let_go() {
    // A press on an item starts a drag of its record that nothing takes: a click lets it go.
    return {"let go of the dragged record", "the record's drag to end",
            [this] {
                if (!engine::DragDrop::of(view_.tree()).is_dragging()) return true;
                // The click goes where the pointer already is, so no other target is sought out.
                driver_.click(driver_.pointer());
                return true;
            },
            [this] { return !engine::DragDrop::of(view_.tree()).is_dragging(); }};
}

// Lifts an item with the extract tool, which must be armed by then. The reference is tested first,
// since the item may have vanished since planning.
AutoplayStep DeskSteps::pick(engine::NodeRef<TableObject> thing, std::string name) {
    return {"pick " + name, name + " to lift off its slot",
            [this, thing] { return thing && view_.is_armed(TOOLS::EXTRACT) && click_alone(thing.get()); },
            [thing] { return thing && thing->is_selected(); }};
}

// Sends the item picked just before to a zone, and waits until it lies there and its teleport has
// ended. The zone name is captured as a bare pointer, so callers must pass text that outlives the
// step, such as a literal.
AutoplayStep DeskSteps::send(engine::NodeRef<TableObject> thing, const char* zone, std::string name) {
    return {"send " + name + " to " + zone, name + " to float in " + zone,
            [this, thing, zone] {
                const Drop* target = view_.drop_zone(zone);
                // Unless the item is still selected, a click on the zone would have nothing to
                // send.
                if (!thing || !thing->is_selected() || !target || !target->get_area()) return false;
                return click_or_clear(aim_.at_area(*target->get_area()));
            },
            [thing, zone] { return thing && thing->lies_in(zone) && !thing->is_teleporting; }};
}

AutoplayStep DeskSteps::raise_computer() {
    // By Tab, or by a click on the computer on the desk.
    const bool by_key = random_.chance(0.5);
    return {"raise the computer", "the computer's screen to slide up",
            [this, by_key] {
                if (view_.is_computer_up()) return true;
                const LevelScreen* level = view_.level();
                // Neither up nor down means the screen is still sliding; input is held back until
                // it has come to rest.
                if (!view_.is_computer_down() || !level) return false;
                if (by_key) {
                    driver_.key(engine::Key::Tab);
                    return true;
                }
                const auto at = aim_.at_control(level->get_computer_tool());
                if (at) driver_.click(*at);
                return bool(at);
            },
            [this] { return view_.is_computer_up(); }};
}

AutoplayStep DeskSteps::lower_computer() {
    // By Tab, or by Escape.
    const engine::Key key = random_.chance(0.5) ? engine::Key::Tab : engine::Key::Escape;
    return {"lower the computer", "the computer's screen to slide away",
            [this, key] {
                // A screen already down satisfies the step without a key press, which matters
                // because Tab serves for raising as well as lowering.
                if (view_.is_computer_down()) return true;
                if (!view_.is_computer_up()) return false;
                driver_.key(key);
                return true;
            },
            [this] { return view_.is_computer_down(); }};
}

// Needs the computer up, as the tab button cannot be aimed at before the slide has ended.
AutoplayStep DeskSteps::open_cases() {
    return {"open the case files", "the case-files tab to show",
            [this] {
                Computer* screen = view_.computer();
                if (!screen || !view_.is_computer_up()) return false;
                if (screen->current_tab == Computer::TOP_TABS::CASES) return true;
                const auto at = aim_.at_control(screen->get_tab_button(Computer::TOP_TABS::CASES));
                if (at) driver_.click(*at);
                return bool(at);
            },
            [this] {
                const Computer* screen = view_.computer();
                // The tab must be current and its panel really visible, since the cards are
                // clicked next.
                return screen && screen->current_tab == Computer::TOP_TABS::CASES &&
                       screen->get_tab_panel(Computer::TOP_TABS::CASES).is_visible_in_tree();
            }};
}

// Finds the card by the address of its case, not by the name, which serves only for the wording.
AutoplayStep DeskSteps::pick_case(const CaseParams* record, std::string name) {
    return {"pick the case of " + name, "the identity blank to take " + name,
            [this, record] {
                for (const NewCaseCard* card : view_.case_cards()) {
                    if (card->scanned_data.get() != record) continue;
                    const auto at = aim_.at_control(card->get_select_button());
                    // A card scrolled out of sight is brought nearer by one notch, and the click
                    // is left to a later try, when the button has its new place.
                    if (!at && scroll_to(card->get_select_button())) return false;
                    return click_or_clear(at);
                }
                return false;
            },
            [this, record] {
                const ReportParams* answers = view_.answers();
                return answers && answers->identity.get() == record;
            }};
}

// The wording takes the mark's parent name now, while the mark surely can still be asked; the
// action and the check test the reference again, as the mark may be gone.
AutoplayStep DeskSteps::clean(engine::NodeRef<engine::Node2D> mark) {
    return {"clean the dirt off " + (mark ? mark->get_parent()->get_name() : std::string("the body")),
            "the dirt mark to be scrubbed away",
            [this, mark] {
                // A mark scrubbed along with a neighbour needs nothing more.
                if (!mark || !mark->is_in_group(CLEANABLE)) return true;
                const engine::Area2D* area = BenchView::area_of(mark.get());
                if (!view_.is_armed(TOOLS::CLEAN) || !area) return false;
                // Aims where no other mark lies, so the hold works on this one.
                const auto at = aim_.at_area(*area, view_.areas_in(CLEANABLE));
                // The button stays down long enough for the scrubbing and the shrinking, with six
                // frames to spare; a shorter hold could end before the mark is gone.
                if (at) driver_.hold(*at, CLEAN_FRAMES);
                return bool(at);
            },
            [mark] { return !mark || !mark->is_in_group(CLEANABLE); }};
}

AutoplayStep DeskSteps::tag_disposal(DataEnums::DISPOSAL target) {
    const std::string name(enum_name(target));
    return {"tag the body for " + name, "a disposal tag for " + name + " on the body",
            [this, target] {
                // An open insides view has to be closed first, so no tag is clicked while one is
                // up.
                if (view_.open_view()) return false;
                for (const ToeTag* toe_tag : view_.toe_tags()) {
                    // Passes over tags for other disposals and tags without an area; the first
                    // match is the one clicked.
                    if (toe_tag->target != target || !toe_tag->get_area()) continue;
                    return click_or_clear(aim_.at_area(*toe_tag->get_area()));
                }
                return false;
            },
            [this, target] {
                const Tag* tag = view_.tag_on_body();
                // What counts is the tag lying on the body, so a click that left none, or another
                // one, does not end the step.
                return tag && tag->target == target;
            }};
}

}  // namespace xenopsy
