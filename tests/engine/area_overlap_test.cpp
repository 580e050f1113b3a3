/*
 * Checks which areas overlap, when they are told so, and how little work the area space does to
 * find out. A table of shape pairs covers the geometry under rotation, scale and skew; later tests
 * cover point queries, enter and exit signals, layers and masks, and areas leaving the tree.
 * Overlap lists are brought up to date by a fixed frame, so tests change the scene, step the tree
 * and then look. Leaving the tree is the exception and takes effect at once. The last test checks
 * the splitting of concave polygons into convex pieces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/physics/area2d.h"
#include "engine/physics/area_space.h"
#include "engine/physics/collision_shape2d.h"

using namespace engine;

namespace {

// The defaults leave a shape as it is, so a table row names only what it changes. Fields are
// filled by position: {{25, 0}, 0, {2, 2}} is a position, no rotation and a double scale.
struct Placement {
    Vec2 position;
    float rotation_degrees = 0;
    Vec2 scale{1, 1};
    float skew_degrees = 0;
};

// An area placed on the canvas holding one shape, as a child node or added directly.
Area2D* make_area(Node* parent, const std::string& name, const Shape2D& shape, const Placement& at, bool as_child) {
    // The parent owns the new area; callers hold a plain pointer that lasts while the area stays
    // in the tree.
    auto* a = parent->make_child<Area2D>(name);
    a->set_position(at.position);
    a->set_rotation_degrees(at.rotation_degrees);
    a->set_scale(at.scale);
    // Skew is set in radians, unlike the rotation above, so the degrees are converted here.
    a->set_skew(float(at.skew_degrees * PI / 180));
    if (as_child)
        a->make_child<CollisionShape2D>("shape", shape);
    else
        a->add_shape(shape);
    return a;
}

// A "U": a bar along the bottom (y 0..10) and two arms up to y 30, a notch at x 10..20.
Shape2D u_shape() {
    // The notch makes the outline concave. A test against its bounding box or convex hull would
    // wrongly report shapes that sit between the arms.
    return Shape2D::polygon({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});
}

// One row of the table: two placed shapes and whether they must overlap. The name becomes part of
// the test's name, so it has to be unique and made of letters, digits and underscores.
struct PairCase {
    const char* name;
    Shape2D a;
    Placement at_a;
    Shape2D b;
    Placement at_b;
    bool overlap;
};

std::vector<PairCase> pair_cases() {
    // The square reaches 50 from its centre and the small box 5, so at 55 they only touch, which
    // does not count as overlap, and at 52 they do. Turned by 45 degrees, the square's corners
    // reach 70.7 along the axes. The box at x 72 starts at 67 and is hit, while the one at (45,
    // 45) has its nearest corner at (40, 40), beyond the slanted edge.
    Shape2D square = Shape2D::rectangle(Vec2{100, 100});
    Shape2D small = Shape2D::rectangle(Vec2{10, 10});
    Shape2D tiny = Shape2D::rectangle(Vec2{2, 2});
    // Two of these meet below a distance of 20, hence the rows at 19 and 21. Scaled by (3, 1) one
    // becomes an ellipse 30 wide each way and 10 high, so it is reached at x 35 (less than 10 +
    // 30) but not at y 25 (more than 10 + 10).
    Shape2D r10 = Shape2D::circle(10);
    // Its corner decides the two diagonal rows: placed at (17, 17) the corner is at (7, 7), 9.9
    // from the circle's centre and inside the radius of 10; at (18, 18) it is 11.3 away.
    Shape2D box20 = Shape2D::rectangle(Vec2{20, 20});
    // Scaling the U by (2, 3) moves its notch to x 20..40 from y 30 up, so the circle at x 30
    // stays clear and the one at 55 lies in the right arm. The 45 degree skew shifts the box's
    // left edge from -10 to -16 at y 6, which brings it to the tiny square at -15. The triangle's
    // long side is the line x + y = 40: the small box at (25, 25) just touches it with its corner
    // at (20, 20).
    return {
        {"rects_apart", square, {}, small, {{70, 0}}, false},
        {"rects_touching_edges", square, {}, small, {{55, 0}}, false},
        {"rects_overlapping", square, {}, small, {{52, 0}}, true},
        {"square_corner", square, {}, small, {{45, 45}}, true},
        {"turned_square_misses_corner", square, {{}, 45}, small, {{45, 45}}, false},
        {"turned_square_reaches_along_axis", square, {{}, 45}, small, {{72, 0}}, true},
        {"circles_near", r10, {}, r10, {{19, 0}}, true},
        {"circles_apart", r10, {}, r10, {{21, 0}}, false},
        {"circle_scaled_up", r10, {}, r10, {{25, 0}, 0, {2, 2}}, true},
        {"circle_squashed_long", r10, {}, r10, {{35, 0}, 0, {3, 1}}, true},
        {"circle_squashed_short", r10, {}, r10, {{0, 25}, 0, {3, 1}}, false},
        {"circle_rect_gap", r10, {}, box20, {{24, 0}}, false},
        {"circle_rect_corner_in", r10, {}, box20, {{17, 17}}, true},
        {"circle_rect_corner_out", r10, {}, box20, {{18, 18}}, false},
        {"bar_turned_away_from_circle", r10, {}, Shape2D::rectangle(Vec2{40, 4}), {{28, 0}, 90}, false},
        {"bar_reaching_into_circle", r10, {}, Shape2D::rectangle(Vec2{40, 4}), {{28, 0}}, true},
        {"circle_in_u_notch", Shape2D::circle(3), {{15, 25}}, u_shape(), {}, false},
        {"circle_on_u_bar", Shape2D::circle(3), {{15, 5}}, u_shape(), {}, true},
        {"square_in_u_notch", Shape2D::rectangle(Rect2{13, 20, 4, 8}), {}, u_shape(), {}, false},
        {"square_on_u_bar", Shape2D::rectangle(Rect2{13, 2, 4, 6}), {}, u_shape(), {}, true},
        {"u_scaled_notch_still_empty", Shape2D::circle(3), {{30, 75}}, u_shape(), {{}, 0, {2, 3}}, false},
        {"u_scaled_reaches", Shape2D::circle(3), {{55, 75}}, u_shape(), {{}, 0, {2, 3}}, true},
        {"skewed_square_leans_over", box20, {{}, 0, {1, 1}, 45}, tiny, {{-15, 6}}, true},
        {"unskewed_square_does_not", box20, {}, tiny, {{-15, 6}}, false},
        {"triangle_vs_rect", Shape2D::polygon({{0, 0}, {40, 0}, {0, 40}}), {}, small, {{25, 25}}, false},
        {"triangle_vs_rect_hit", Shape2D::polygon({{0, 0}, {40, 0}, {0, 40}}), {}, small, {{20, 20}}, true},
    };
}

}  // namespace

class ShapePairs : public ::testing::TestWithParam<PairCase> {};

// Each row runs twice, with the child shape on one area and the directly added shape on the other,
// then swapped. Both areas are asked, because overlap must not depend on the order of the pair or
// on how a shape was attached.
TEST_P(ShapePairs, OverlapBothWaysAfterATick) {
    const PairCase& c = GetParam();
    for (bool as_child : {true, false}) {
        SceneTree tree;
        Area2D* a = make_area(tree.root(), "a", c.a, c.at_a, as_child);
        Area2D* b = make_area(tree.root(), "b", c.b, c.at_b, !as_child);
        tree.step_fixed_frame();
        EXPECT_EQ(a->overlaps_area(b), c.overlap) << (as_child ? "child shape first" : "own shape first");
        EXPECT_EQ(b->overlaps_area(a), c.overlap);
    }
}

// Uses the row's name in place of an index, so a failing case can be read straight from the test's
// name.
INSTANTIATE_TEST_SUITE_P(Table, ShapePairs, ::testing::ValuesIn(pair_cases()),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(Area2D, PointsFollowEveryTransformAndSkipDisabledShapes) {
    SceneTree tree;
    auto* body = tree.root()->make_child<Node2D>("body");
    body->set_position({100, 100});
    body->set_scale({2, 2});
    auto* area = body->make_child<Area2D>("area");
    area->set_rotation_degrees(90);
    auto* arm = area->make_child<CollisionShape2D>("arm", Shape2D::rectangle(Rect2{0, -5, 20, 10}));
    arm->set_position({10, 0});
    // If it were not disabled, this circle would have a radius of 100 on the canvas and cover the
    // two points expected to miss below.
    auto* off = area->make_child<CollisionShape2D>("off", Shape2D::circle(50));
    off->set_disabled(true);
    // The arm runs from local x 10 to 30, turned to point down, doubled: canvas y 120..160.
    EXPECT_TRUE(area->has_point({100, 125}));
    // Near the far corner: the arm is 10 wide each way after doubling, so it covers x 90..110. No
    // frame has been stepped, so the query works from the current transforms.
    EXPECT_TRUE(area->has_point({108, 158}));
    EXPECT_FALSE(area->has_point({100, 115}));
    // Where the arm would lie without the rotation.
    EXPECT_FALSE(area->has_point({125, 100}));
    ASSERT_TRUE(area->get_shape_center());
    EXPECT_NEAR(area->get_shape_center()->x, 100, 1e-4);
    // The middle of the arm's span, (120 + 160) / 2; the disabled circle, centred at y 100, has no
    // part in it.
    EXPECT_NEAR(area->get_shape_center()->y, 140, 1e-4);

    // The point query skips hidden and unpickable areas and lists the topmost first.
    auto* above = tree.root()->make_child<Area2D>("above");
    above->add_shape(Shape2D::circle(10), Transform2D::translation({100, 140}));
    // Without this, "later" would be listed first, since it comes after "above" in the tree. The z
    // index outranks tree order.
    above->set_z_index(1);
    auto* later = tree.root()->make_child<Area2D>("later");
    later->add_shape(Shape2D::circle(10), Transform2D::translation({100, 140}));
    AreaSpace& space = AreaSpace::of(tree);
    EXPECT_EQ(space.areas_at_point({100, 140}), (std::vector<Area2D*>{above, later, area}));
    later->hide();
    above->set_input_pickable(false);
    EXPECT_EQ(space.areas_at_point({100, 140}), (std::vector<Area2D*>{area}));
}

TEST(Area2D, EnterAndExitOnceAsAreasMove) {
    SceneTree tree;
    std::vector<std::string> log;
    Area2D* tool = make_area(tree.root(), "tool", Shape2D::circle(10), {{0, 0}}, true);
    Area2D* limb_a = make_area(tree.root(), "limb_a", Shape2D::rectangle(Vec2{40, 40}), {{100, 0}}, true);
    Area2D* limb_b = make_area(tree.root(), "limb_b", Shape2D::rectangle(Vec2{40, 40}), {{70, 0}}, true);
    tool->area_entered.connect([&log](Area2D* a) { log.push_back("+" + a->get_name()); });
    tool->area_exited.connect([&log](Area2D* a) { log.push_back("-" + a->get_name()); });

    tree.step_fixed_frame();
    // The tool now covers x 75..95, limb_a 80..120 and limb_b 50..90.
    tool->set_position({85, 0});  // over both limbs
    tree.step_fixed_frame();
    // A second frame without movement, which must not signal the entries again.
    tree.step_fixed_frame();
    EXPECT_EQ(tool->get_overlapping_areas(), (std::vector<Area2D*>{limb_a, limb_b}));  // tree order
    EXPECT_TRUE(limb_a->overlaps_area(tool));
    // At x 110..130 the tool has left limb_b, which ends at 90, so only that exit is logged;
    // limb_a's follows with the next move.
    tool->set_position({120, 0});  // over limb_a only
    tree.step_fixed_frame();
    tool->set_position({500, 0});
    tree.step_fixed_frame();
    EXPECT_EQ(log, (std::vector<std::string>{"+limb_a", "+limb_b", "-limb_b", "-limb_a"}));
    EXPECT_FALSE(tool->has_overlapping_areas());
}

TEST(Area2D, SwitchesAndBitsDecideWhoSeesWhom) {
    SceneTree tree;
    Shape2D s = Shape2D::circle(10);
    // All four areas share one shape and one place, so only their switches and bits decide the
    // results.
    Area2D* watcher = make_area(tree.root(), "watcher", s, {}, false);
    Area2D* hidden = make_area(tree.root(), "hidden", s, {}, false);
    Area2D* other_layer = make_area(tree.root(), "other_layer", s, {}, false);
    Area2D* blind = make_area(tree.root(), "blind", s, {}, false);
    // Keeps others from seeing this area but not the area from seeing them: its own list below
    // still has two entries.
    hidden->set_monitorable(false);
    // Clears all the layers before setting one, as the default layer would otherwise remain. The
    // mask gets the same treatment.
    other_layer->set_collision_layer(0);
    other_layer->set_collision_layer_value(3, true);
    other_layer->set_collision_mask(0);
    other_layer->set_collision_mask_value(3, true);
    // The opposite switch: this area finds nothing itself yet still appears in the lists of
    // others.
    blind->set_monitoring(false);
    tree.step_fixed_frame();
    EXPECT_EQ(watcher->get_overlapping_areas(), (std::vector<Area2D*>{blind}));
    EXPECT_EQ(hidden->get_overlapping_areas(), (std::vector<Area2D*>{watcher, blind}));
    EXPECT_TRUE(other_layer->get_overlapping_areas().empty());
    EXPECT_TRUE(blind->get_overlapping_areas().empty());
    // Seeing goes one way: the watcher now looks at layer 3 and finds other_layer, with no change
    // to that area's own settings.
    watcher->set_collision_mask_value(3, true);
    tree.step_fixed_frame();
    EXPECT_EQ(watcher->get_overlapping_areas(), (std::vector<Area2D*>{other_layer, blind}));
}

TEST(Area2D, AnAreaThatLeavesDropsOutOfEveryOverlap) {
    SceneTree tree;
    std::vector<std::string> log;
    Shape2D s = Shape2D::circle(10);
    Area2D* survivor = make_area(tree.root(), "survivor", s, {}, true);
    Area2D* doomed = make_area(tree.root(), "doomed", s, {}, true);
    Area2D* removed = make_area(tree.root(), "removed", s, {}, true);
    survivor->area_exited.connect(
        [&log](Area2D* a) { log.push_back(a->get_name() + " left, in tree " + std::to_string(a->is_inside_tree())); });
    // Both leavers overlap doomed when they go or are overlapped by it, so this would log
    // something if a leaving area were signalled too.
    doomed->area_exited.connect([&log](Area2D* a) { log.push_back("doomed saw " + a->get_name()); });
    tree.step_fixed_frame();
    ASSERT_EQ(survivor->get_overlapping_areas().size(), 2u);

    doomed->queue_free();
    tree.step_fixed_frame();  // freed at the end of this frame, after its tick
    // The returned owner must be kept, both to look at the area after it has left and to put it
    // back later. No frame is stepped before the checks, so the exit has to come from the removal
    // itself.
    auto owned = tree.root()->remove_child(removed);
    // Survivors hear of it while the leaver is still in the tree; the leaver itself says nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"doomed left, in tree 1", "removed left, in tree 1"}));
    EXPECT_TRUE(survivor->get_overlapping_areas().empty());  // at once, not at the next tick
    // The leaver's own list is emptied as well, so it holds no pointers to areas it can no longer
    // follow.
    EXPECT_FALSE(static_cast<Area2D*>(owned.get())->has_overlapping_areas());

    // Back in the tree, it overlaps again from the next tick.
    log.clear();
    tree.root()->add_child(std::move(owned));
    tree.step_fixed_frame();
    // Just the returned area: the freed one is gone for good.
    EXPECT_EQ(survivor->get_overlapping_areas().size(), 1u);
}

// The space remembers pairs between ticks: a still world costs no exact test, a moved
// area is tested only against its neighbours, and a new shape, a far jump, an area over
// the whole world and a change of tree order all still come out right.
TEST(AreaSpace, TestsAgainOnlyWhatMovedChangedShapeOrOrder) {
    SceneTree tree;
    std::vector<Area2D*> row;
    // Circles of radius 20 stand 300 apart, so none touches its neighbour and every later overlap
    // comes from a change made below.
    for (int i = 0; i < 40; ++i)
        row.push_back(
            make_area(tree.root(), "a" + std::to_string(i), Shape2D::circle(20), {{float(i) * 300, 0}}, true));
    Area2D* mover = make_area(tree.root(), "mover", Shape2D::circle(10), {{-5000, -5000}}, false);
    Area2D* sky = make_area(tree.root(), "sky", Shape2D::rectangle(Vec2{1e7f, 10}), {{0, 5000}}, false);
    AreaSpace& space = AreaSpace::of(tree);
    tree.step_fixed_frame();
    // The first frame takes in the new areas; the second has nothing to do, and the count is that
    // of the latest frame.
    tree.step_fixed_frame();
    EXPECT_EQ(space.last_exact_tests(), 0);

    mover->set_position({3000, 0});  // onto a10, far from where it was
    tree.step_fixed_frame();
    EXPECT_EQ(mover->get_overlapping_areas(), (std::vector<Area2D*>{row[10]}));
    // There are 41 other areas, so a limit of 2 shows that the mover was not tested against all of
    // them.
    EXPECT_LE(space.last_exact_tests(), 2);

    // A wider shape at the same address on a11 reaches the mover though neither moved.
    row[11]->set_position({3300, 0});
    tree.step_fixed_frame();
    // The cast holds because the row was built with child shapes. A radius of 400 plus the mover's
    // 10 spans the 300 between them; the old 20 did not.
    static_cast<CollisionShape2D*>(row[11]->get_child(0))->set_shape(Shape2D::circle(400));
    tree.step_fixed_frame();
    EXPECT_EQ(mover->get_overlapping_areas(), (std::vector<Area2D*>{row[10], row[11]}));

    // Lists follow tree order when it changes, with no move at all.
    tree.root()->move_child(row[11], 0);
    tree.step_fixed_frame();
    EXPECT_EQ(mover->get_overlapping_areas(), (std::vector<Area2D*>{row[11], row[10]}));

    // An area over more cells than the grid files meets what enters it.
    mover->set_position({-2e6f, 5000});
    tree.step_fixed_frame();
    EXPECT_EQ(mover->get_overlapping_areas(), (std::vector<Area2D*>{sky}));
    // Asked from the other side too, since the huge area has not moved and must still learn of the
    // newcomer.
    EXPECT_TRUE(sky->overlaps_area(mover));
}

// Each piece must be convex and have a positive signed area, whichever way the input was wound.
// The pieces must also add up to the whole: the U, for one, covers 30 * 30 less its 10 * 20 notch,
// 700 in all, so a filled notch or a lost arm would show in the sum.
TEST(Geometry, ConvexPiecesTileConcavePolygonsExactly) {
    using geometry::Polygon;
    std::vector<Polygon> shapes = {
        {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}},  // U
        {{0, 0}, {0, 30}, {10, 30}, {10, 10}, {30, 10}, {30, 0}},                      // L, the other winding
        {{0, -10}, {3, -3}, {10, 0}, {3, 3}, {0, 10}, {-3, 3}, {-10, 0}, {-3, -3}},    // star
        {{0, 0}, {10, 0}, {10, 0}, {20, 0}, {20, 20}, {0, 20}},                        // repeated and collinear points
    };
    for (const Polygon& p : shapes) {
        auto pieces = geometry::convex_decomposition(p);
        float total = 0;
        for (auto& piece : pieces) {
            EXPECT_TRUE(geometry::is_convex(piece));
            EXPECT_GT(geometry::signed_area2(piece), 0);
            total += geometry::signed_area2(piece);
        }
        // The absolute value is needed because the input may be wound either way, while its pieces
        // all come out positive. The small tolerance allows for float rounding.
        EXPECT_NEAR(total, std::abs(geometry::signed_area2(p)), 1e-3);
    }
    EXPECT_EQ(geometry::convex_decomposition({{0, 0}, {10, 10}, {20, 20}}).size(), 0u);  // no area
    // The outline is a plain 20 by 20 square once the repeated and collinear points on its first
    // side are ignored, so they must not split it.
    EXPECT_EQ(geometry::convex_decomposition(shapes[3]).size(), 1u);
}
