/*
 * Lays out children of known minimum sizes in box, grid, flow, centre and margin containers and
 * compares the resulting rectangles with numbers worked out by hand. Container layout is deferred,
 * so a test fills and sizes the container, runs a frame with settle(), and then reads the
 * rectangles. Minimum sizes and anchor presets are also read without a frame in places, because
 * they have to be right at once. Rectangles are relative to the parent, so where a container sits
 * on the screen does not matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/center_container.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// A child that only asks for room.
struct Child {
    Vec2 min;
    int h_flags = SizeFlags::FILL;
    int v_flags = SizeFlags::FILL;
    float ratio = 1;
};

class ContainerTest : public UiTest {
protected:
    // Makes the children inside the container, which owns them. The pointers come back in the
    // order of the list, to match the expected rectangles, and are good until the container is
    // freed.
    std::vector<Control*> fill(Container* c, const std::vector<Child>& children) {
        std::vector<Control*> out;
        for (const Child& child : children) {
            auto* k = c->make_child<Control>();
            k->set_custom_minimum_size(child.min);
            k->set_size_flags(child.h_flags, child.v_flags);
            k->set_stretch_ratio(child.ratio);
            out.push_back(k);
        }
        return out;
    }
    static std::vector<Rect2> rects(const std::vector<Control*>& cs) {
        std::vector<Rect2> out;
        for (Control* c : cs) out.push_back(c->get_rect());
        return out;
    }
};

// Fills its cell and also takes a share of the room left over.
constexpr int FE = SizeFlags::FILL | SizeFlags::EXPAND;

// One box layout to try; the expected rectangles are in the order of the children.
struct BoxCase {
    const char* name;
    bool vertical;
    BoxAlignment alignment;
    std::vector<Child> children;
    std::vector<Rect2> expected;  // in a 300×100 box (100×300 when vertical), separation 10
};

TEST_F(ContainerTest, BoxesLayChildrenOut) {
    // Children of 50 and 30 with a gap of 10 use 90 of 300, leaving 210: centred they start at
    // 105, at the end at 210. An expanding child takes all the spare room, 300 − 50 − 10 = 240, so
    // alignment has nothing to move. Ratios 1:2 split 290 into 96.67 and 193.33, cut to 96 and
    // 193. With a minimum of 250, above the even share of 145, the other child gets the remaining
    // 40. Across the box, shrinking to the centre gives (100 − 20) / 2 = 40.
    const BoxCase cases[] = {
        {"row at the start", false, BoxAlignment::Begin, {{{50, 20}}, {{30, 40}}}, {{0, 0, 50, 100}, {60, 0, 30, 100}}},
        {"row centred", false, BoxAlignment::Center, {{{50, 20}}, {{30, 40}}}, {{105, 0, 50, 100}, {165, 0, 30, 100}}},
        {"row at the end", false, BoxAlignment::End, {{{50, 20}}, {{30, 40}}}, {{210, 0, 50, 100}, {270, 0, 30, 100}}},
        {"one expands",
         false,
         BoxAlignment::Center,
         {{{50, 20}}, {{30, 40}, FE}},
         {{0, 0, 50, 100}, {60, 0, 240, 100}}},
        {"ratios 1:2",
         false,
         BoxAlignment::Begin,
         {{{0, 0}, FE}, {{0, 0}, FE, SizeFlags::FILL, 2}},
         {{0, 0, 96, 100}, {106, 0, 193, 100}}},
        {"a minimum beats its share",
         false,
         BoxAlignment::Begin,
         {{{250, 0}, FE}, {{0, 0}, FE}},
         {{0, 0, 250, 100}, {260, 0, 40, 100}}},
        {"cross shrink centre",
         false,
         BoxAlignment::Begin,
         {{{50, 20}, SizeFlags::FILL, SizeFlags::SHRINK_CENTER}},
         {{0, 40, 50, 20}}},
        {"column",
         true,
         BoxAlignment::Begin,
         {{{20, 50}}, {{40, 30}, SizeFlags::SHRINK_END, FE}},
         {{0, 0, 100, 50}, {60, 60, 40, 240}}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The two branches have different pointer types, so both are cast to the shared base for
        // the conditional to compile.
        BoxContainer* box = c.vertical ? static_cast<BoxContainer*>(make<VBoxContainer>())
                                       : static_cast<BoxContainer*>(make<HBoxContainer>());
        box->set_separation(10);
        box->set_alignment(c.alignment);
        box->set_size(c.vertical ? Vec2{100, 300} : Vec2{300, 100});
        auto children = fill(box, c.children);
        settle();
        EXPECT_EQ(rects(children), c.expected);
        // Freed only after the rectangles are read, as the child pointers lead into this box.
        box->queue_free();
    }
}

TEST_F(ContainerTest, BoxMinimumSizeSumsChildrenAndSeparation) {
    auto* box = make<VBoxContainer>();
    box->set_separation(5);
    fill(box, {{{40, 10}}, {{70, 20}}, {{10, 30}}});
    // The width is the widest child, 70. The height is 10 + 20 + 30 plus two gaps of 5, also 70.
    EXPECT_EQ(box->get_combined_minimum_size(), Vec2(70, 70));
}

TEST_F(ContainerTest, LayoutFollowsChildrenChanging) {
    auto* box = make<VBoxContainer>();
    box->set_separation(0);
    auto* a = box->make_child<Label>("A", "First");
    auto* b = box->make_child<Label>("B", "Second");
    settle();
    float first_height = a->get_size().y;
    // With a height of zero the position checks below would hold even if nothing was laid out.
    ASSERT_GT(first_height, 0);
    EXPECT_EQ(b->get_position().y, first_height);

    a->set_font_size(60);  // a taller line pushes the next one down
    settle();
    EXPECT_GT(a->get_size().y, first_height);
    EXPECT_EQ(b->get_position().y, a->get_size().y);

    // A hidden child gives up its room, so the second label moves to the top and the third later
    // starts right below it.
    a->hide();
    settle();
    EXPECT_EQ(b->get_position().y, 0);
    auto* c = box->make_child<Label>("C", "Third");
    settle();
    EXPECT_EQ(c->get_position().y, b->get_size().y);
    // The box itself grew to hold its children.
    EXPECT_GE(box->get_size().y, b->get_size().y + c->get_size().y);
}

TEST_F(ContainerTest, GridColumnsTakeTheirWidestChild) {
    auto* grid = make<GridContainer>("G", 2);
    // The gap is 4 between columns and 6 between rows. Rows are as tall as their tallest child,
    // 30, 20 and 5, so they start at 0, 36 and 62.
    grid->set_separation(4, 6);
    auto children = fill(grid, {{{50, 10}}, {{20, 30}}, {{80, 20}, FE}, {{10, 10}}, {{5, 5}}});
    grid->set_size({200, 100});
    settle();
    // Column 0 is 80 wide and expands into the room left (200 − 80 − 4 − 20 = 96).
    EXPECT_EQ(
        rects(children),
        (std::vector<Rect2>{{0, 0, 176, 30}, {180, 0, 20, 30}, {0, 36, 176, 20}, {180, 36, 20, 20}, {0, 62, 176, 5}}));
    // The minimum ignores the expanding: 80 + 4 + 20 = 104 wide and 30 + 6 + 20 + 6 + 5 = 67 high.
    EXPECT_EQ(grid->get_combined_minimum_size(), Vec2(104, 67));
}

TEST_F(ContainerTest, FlowWrapsAndReportsItsHeight) {
    auto* flow = make<HFlowContainer>();
    flow->set_separation(10, 5);
    auto children = fill(flow, {{{100, 20}}, {{100, 30}}, {{100, 20}}});
    // Two children need 210 of the 250; a third would need 320, so it wraps. The first line is 30
    // high, which puts the second at 35 and the whole height at 30 + 5 + 20 = 55, however small
    // the height set here.
    flow->set_size({250, 10});
    settle();
    EXPECT_EQ(rects(children), (std::vector<Rect2>{{0, 0, 100, 20}, {110, 0, 100, 30}, {0, 35, 100, 20}}));
    EXPECT_EQ(flow->get_combined_minimum_size().y, 55);
}

TEST_F(ContainerTest, FlowLinesSitAtTheirAlignment) {
    // Two lines at a width of 250: 210 wide and 100 wide.
    const struct {
        BoxAlignment alignment;
        std::vector<Rect2> expected;
    } cases[] = {
        {BoxAlignment::Begin, {{0, 0, 100, 20}, {110, 0, 100, 20}, {0, 25, 100, 20}}},
        {BoxAlignment::Center, {{20, 0, 100, 20}, {130, 0, 100, 20}, {75, 25, 100, 20}}},
        {BoxAlignment::End, {{40, 0, 100, 20}, {150, 0, 100, 20}, {150, 25, 100, 20}}},
    };
    // Lines are aligned one by one: the spare room is 40 in the first and 150 in the second, so
    // centring shifts them by 20 and 75, and the end by 40 and 150.
    for (const auto& c : cases) {
        auto* flow = make<HFlowContainer>();
        flow->set_separation(10, 5);
        flow->set_alignment(c.alignment);
        auto children = fill(flow, {{{100, 20}}, {{100, 20}}, {{100, 20}}});
        flow->set_size({250, 10});
        settle();
        EXPECT_EQ(rects(children), c.expected) << int(c.alignment);
    }
}

TEST_F(ContainerTest, CenterAndMargin) {
    auto* center = make<CenterContainer>();
    auto centred = fill(center, {{{40, 20}}});
    center->set_size({100, 100});
    // The sides are left, top, right and bottom. The child starts at (5, 10) and gets 100 − 5 − 15
    // = 80 by 100 − 10 − 20 = 70; the minimum adds the same margins to its 10 by 10.
    auto* margin = make<MarginContainer>("M", Sides{5, 10, 15, 20});
    auto inset = fill(margin, {{{10, 10}}});
    margin->set_size({100, 100});
    settle();
    EXPECT_EQ(centred[0]->get_rect(), Rect2(30, 40, 40, 20));
    EXPECT_EQ(inset[0]->get_rect(), Rect2(5, 10, 80, 70));
    EXPECT_EQ(margin->get_combined_minimum_size(), Vec2(30, 40));
}

TEST_F(ContainerTest, PresetsFollowTheParent) {
    auto* parent = make<Control>();
    parent->set_size({400, 300});
    auto* full = parent->make_child<Control>();
    full->set_anchors_preset(LayoutPreset::FullRect);
    auto* mid = parent->make_child<Control>();
    mid->set_size({100, 50});
    // Set after the size, so the preset centres a control of 100 by 50. When the parent grows it
    // keeps that size and moves to (600 − 100) / 2 = 250 and (500 − 50) / 2 = 225.
    mid->set_anchors_preset(LayoutPreset::Center);
    parent->set_size({600, 500});
    EXPECT_EQ(full->get_rect(), Rect2(0, 0, 600, 500));
    EXPECT_EQ(mid->get_rect(), Rect2(250, 225, 100, 50));
}

}  // namespace
}  // namespace engine::testing
