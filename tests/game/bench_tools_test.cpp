/*
 * Runs the autopsy and extraction tools beside a real body, driven by keys, clicks and a clock
 * advanced by hand. A click on the body reaches the level, and ToolTestLevel hands it on to the
 * right tool while recording which tool the level believes is active. BenchTools lays out the
 * level, then the tools, then the body, and its checks compare a tool with the level's record.
 * Tools take time to rise, so most steps advance the clock past a move before looking at the
 * result.
 */
#include <gtest/gtest.h>

#include <optional>

#include "body_world.h"
#include "engine/input/input_event.h"
#include "engine/physics/area2d.h"
#include "engine/render/materials/make_material.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/ui/label.h"
#include "game/body/organ.h"
#include "game/body/outline.h"
#include "game/singletons/tool_level.h"
#include "game/tools/autopsy_tool.h"
#include "game/tools/extraction_tool.h"

using namespace xenopsy;
using L = LimbParams::LIMBS;
using TOOLS = DataEnums::TOOLS;

// The stand-in level with real tools behind the calls a click on the body makes.
class ToolTestLevel : public TestLevel {
public:
    // Null until BenchTools::SetUp places the tools. The overrides below follow these pointers
    // unchecked, so the body may only be used after that.
    AutopsyTool* autopsy = nullptr;
    ExtractionTool* extraction = nullptr;
    bool is_tool = false;
    int active_tool = NO_TOOL;

    int get_active_tool() const override { return active_tool; }
    // Keeps two forms of the same fact in step: the plain number, and the optional that is empty
    // for NO_TOOL.
    void set_active_tool(int tool) override {
        active_tool = tool;
        active = tool == NO_TOOL ? std::nullopt : std::optional<TOOLS>(TOOLS(tool));
    }
    void set_is_tool(bool value) override { is_tool = value; }
    // The opened flag lives on the autopsy tool alone; the level reads and writes it there, so the
    // two cannot disagree.
    bool is_insides_opened() const override { return autopsy->insides_opened; }
    void set_insides_opened(bool value) override { autopsy->insides_opened = value; }
    // Reports the scan as completed within the same call, so a test need not wait for one.
    void autopsy_scan(Insides& view) override { autopsy->_on_scan_completed(view); }
    void pick_object(engine::Area2D& area) override { extraction->pick_object(area); }
    void drop_object(engine::Area2D& area) override { extraction->drop_object(area); }
    const engine::Node* get_extraction_tool() const override { return extraction; }
};

struct BenchTools : BodyWorld {
    static constexpr engine::Vec2 AUTOPSY_HOME{605, 941};
    static constexpr engine::Vec2 EXTRACT_HOME{1295, 941};
    // A little longer than the move, so that its end has surely been handled.
    static constexpr double MOVED = BenchTool::MOVE_SECONDS + 0.05;

    ToolTestLevel* tools = nullptr;
    AutopsyTool* autopsy = nullptr;
    ExtractionTool* extraction = nullptr;
    Body* body = nullptr;

    // The order matters: place() needs the level, and the level's calls need both tools by the
    // time the body can be clicked.
    void SetUp() override {
        BodyWorld::SetUp();
        start_body_world<ToolTestLevel>();
        tools = static_cast<ToolTestLevel*>(level);
        auto* resources = tree().find_service<engine::Resources>();
        autopsy = tools->autopsy = place(std::make_unique<AutopsyTool>(resources), AUTOPSY_HOME);
        extraction = tools->extraction = place(std::make_unique<ExtractionTool>(resources), EXTRACT_HOME);
        BodyParams params;
        params.alien = AlienParams::RACES::CYTHERON;
        body = make_body(params);
        frames(2);
    }
    // On its home spot before it enters, as the level screen lays the desk.
    template <typename Tool>
    Tool* place(std::unique_ptr<Tool> tool, engine::Vec2 home) {
        tool->set_position(home);
        // The level takes ownership, so the returned pointer lasts as long as the tool stays its
        // child.
        return tools->add_child(std::move(tool));
    }
    // The tool's own flag is not enough: the level must name this tool as well and know that a
    // tool is in use.
    bool is_armed(const BenchTool& tool) const {
        return tool.scanning_mode && tools->active_tool == int(tool.tool) && tools->is_tool;
    }
    // Checks that the signs of arming are undone: place, drawing order, tint, shadow and outline.
    // Scale is left out; the test that looks at it lets LOWER_SECONDS pass first.
    bool at_rest(const BenchTool& tool) const {
        return !tool.scanning_mode && tool.get_position() == tool.last_pos && tool.get_z_index() == 0 &&
               tool.get_image()->get_modulate() == engine::WHITE && tool.get_shadow()->is_visible() &&
               !tool.find_child(OUTLINE_NAME, false);
    }
    // Builds the least a drop zone needs here: the group it is found by, a slot for what is sent,
    // a hologram whose alpha shows whether it is lit, and an area to aim at.
    engine::Node2D* drop_zone(const char* name) {
        auto* zone = tools->make_child<engine::Node2D>(name);
        zone->add_to_group("drops");
        zone->make_child<engine::Node2D>("Items")->make_child<engine::Node2D>("Slot");
        auto* holo = zone->make_child<engine::Sprite2D>(ExtractionTool::HOLO);
        holo->material = engine::make_material("hologram");
        holo->material->set_shader_parameter("alpha", ExtractionTool::REST_ALPHA);
        // Starts red, so the white seen later must have been set by the tool.
        holo->set_modulate(engine::Color{1, 0, 0, 1});
        zone->make_child<engine::Area2D>("Area");
        return zone;
    }
    // Works only on zones made by drop_zone(), since neither the hologram nor its material is
    // checked for null.
    static float alpha_of(engine::Node2D* zone) {
        return zone->find_child_as<engine::Sprite2D>(ExtractionTool::HOLO, false)->material->get_float("alpha");
    }
};

