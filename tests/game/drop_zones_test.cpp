// The destination zones beside the table, played with the tongs on the level screen:
// sending an organ, the glow under the pointer, the return, a full zone and an empty
// return refusing.

#include <algorithm>

#include "engine/physics/area2d.h"
#include "engine/render/material.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/time/animation_player.h"
#include "game/body/body.h"
#include "game/body/insides.h"
#include "game/body/limb.h"
#include "game/body/object_place.h"
#include "game/body/organ.h"
#include "game/tools/drop.h"
#include "game/tools/extraction_tool.h"
#include "tests/game/workday_world.h"

using namespace xenopsy;

namespace {

// Each test starts with a limb's view open, one organ known and the tongs in hand, so its first
// click on the organ picks it up.
struct DropZones : WorkdayWorld {
    static constexpr int DAY = 3;
    // One teleport out of the old place and one into the new, with 0.1 seconds to spare. A shorter
    // wait could find the organ still on its way.
    static constexpr double TELEPORTED = 2 * TableObject::TELEPORT_SECONDS + 0.1;

    Organ* organ = nullptr;
    Insides* view = nullptr;

    // The insides day, with the zones shown and the tongs on the desk.
    void SetUp() override {
        WorkdayWorld::SetUp();
        // The day's record is changed after the base has set the content up and before start
        // begins the day, so the day opens with the items in play and the tongs unlocked.
        DayParams& day = content.catalogue.DAYS.at(DAY);
        day.items = true;
        std::erase(day.locked_tools, ToolParams::TYPES::EXTRACT);
        start(DAY);
        global().lever_pressed.emit();
        frames(120);
        // A limb with organs, opened by the scalpel.
        for (Limb* limb : level().BODY->get_limbs())
            if (!limb->get_insides()->get_organs()->get_children().empty() && !view) view = limb->get_insides();
        // Stops the set-up here when no limb has slots, since the lines below use the view
        // directly.
        ASSERT_NE(view, nullptr);
        // The organs hang one level down: the children of get_organs are slots, and a slot may be
        // empty. The first organ found is kept.
        for (const auto& slot : view->get_organs()->get_children())
            for (const auto& child : slot->get_children())
                if (!organ) organ = dynamic_cast<Organ*>(child.get());
        ASSERT_NE(organ, nullptr);
        view->show_insides();
        // The view was opened without the scalpel, so the level is told by hand that it is open.
        level().set_insides_opened(true);
        harness->key_press(engine::Key::Num4);
        harness->advance(0.5);
        ASSERT_EQ(level().active_tool, int(DataEnums::TOOLS::EXTRACT));
    }
    Drop& zone(const char* name) {
        auto* found = dynamic_cast<Drop*>(level().drops->find_child(name, false));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    ExtractionTool& tongs() {
        return *dynamic_cast<ExtractionTool*>(level().tools.at(DataEnums::TOOLS::EXTRACT).get());
    }
    // The strength of the zone's glow, kept in its material. The highlight under the pointer is a
    // separate thing, set as the hologram's modulate colour.
    float glow(Drop& drop) { return drop.get_holo()->material->get_float("alpha"); }
    // Picks the organ up, drops it in the zone and waits until it has arrived. Needs the tongs
    // armed and the organ within reach of a click.
    void send(Drop& drop) {
        harness->click_node(organ->get_area());
        harness->click_node(drop.get_area());
        harness->advance(TELEPORTED);
    }
};

TEST_F(DropZones, AnOrganSentFloatsInTheZoneAndTheReturnBringsItBackToItsSlot) {
    // The slot the organ came from, remembered now because its parent changes once it is sent.
    engine::Node* home = organ->get_parent();
    Drop& disposition = zone("Disposition");
    Drop& observation = zone("Observation");
    harness->click_node(organ->get_area());
    ASSERT_TRUE(tongs().item_picked);
    EXPECT_FLOAT_EQ(glow(disposition), ExtractionTool::LIT_ALPHA);
    harness->mouse_move(*disposition.get_area()->get_shape_center());
    EXPECT_EQ(disposition.get_holo()->get_modulate(), Drop::HIGHLIGHT);
    harness->mouse_move({960, 100});
    EXPECT_EQ(disposition.get_holo()->get_modulate(), engine::WHITE);

    harness->click_node(disposition.get_area());
    harness->advance(TELEPORTED);
    // The organ lies in a slot of the zone, so the zone's items node is two levels up.
    EXPECT_EQ(organ->get_parent()->get_parent(), disposition.items);
    EXPECT_EQ(object_place(*organ), ObjectPlace::DISPOSITION);
    EXPECT_TRUE(disposition.has_items);
    EXPECT_FALSE(organ->is_selected());
    EXPECT_FLOAT_EQ(organ->get_scale().x, TableObject::TRAY_SIZE);
    EXPECT_TRUE(dynamic_cast<engine::AnimationPlayer*>(organ->get_node("AnimationPlayer"))->is_playing());
    EXPECT_FLOAT_EQ(glow(disposition), ExtractionTool::REST_ALPHA);

    // Picked again from the zone, it lights only the other one, even under the pointer.
    harness->click_node(organ->get_area());
    EXPECT_FLOAT_EQ(glow(disposition), ExtractionTool::REST_ALPHA);
    EXPECT_FLOAT_EQ(glow(observation), ExtractionTool::LIT_ALPHA);
    harness->mouse_move(*disposition.get_area()->get_shape_center());
    EXPECT_EQ(disposition.get_holo()->get_modulate(), engine::WHITE);
    harness->click_node(disposition.get_area());
    harness->advance(TELEPORTED);
    // Dropping it on the zone it already lies in changes nothing.
    EXPECT_EQ(organ->get_parent()->get_parent(), disposition.items);
    harness->click_node(organ->get_area());

    // Back into its own slot, though its view has closed meanwhile.
    view->hide_insides();
    harness->click_node(disposition.get_return_area());
    frames(1);
    EXPECT_TRUE(playing(Drop::RETURN_SOUND.value()));
    harness->advance(TELEPORTED);
    EXPECT_EQ(organ->get_parent(), home);
    EXPECT_EQ(object_place(*organ), ObjectPlace::KEEP);
    EXPECT_FLOAT_EQ(organ->get_scale().x, TableObject::FULL_SIZE);
    EXPECT_FALSE(disposition.has_items);
}

TEST_F(DropZones, AnEmptyZonesReturnRefusesAndSoDoesASecondReturn) {
    Drop& observation = zone("Observation");
    engine::Node* home = organ->get_parent();
    harness->click_node(observation.get_return_area());
    frames(1);
    // Refusing has its own sound, and the return sound must stay silent, so the two cannot be
    // mixed up.
    EXPECT_TRUE(playing(Drop::REFUSAL_SOUND.value()));
    EXPECT_FALSE(playing(Drop::RETURN_SOUND.value()));

    send(observation);
    harness->click_node(observation.get_return_area());
    harness->advance(TELEPORTED);
    ASSERT_EQ(organ->get_parent(), home);
    // Leaves time for the sound of the first return to end. If it were still playing, the last
    // check would fail without a second return having taken place.
    harness->advance(1.0);
    harness->click_node(observation.get_return_area());
    frames(1);
    EXPECT_TRUE(playing(Drop::REFUSAL_SOUND.value()));
    EXPECT_FALSE(playing(Drop::RETURN_SOUND.value()));
}

TEST_F(DropZones, AZoneWithEverySlotTakenRefusesTheObject) {
    Drop& observation = zone("Observation");
    // Plain nodes fill the slots, which is enough to take them: a slot counts as full by having a
    // child, whatever it is.
    for (const auto& slot : observation.items->get_children()) slot->make_child<engine::Node2D>("Taken");
    engine::Node* home = organ->get_parent();
    harness->click_node(organ->get_area());
    harness->click_node(observation.get_area());
    frames(1);
    EXPECT_TRUE(playing(TableObject::LOCKED_SOUND.value()));
    harness->advance(TELEPORTED);
    EXPECT_EQ(organ->get_parent(), home);
    // The refused organ is let go and stays in its slot. The zone holds no sent things, so
    // has_items stays false in spite of the fillers.
    EXPECT_FALSE(organ->is_selected());
    EXPECT_FALSE(observation.has_items);
}

TEST_F(DropZones, ThePressOnTheReturnButtonSendsNothingIntoTheZone) {
    Drop& disposition = zone("Disposition");
    engine::Node* home = organ->get_parent();
    harness->click_node(organ->get_area());
    harness->click_node(disposition.get_return_area());
    // One click must not count both as a return and as a drop. The zone is empty, so the return
    // refuses, and the organ stays selected in its slot, ready to be sent by a click on the zone
    // itself.
    frames(1);
    EXPECT_TRUE(playing(Drop::REFUSAL_SOUND.value()));
    harness->advance(TELEPORTED);
    EXPECT_EQ(organ->get_parent(), home);
    EXPECT_TRUE(organ->is_selected());
}

}  // namespace
