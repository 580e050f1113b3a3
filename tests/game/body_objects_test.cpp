/*
 * Exercises the organs and limb views of one body as a player would: teleporting, lifting,
 * clicking with tools and switching views. SetUp builds the world and the body, and the tests then
 * alternate an action with enough simulated time for its animation to run. A shorter advance looks
 * at the state halfway, a longer one at the end state. What the level was asked to do is read from
 * its recorded calls, the rest from the nodes themselves. The final test needs no world and checks
 * object_place() on bare node chains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "body_world.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/input/input_event.h"
#include "engine/render/materials/teleport_material.h"
#include "engine/time/animation_player.h"
#include "engine/ui/button.h"
#include "game/body/item.h"
#include "game/body/object_place.h"
#include "game/singletons/data.h"
#include "game/singletons/sound_manager.h"

using namespace xenopsy;
using L = LimbParams::LIMBS;
using TOOLS = DataEnums::TOOLS;

struct BodyObjects : BodyWorld {
    Body* body = nullptr;

    void SetUp() override {
        BodyWorld::SetUp();
        // Written before the world starts, so the sound file is already there when the body's
        // objects come up.
        write("audio/sounds/levitating_1.json", R"({"wave": "sine", "attack": 0, "sustain": 1.0, "decay": 0})");
        start_body_world();
        BodyParams params;
        params.alien = AlienParams::RACES::CYTHERON;
        body = make_body(params);
        frames(2);
    }
    // The index follows the order of organs_of(), and at() throws if the torso holds fewer organs.
    Organ* torso_organ(size_t index = 0) {
        return organs_of(*limb_of(*body, L::TORSO_1)->get_insides()->get_organs()).at(index);
    }
    bool calls_include(const std::string& call) const {
        return std::find(level->calls.begin(), level->calls.end(), call) != level->calls.end();
    }
    // A sound counts as playing while the sound manager has a child player with that stream path.
    // Children of other types are skipped by the cast.
    bool playing(const std::string& sound) {
        for (const auto& child : sounds().get_children())
            if (auto* player = dynamic_cast<engine::AudioStreamPlayer*>(child.get());
                player && player->get_stream_path() == sound)
                return true;
        return false;
    }
    bool floats(Organ* organ) {
        return organ->find_child_as<engine::AnimationPlayer>("AnimationPlayer", false)->is_playing();
    }
    // A destination zone named as the grading reads it, with `slots` free slots.
    engine::Node2D* drop_zone(const char* name, int slots) {
        // The name matters: object_place() recognises a zone by the names of the nodes above the
        // object.
        auto* zone = level->make_child<engine::Node2D>(name);
        zone->add_to_group("drops");
        auto* items = zone->make_child<engine::Node2D>("Items");
        // The number of slots is the zone's capacity, so one slot makes the zone full after a
        // single organ.
        for (int i = 0; i < slots; ++i) items->make_child<engine::Node2D>("Slot");
        return zone;
    }
};

TEST_F(BodyObjects, ATeleportIntoTheTrayFloatsAtHalfSizeAndBackStopsAtFullSize) {
    Organ* organ = torso_organ();
    engine::Node* slot = organ->get_parent();
    EXPECT_EQ(object_place(*organ), ObjectPlace::KEEP);
    EXPECT_FALSE(floats(organ));

    engine::Node* marker = level->tray->get_child(1);
    organ->teleport(marker);
    // Short enough to stop inside the teleport, which has ended by the second advance, 0.65
    // seconds in all.
    harness->advance(0.15);
    // Mid-teleport: the beam material runs and a splash shines where it was.
    EXPECT_TRUE(organ->is_teleporting);
    EXPECT_NE(dynamic_cast<engine::TeleportMaterial*>(organ->get_image()->material.get()), nullptr);
    EXPECT_NE(slot->find_child("HoloSplash", false), nullptr);
    EXPECT_TRUE(playing(TableObject::TELEPORT_SOUND.value()));
    harness->advance(0.5);
    EXPECT_FALSE(organ->is_teleporting);
    // The organ now hangs under the marker itself, and old_parent remembers the slot it left.
    EXPECT_EQ(organ->get_parent(), marker);
    EXPECT_EQ(organ->get_parent_holder(), marker);
    EXPECT_EQ(organ->old_parent.get(), slot);
    EXPECT_FLOAT_EQ(organ->get_scale().x, TableObject::TRAY_SIZE);
    EXPECT_EQ(organ->get_image()->material, nullptr);
    EXPECT_TRUE(floats(organ));
    // No node above a tray marker has one of the names that count as a place, so an organ in the
    // tray is nowhere.
    EXPECT_EQ(object_place(*organ), ObjectPlace::NONE);

    // The return lands in its own slot, full size, shadow shown, still.
    organ->teleport(organ->start_parent.get());
    harness->advance(0.7);
    EXPECT_EQ(organ->get_parent(), slot);
    EXPECT_FLOAT_EQ(organ->get_scale().x, TableObject::FULL_SIZE);
    // Floating belongs to the tray and the drop zones; in its own slot the organ must lie still.
    EXPECT_FALSE(floats(organ));
    EXPECT_TRUE(organ->get_shadow()->is_visible());
    EXPECT_EQ(object_place(*organ), ObjectPlace::KEEP);
}

TEST_F(BodyObjects, AFullDropZoneRefusesWithAFlashAndTheObjectStays) {
    engine::Node2D* zone = drop_zone("Disposition", 1);
    Organ* first = torso_organ(0);
    Organ* second = torso_organ(1);
    // Takes the only slot, so the next organ finds the zone full.
    first->teleport(zone);
    harness->advance(0.7);
    EXPECT_EQ(object_place(*first), ObjectPlace::DISPOSITION);
    EXPECT_FALSE(first->get_shadow()->is_visible());
    EXPECT_TRUE(floats(first));

    engine::Node* slot = second->get_parent();
    // Selected beforehand so that the refusal can be seen to drop the selection.
    second->set_selected(true);
    second->teleport(zone);
    // One frame is enough: the refusal happens at once, without a teleport having started.
    frames(1);
    EXPECT_TRUE(playing(TableObject::LOCKED_SOUND.value()));
    EXPECT_FALSE(second->is_selected());
    EXPECT_FALSE(second->is_teleporting);
    // Looks in the middle of the flash, when the picture is tinted; the further second lets it
    // fade back to white.
    harness->advance(0.25);
    EXPECT_NE(second->get_image()->get_modulate(), engine::WHITE);
    harness->advance(1.0);
    EXPECT_EQ(second->get_image()->get_modulate(), engine::WHITE);
    EXPECT_EQ(second->get_parent(), slot);
}

TEST_F(BodyObjects, LiftingRaisesTheObjectAndHidesItsShadow) {
    Organ* organ = torso_organ();
    organ->set_selected(true);
    harness->advance(0.6);
    // Up is negative y, so a lifted organ sits at minus LIFT_HEIGHT. The shadow shrinks to nothing
    // along the way and grows back when the organ is put down.
    EXPECT_FLOAT_EQ(organ->get_position().y, -TableObject::LIFT_HEIGHT);
    EXPECT_FLOAT_EQ(organ->get_shadow()->get_scale().x, 0.0f);
    organ->set_selected(false);
    harness->advance(0.6);
    EXPECT_FLOAT_EQ(organ->get_position().y, 0.0f);
    EXPECT_FLOAT_EQ(organ->get_shadow()->get_scale().x, 1.0f);
}

TEST_F(BodyObjects, TheExtractionToolReachesOrgansOnlyInAnOpenView) {
    Insides* torso = limb_of(*body, L::TORSO_1)->get_insides();
    Organ* organ = torso_organ();
    level->active = TOOLS::EXTRACT;
    // The tool is right but the view is closed, so the click must not reach the organ.
    harness->click_node(organ->get_area());
    EXPECT_TRUE(level->calls.empty());

    torso->show_insides();
    harness->advance(0.5);
    harness->click_node(organ->get_area());
    EXPECT_TRUE(calls_include("pick Organ"));
    // The level here only records the pick, so the test selects the organ itself. The next click
    // on a selected organ then asks for a drop.
    organ->set_selected(true);
    harness->advance(0.6);
    harness->click_node(organ->get_area());
    EXPECT_TRUE(calls_include("drop Organ"));

    // The damage detector scans it with the body's record.
    level->calls.clear();
    level->active = TOOLS::DAMAGE;
    harness->click_node(organ->get_area());
    // The call names the body as well as the organ, which shows that the body's record was handed
    // over.
    EXPECT_TRUE(calls_include("damage body Organ"));
}

TEST_F(BodyObjects, TheAutopsyToolOpensTheClickedLimbAndLimbsWaitWhileAViewIsOpen) {
    Limb* head = limb_of(*body, L::HEAD_1);
    level->active = TOOLS::AUTOPSY;
    harness->click_node(head->get_node("Area"));
    ASSERT_TRUE(calls_include("autopsy HEAD_1"));
    harness->advance(0.5);
    Insides* view = head->get_insides();
    EXPECT_TRUE(view->is_opened && view->is_down && view->is_visible());
    // Opening slides the view by its offset, and after half a second it must have arrived exactly.
    EXPECT_EQ(view->get_offset(), view->get_open_position());
    // The other views wait hidden at the open place, told which limb is open.
    Insides* torso = limb_of(*body, L::TORSO_1)->get_insides();
    EXPECT_TRUE(torso->is_down);
    EXPECT_FALSE(torso->is_visible());
    EXPECT_EQ(torso->current_limb, static_cast<int>(L::HEAD_1));

    level->calls.clear();
    // The autopsy tool is still in hand, so it is the open view that keeps the tail from
    // answering.
    harness->click_node(limb_of(*body, L::TAIL_1)->get_node("Area"));
    EXPECT_TRUE(level->calls.empty());
}

// A player may open a limb again while its view is still sliding back: the closing
// must not finish afterwards and hide the view that was opened.
TEST_F(BodyObjects, AViewOpenedAgainWhileItClosesStaysOpen) {
    Insides* head = limb_of(*body, L::HEAD_1)->get_insides();
    head->show_insides();
    harness->advance(0.5);
    head->hide_insides();
    // A tenth of a second leaves the closing slide unfinished when the view is opened again.
    harness->advance(0.1);
    head->show_insides();
    // Long enough for the interrupted closing to have run to its end, had it not been stopped.
    harness->advance(1.5);
    EXPECT_TRUE(head->is_opened && head->is_down);
    EXPECT_TRUE(head->is_visible());
    EXPECT_EQ(head->get_offset(), head->get_open_position());
}

TEST_F(BodyObjects, LimbButtonsSwitchViewsAndEscapeClosesUnlessTheComputerIsOpen) {
    Insides* head = limb_of(*body, L::HEAD_1)->get_insides();
    Insides* torso = limb_of(*body, L::TORSO_1)->get_insides();
    // Set by hand because show_insides() is called directly here, without going through the level.
    // Closing with Escape must clear it again.
    level->opened = true;
    head->show_insides();
    harness->advance(0.5);

    // The head's own button changes nothing; the torso's swaps the views.
    auto button_for = [&](Insides& view, L limb) -> engine::Button* {
        for (const auto& child : view.get_other_limbs()->get_children())
            if (auto* button = dynamic_cast<engine::Button*>(child.get());
                button && button->get_text() == Data::of(tree()).get_limb(limb))
                return button;
        return nullptr;
    };
    engine::Button* own = button_for(*head, L::HEAD_1);
    // The button of the limb on view is shown pressed from the start.
    ASSERT_TRUE(own && own->is_pressed());
    harness->click_node(own);
    harness->advance(0.5);
    EXPECT_TRUE(head->is_opened && head->is_visible());

    harness->click_node(button_for(*head, L::TORSO_1));
    harness->advance(0.5);
    EXPECT_FALSE(head->is_opened);
    EXPECT_FALSE(head->is_visible());
    EXPECT_TRUE(torso->is_opened && torso->is_visible());
    // The view that closed is also told which limb is open now, so its own idea of the current
    // limb stays in step.
    EXPECT_EQ(head->current_limb, static_cast<int>(L::TORSO_1));

    // With the computer open, Escape must leave the view alone; the same key closes it once the
    // flag is down.
    level->computer = true;
    harness->key_press(engine::Key::Escape);
    harness->advance(0.5);
    EXPECT_TRUE(torso->is_opened);
    level->computer = false;
    harness->key_press(engine::Key::Escape);
    harness->advance(0.7);
    EXPECT_FALSE(torso->is_opened || torso->is_visible() || torso->is_down);
    EXPECT_EQ(torso->get_offset(), torso->get_rest_position());
    // -1 stands for no limb open, and the view is back at its rest position.
    EXPECT_EQ(torso->current_limb, -1);
    EXPECT_FALSE(level->opened);
}

TEST_F(BodyObjects, FocusWalksTheLimbButtonsAndWrapsBothWays) {
    Insides* head = limb_of(*body, L::HEAD_1)->get_insides();
    const int count = static_cast<int>(head->get_other_limbs()->get_child_count());
    // One step back from the first button lands on the last, at count - 1, and one step forward
    // from there returns to 0.
    head->switch_focus(-1);
    EXPECT_EQ(head->current_index, count - 1);
    head->switch_focus(+1);
    EXPECT_EQ(head->current_index, 0);
    // As many steps as there are buttons make one full round and end where they began.
    for (int i = 0; i < count; ++i) head->switch_focus(+1);
    EXPECT_EQ(head->current_index, 0);
}

// A tool's scan area over an organ outlines it, just behind its picture; the extraction
// tool shows none on a severed organ.
TEST_F(BodyObjects, AToolsScanAreaOutlinesWhatItPassesOver) {
    Organ* organ = torso_organ();
    auto* tool = level->make_child<engine::Node2D>("Tool");
    tool->add_to_group("tools");
    auto* scan = tool->make_child<engine::Area2D>("ScanArea");
    scan->add_shape(engine::Shape2D::circle(10));
    // Far away from the body, so the scan area starts with nothing beneath it.
    scan->set_position({-5000, -5000});
    // Overlaps are noticed as frames pass, so each move of the scan area is followed by two frames
    // before the outline is checked.
    frames(2);
    EXPECT_EQ(organ->find_child("Outline", false), nullptr);

    scan->set_position(*organ->get_area()->get_shape_center());
    frames(2);
    ASSERT_NE(organ->find_child("Outline", false), nullptr);
    // The place among the children sets the drawing order, so the outline has to sit at index 1 to
    // come just behind the picture.
    EXPECT_EQ(organ->get_child(1)->get_name(), "Outline");
    scan->set_position({-5000, -5000});
    frames(2);
    EXPECT_EQ(organ->find_child("Outline", false), nullptr);

    // From here the same node counts as the extraction tool. Together with the severed damage
    // added next, this is the pairing that must show no outline, although the area lies over the
    // organ as before.
    level->extraction = tool;
    organ->damage.push_back(DamageTypes::TYPES::SEVERED);
    scan->set_position(*organ->get_area()->get_shape_center());
    frames(2);
    EXPECT_EQ(organ->find_child("Outline", false), nullptr);
}

// Each row becomes a chain of plain nodes with no zone or body behind them, so the names alone
// decide the place.
TEST(ObjectPlace, TheNearestNamedHolderDecidesInOrderKeepDispositionObservation) {
    struct Case {
        std::vector<const char*> path;  // from the top down to the object's holder
        ObjectPlace place;
    };
    const std::vector<Case> cases = {
        {{"Level", "Items", "Marker"}, ObjectPlace::NONE},
        {{"Body", "TORSO_1", "Insides", "Organs", "Slot"}, ObjectPlace::KEEP},
        {{"Drops", "Disposition", "Items", "Slot"}, ObjectPlace::DISPOSITION},
        {{"Drops", "Observation", "Items", "Slot"}, ObjectPlace::OBSERVATION},
        // Organs wins over a zone above it, and Disposition over Observation.
        {{"Observation", "Disposition", "Organs"}, ObjectPlace::KEEP},
        {{"Observation", "Disposition", "Items"}, ObjectPlace::DISPOSITION},
    };
    for (const Case& c : cases) {
        // The top node owns the whole chain, which is built anew for each row and goes away with
        // it.
        engine::Node top(c.path.front());
        engine::Node* at = &top;
        for (size_t i = 1; i < c.path.size(); ++i) at = at->make_child<engine::Node>(c.path[i]);
        // Named "Organ" in each row, so a difference in the result can come only from the holders
        // above it.
        engine::Node* object = at->make_child<engine::Node>("Organ");
        EXPECT_EQ(object_place(*object), c.place) << c.path.back();
        // The object's own name does not count.
        EXPECT_EQ(object_place(top), ObjectPlace::NONE);
    }
}