TEST_F(BenchTools, AKeyArmsOnlyOnceTheRiseHasEndedAndPressedAgainPutsTheToolBack) {
    harness->key_press(engine::Key::Num2);
    // Halfway up the tool is already drawn above the rest, but neither it nor the level counts it
    // as armed yet.
    harness->advance(BenchTool::MOVE_SECONDS / 2);
    EXPECT_FALSE(autopsy->scanning_mode);
    EXPECT_EQ(tools->active_tool, ToolLevel::NO_TOOL);
    EXPECT_FALSE(tools->is_tool);
    EXPECT_EQ(autopsy->get_z_index(), BenchTool::ARMED_Z);

    harness->advance(BenchTool::LIFT_SECONDS);
    EXPECT_TRUE(is_armed(*autopsy));
    // y grows downwards, so rising takes RISE away from the home position.
    EXPECT_FLOAT_EQ(autopsy->get_position().y, AUTOPSY_HOME.y - BenchTool::RISE);
    EXPECT_FLOAT_EQ(autopsy->get_scale().x, BenchTool::LIFT_SCALE);
    EXPECT_EQ(autopsy->get_image()->get_modulate(), BenchTool::ARMED_TINT);
    EXPECT_FALSE(autopsy->get_shadow()->is_visible());
    EXPECT_NE(autopsy->find_child(OUTLINE_NAME, false), nullptr);

    // The same key toggles: pressed on an armed tool, it sends it home and clears the level's
    // record.
    harness->key_press(engine::Key::Num2);
    harness->advance(MOVED);
    EXPECT_TRUE(at_rest(*autopsy));
    EXPECT_FALSE(tools->is_tool);
    EXPECT_EQ(tools->active_tool, ToolLevel::NO_TOOL);
    harness->advance(BenchTool::LOWER_SECONDS);
    EXPECT_FLOAT_EQ(autopsy->get_scale().x, 1.0f);
}

TEST_F(BenchTools, TheKeyIsIgnoredWhileTheComputerIsOpenOrTheToolHidden) {
    struct Case {
        const char* what;
        bool computer;
        bool hidden;
    };
    // Both cases run on the same tool, so an ignored press must leave nothing behind that would
    // show in the next one.
    for (const Case& c : {Case{"computer open", true, false}, Case{"tool hidden", false, true}}) {
        SCOPED_TRACE(c.what);
        tools->computer = c.computer;
        autopsy->set_visible(!c.hidden);
        harness->key_press(engine::Key::Num2);
        harness->advance(MOVED);
        EXPECT_TRUE(at_rest(*autopsy));
        EXPECT_EQ(tools->active_tool, ToolLevel::NO_TOOL);
    }
    // With both obstacles gone the same key arms the tool, so they were what held it back.
    tools->computer = false;
    autopsy->set_visible(true);
    harness->key_press(engine::Key::Num2);
    harness->advance(MOVED);
    EXPECT_TRUE(is_armed(*autopsy));
}

TEST_F(BenchTools, ArmingOneToolPutsTheOtherBackAndKeepsTheLevelOnTheNewOne) {
    // Once armed, and again while the first is still rising.
    for (double first_rise : {MOVED, 0.05}) {
        SCOPED_TRACE(first_rise);
        // In the second round, 0.05 seconds in, the extraction tool is still on its way up when
        // the other key comes. Its unfinished rise must not arm it later and take the level's
        // record from the autopsy tool.
        harness->key_press(engine::Key::Num4);
        harness->advance(first_rise);
        harness->key_press(engine::Key::Num2);
        harness->advance(MOVED);
        EXPECT_TRUE(is_armed(*autopsy));
        EXPECT_TRUE(at_rest(*extraction));
        // Puts the autopsy tool back, so the second round also starts with both tools at rest.
        harness->key_press(engine::Key::Num2);
        harness->advance(MOVED);
    }
}

TEST_F(BenchTools, ARightClickAnywhereDisarmsAndAClickOnTheToolToggles) {
    harness->click_node(extraction->get_area());
    harness->advance(MOVED);
    EXPECT_TRUE(is_armed(*extraction));
    // An empty spot far above both tools, whose homes are at y 941: the right click need not hit
    // the tool.
    harness->right_click({960, 100});
    harness->advance(MOVED);
    EXPECT_TRUE(at_rest(*extraction));
    EXPECT_EQ(tools->active_tool, ToolLevel::NO_TOOL);
}

