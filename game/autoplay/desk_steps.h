#pragma once
// The single gestures of a player at the desk, each a step: arm a tool by its key or a
// click, open a limb with the scalpel and close its view, scan a limb or an organ,
// probe the substances, press a finding, read the dial, tag the body. Targets are
// found when the step runs, by what the desk shows then.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/node_ref.h"
#include "game/autoplay/autoplay_step.h"
#include "game/records/data_enums.h"
#include "game/records/limb_params.h"

namespace engine {
class Control;
class Node;
class Node2D;
class Random;
}  // namespace engine

namespace xenopsy {

class Aim;
class Contact;
class BenchView;
class Item;
class PointerDriver;
class TableObject;
struct CaseParams;
struct Damaged;

class DeskSteps {
public:
    DeskSteps(BenchView& view, PointerDriver& driver, Aim& aim, engine::Random& random);

    // --- tools
    AutoplayStep arm(DataEnums::TOOLS kind);
    AutoplayStep arm_probe();

    // --- the scalpel
    AutoplayStep open_limb(LimbParams::LIMBS limb);
    AutoplayStep close_view();

    // --- findings
    // Scans the limb or organ `find` gives (`name` tells it) with the armed damage detector.
    AutoplayStep scan(std::string name, std::function<engine::Node*()> find);
    // Holds the probe over a limb and reads the substances.
    AutoplayStep probe_liquids();
    // Presses the shown control offering `finding` as the cause.
    AutoplayStep press_finding(const Damaged* finding, std::string name);
    // Waits until the dial shows the time of `finding`.
    AutoplayStep read_time(const Damaged* finding);

    // Ends the drag of a record that a press on an item began.
    AutoplayStep let_go();
    // Presses UPLOAD on the display's unit of the data file `item` holds.
    AutoplayStep upload(engine::NodeRef<Item> item);

    // --- organs and items
    // Picks `thing` with the armed tongs and sends it into the zone named `zone`.
    AutoplayStep pick(engine::NodeRef<TableObject> thing, std::string name);
    AutoplayStep send(engine::NodeRef<TableObject> thing, const char* zone, std::string name);

    // --- the computer
    AutoplayStep raise_computer();
    AutoplayStep lower_computer();
    AutoplayStep open_cases();
    // Reading the day's messages (desk_steps_messages.cpp): the tab, a thread, its next
    // line by the waiting bubble's button, its end.
    AutoplayStep open_messages();
    AutoplayStep open_thread(engine::NodeRef<Contact> entry);
    AutoplayStep next_line(engine::NodeRef<Contact> entry, size_t lines);
    AutoplayStep finish_thread(engine::NodeRef<Contact> entry);
    // Presses Select on the card holding `record`.
    AutoplayStep pick_case(const CaseParams* record, std::string name);

    // --- dirt
    // Holds the armed cleaning tool on the dirt mark `mark` until it is gone.
    AutoplayStep clean(engine::NodeRef<engine::Node2D> mark);

    // --- the disposal
    AutoplayStep tag_disposal(DataEnums::DISPOSAL target);

private:
    // Clicks a point of `thing` that no other scannable thing shares.
    bool click_alone(const engine::Node* thing);
    // Clicks there; with no point, clicks away a cloud that may cover the target.
    bool click_or_clear(std::optional<engine::Vec2> at);
    // Turns the wheel over the scrolled list that holds `row` towards it; false when
    // no list hides it.
    bool scroll_to(const engine::Control& row);
    // Every finding of the body record for `object` shows a unit on the display.
    bool shows_findings_of(const engine::Node& object) const;

    BenchView& view_;
    PointerDriver& driver_;
    Aim& aim_;
    engine::Random& random_;
};

}  // namespace xenopsy
