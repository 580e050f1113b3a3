/*
 * Drives the marks, organs, items and limbs of a body through simulated clicks and elapsed time.
 * Each test calls start_body_world() first, then makes a body or a single node under the level,
 * and acts on it through the harness. Results are read from the calls the level recorded, from the
 * node tree and its groups, or from materials and drag data. The tool in hand and the open view
 * are plain fields on the level, which the tests set directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "body_world.h"
#include "engine/render/materials/wind_material.h"
#include "engine/ui/drag_drop.h"
#include "game/body/damage_mark.h"
#include "game/body/hologram.h"
#include "game/body/item.h"
#include "game/records/case_params.h"
#include "game/singletons/data.h"

using namespace xenopsy;
using L = LimbParams::LIMBS;
using TOOLS = DataEnums::TOOLS;

struct BodyMarks : BodyWorld {};

TEST_F(BodyMarks, DirtAnswersTheCleaningToolOnlyWhileNoViewIsOpen) {
    start_body_world();
    BodyParams params;
    params.alien = AlienParams::RACES::CYTHERON;
    params.dirt = {L::TORSO_1};
    params.damaged_limbs.push_back(limb_harm(L::HEAD_1, DamageTypes::TYPES::BURNED));
    Body* body = make_body(params);
    // Dirt and harm are both DamageMark nodes, told apart by group: "cleanable" for the dirt,
    // "damages" for the burn. at(0) throws if the body was built without the mark.
    auto* dirt = static_cast<DamageMark*>(marks_on(*limb_of(*body, L::TORSO_1), "cleanable").at(0));
    auto* burn = static_cast<DamageMark*>(marks_on(*limb_of(*body, L::HEAD_1), "damages").at(0));
    EXPECT_EQ(dirt->get_name(), DamageMark::DIRT_NAME);
    engine::Node* area = dirt->get_node("Area");

    level->active = TOOLS::DAMAGE;
    harness->click_node(area);
    // Another tool may record calls of its own, so only those that begin with "clean" are ruled
    // out. rfind with position 0 can match at the very start alone, which makes it a prefix test.
    for (const std::string& call : level->calls) EXPECT_EQ(call.rfind("clean", 0), std::string::npos);
    level->calls.clear();
    level->active = TOOLS::CLEAN;
    harness->click_node(area);
    // A click is a press and a release, hence both calls in this order.
    EXPECT_EQ(level->calls, (std::vector<std::string>{"clean start", "clean stop"}));
    level->calls.clear();
    // A harm mark is not dirt.
    harness->click_node(burn->get_node("Area"));
    EXPECT_TRUE(level->calls.empty());
    // The cleaning tool is still in hand and the dirt was answering it a moment ago, so the open
    // view is the one thing that silences it.
    level->opened = true;
    harness->click_node(area);
    EXPECT_TRUE(level->calls.empty());
}

TEST_F(BodyMarks, AHeldMarkFadesAndShrinksAwayAndAReleaseKeepsIt) {
    start_body_world();
    auto* mark = level->make_child<DamageMark>(DamageMark::DIRT_NAME);
    mark->_on_hold();
    harness->advance(0.5);
    // The release comes half a second into the hold. The full second that follows would show a
    // fade that had not been cancelled.
    mark->_on_release();
    harness->advance(1.0);
    EXPECT_EQ(mark->get_modulate(), engine::WHITE);

    // Taken while the mark is alive, because the mark removes itself at the end. The reference
    // then turns empty, whereas the raw pointer would dangle.
    auto ref = mark->ref<DamageMark>();
    mark->_on_hold();
    // The stages run one after another: hold, fade, then shrink. At this point the mark is nearly
    // transparent but must still exist.
    harness->advance(DamageMark::HOLD_SECONDS + DamageMark::FADE_SECONDS);
    ASSERT_TRUE(ref);
    EXPECT_LT(mark->get_modulate().a, 0.05f);
    harness->advance(DamageMark::SHRINK_SECONDS + 0.1);
    EXPECT_FALSE(ref);
}

// A severed organ is a hologram out of "draggable" that the extraction tool still lifts.
TEST_F(BodyMarks, ASeveredOrganStaysClickableButCannotBeSent) {
    start_body_world();
    BodyParams params;
    params.alien = AlienParams::RACES::CYTHERON;
    auto harm = std::make_shared<DamagedOrgans>();
    harm->organ = OrganParams::TYPES::Lympathra;
    harm->number = 1;
    harm->damage = DamageTypes::TYPES::SEVERED;
    params.damaged_organs.push_back(harm);
    Body* body = make_body(params);
    Insides* arm = limb_of(*body, L::ARM_1)->get_insides();
    Organ* organ = nullptr;
    // The organ is found by its type, so the test does not depend on the order in which the arm
    // holds its organs.
    for (Organ* each : organs_of(*arm->get_organs()))
        if (each->resource->type == OrganParams::TYPES::Lympathra) organ = each;
    ASSERT_NE(organ, nullptr);
    EXPECT_TRUE(is_hologram(*organ->get_image()));
    EXPECT_FALSE(organ->get_shadow()->is_visible());
    EXPECT_FALSE(organ->is_in_group("draggable"));
    EXPECT_TRUE(organ->get_image()->get_children().empty());

    level->active = TOOLS::EXTRACT;
    arm->show_insides();
    // The view needs time to open before organs inside it can be reached by a click.
    harness->advance(0.5);
    harness->click_node(organ->get_area());
    EXPECT_EQ(level->calls, std::vector<std::string>{"pick Organ"});
}

TEST_F(BodyMarks, AnItemDragsItsRecordWhileTheExtractionToolIsDown) {
    start_body_world();
    BodyParams params;
    params.alien = AlienParams::RACES::CYTHERON;
    const auto record = Data::of(tree()).ITEMS.at("courier_log");
    params.items_inside[L::HEAD_1] = record;
    Body* body = make_body(params);
    limb_of(*body, L::HEAD_1)->get_insides()->show_insides();
    harness->advance(0.5);
    auto* item = static_cast<Item*>(tree().get_nodes_in_group("items").at(0));
    // A press without a release, since letting go would end the drag before it could be looked at.
    harness->mouse_press(*item->get_area()->get_shape_center());
    const auto& drag = engine::DragDrop::of(tree());
    ASSERT_TRUE(drag.is_dragging());
    // Compares addresses: the drag carries a pointer to the shared record from the catalogue, not
    // a copy. any_cast and std::get both throw if the payload has another type.
    EXPECT_EQ(std::get<const ItemParams*>(std::any_cast<Item::Resource>(drag.get_data())), record.get());
}

TEST_F(BodyMarks, TheWindBlowsOnTheFirstTorsoOfASoulCaseOnItsDaysOnly) {
    struct Case {
        int day;
        const char* name;
        bool wind;
    };
    // The day and the name must both fit. Day 20 fails with a good name, and "Lost soul" fails on
    // day 21 because the letter case counts.
    for (const Case& c : {Case{21, "Lost Soul", true}, Case{22, "Soul", true}, Case{20, "Lost Soul", false},
                          Case{21, "Lost soul", false}}) {
        start_body_world(c.day);
        CaseParams case_;
        case_.name = c.name;
        // The case is set before the body is made, as the material is checked straight after
        // make_body() with no frame in between. The level keeps only a pointer to this local,
        // which lives as long as the loop pass.
        level->case_ = &case_;
        BodyParams params;
        params.alien = AlienParams::RACES::CYTHERON;
        Body* body = make_body(params);
        const auto* material = limb_of(*body, L::TORSO_1)->get_image()->material.get();
        // dynamic_cast of a null pointer gives null, so a limb with no material simply counts as
        // having no wind.
        EXPECT_EQ(dynamic_cast<const engine::WindMaterial*>(material) != nullptr, c.wind) << c.day << " " << c.name;
        EXPECT_EQ(limb_of(*body, L::HEAD_1)->get_image()->material, nullptr);
    }
}

TEST_F(BodyMarks, ALimbWithoutAnAreaSaysSoAndStaysInert) {
    start_body_world();
    LimbLayout layout;
    layout.limb = L::TAIL_1;
    layout.spots = {{0, 0}, {20, 0}};
    // Capturing has to start before the limb is made, because the message is written while
    // make_child() runs.
    testing::internal::CaptureStderr();
    auto* limb = level->make_child<Limb>(layout, engine::Vec2{}, nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(Limb::NO_AREA), std::string::npos);
    EXPECT_EQ(limb->get_node("Area"), nullptr);
    // The picture is still built with its two children; only the clickable area is left out.
    EXPECT_EQ(limb->get_image()->get_child_count(), 2u);
}