TEST_F(BenchTools, HoverGrowsTheToolAndShowsItsNameBesideItsKey) {
    EXPECT_EQ(autopsy->get_key_hint()->get_text(), "2");
    EXPECT_EQ(extraction->get_key_hint()->get_text(), "4");
    harness->mouse_move(AUTOPSY_HOME);
    harness->advance(BenchTool::HOVER_SECONDS + 0.05);
    EXPECT_FLOAT_EQ(autopsy->get_scale().x, BenchTool::HOVER_SCALE);
    // The group is empty again after the pointer leaves, so the tooltip lives only as long as the
    // hover.
    EXPECT_FALSE(tree().get_nodes_in_group("tooltips").empty());
    harness->mouse_move({960, 100});
    harness->advance(BenchTool::UNHOVER_SECONDS + 0.05);
    EXPECT_FLOAT_EQ(autopsy->get_scale().x, 1.0f);
    EXPECT_TRUE(tree().get_nodes_in_group("tooltips").empty());
}

TEST_F(BenchTools, AClickOnALimbRightAfterArmingDoesNothingThenOpensItsViewAndDisarms) {
    Limb* head = limb_of(*body, L::HEAD_1);
    Insides* view = head->get_insides();
    harness->key_press(engine::Key::Num2);
    // Too early for the rise to have ended, so the click finds no armed tool.
    harness->advance(0.05);
    harness->click_node(head->get_node("Area"));
    // By now the tool is armed. The view is still closed, so the early click was dropped and not
    // kept for later.
    harness->advance(0.5);
    EXPECT_FALSE(view->is_opened);

    harness->click_node(head->get_node("Area"));
    EXPECT_TRUE(view->is_opened);
    EXPECT_TRUE(autopsy->insides_opened);
    // No key is pressed here: opening a view sends the tool home by itself.
    harness->advance(0.5);
    EXPECT_TRUE(at_rest(*autopsy));

    // Arming again closes the open view, and the limbs answer the tool again.
    harness->key_press(engine::Key::Num2);
    harness->advance(MOVED);
    EXPECT_FALSE(view->is_opened);
    EXPECT_FALSE(autopsy->insides_opened);
}

TEST_F(BenchTools, APickedOrganLightsTheOtherZonesAndIsSentOrPutDown) {
    engine::Node2D* disposition = drop_zone("Disposition");
    engine::Node2D* organs_zone = drop_zone("Organs");
    Insides* torso = limb_of(*body, L::TORSO_1)->get_insides();
    // The organs lie in the torso's view, which has to be shown before they can be clicked.
    torso->show_insides();
    harness->key_press(engine::Key::Num4);
    harness->advance(0.5);
    // at() throws when the torso has fewer organs than the test needs, instead of reading past the
    // end.
    Organ* first = organs_of(*torso->get_organs()).at(0);
    Organ* second = organs_of(*torso->get_organs()).at(1);

    // It lies in the body's Organs: that zone stays dim.
    harness->click_node(first->get_area());
    EXPECT_TRUE(first->is_selected());
    EXPECT_TRUE(extraction->item_picked);
    EXPECT_FLOAT_EQ(alpha_of(disposition), ExtractionTool::LIT_ALPHA);
    EXPECT_EQ(disposition->find_child_as<engine::Sprite2D>("Holo", false)->get_modulate(), engine::WHITE);
    EXPECT_FLOAT_EQ(alpha_of(organs_zone), ExtractionTool::REST_ALPHA);

    // Picking another puts the first down.
    harness->click_node(second->get_area());
    // Only one organ is held at a time, so the earlier one is let go without a click of its own.
    EXPECT_FALSE(first->is_selected());
    EXPECT_TRUE(second->is_selected());

    // Called directly with the zone's area. It sends the organ held now, the second, leaves the
    // first alone and keeps the tool armed for the next pick.
    extraction->teleport_object(*disposition->find_child_as<engine::Area2D>("Area", false));
    EXPECT_FALSE(extraction->item_picked);
    EXPECT_FLOAT_EQ(alpha_of(disposition), ExtractionTool::REST_ALPHA);
    EXPECT_TRUE(second->is_teleporting);
    EXPECT_FALSE(first->is_teleporting);
    EXPECT_TRUE(extraction->scanning_mode);

    // Disarming puts a picked one down.
    harness->advance(1.0);
    harness->click_node(first->get_area());
    ASSERT_TRUE(first->is_selected());
    // The tool goes home with an organ in hand. Selection, flag and lit zone all have to be
    // cleared, or the next arming would start with a leftover pick.
    harness->right_click({960, 100});
    harness->advance(MOVED);
    EXPECT_FALSE(first->is_selected());
    EXPECT_FALSE(extraction->item_picked);
    EXPECT_FLOAT_EQ(alpha_of(disposition), ExtractionTool::REST_ALPHA);
}
