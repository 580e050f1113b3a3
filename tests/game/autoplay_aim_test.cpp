// Where the bot points: inside the thing it means, clear of its neighbours and of
// any control that would take the click; nowhere when nothing of it is free.

#include <gtest/gtest.h>

#include "engine/physics/area2d.h"
#include "engine/testing/harness.h"
#include "engine/ui/control.h"
#include "engine/ui/input_router.h"
#include "game/autoplay/aim.h"

using namespace xenopsy;

namespace {

struct AimWorld : testing::Test {
    engine::Harness harness;
    // Declared after the harness because members are built in that order, and the aim needs the
    // harness's router.
    Aim aim{harness.router()};

    engine::Area2D* area(const char* name, engine::Rect2 rect) {
        auto* made = harness.root()->make_child<engine::Area2D>(name);
        // The node itself stays at the origin, so the rectangle is given directly in the root's
        // coordinates.
        made->add_shape(engine::Shape2D::rectangle(rect));
        return made;
    }
    engine::Control* control(const char* name, engine::Rect2 rect, engine::MouseFilter filter) {
        auto* made = harness.root()->make_child<engine::Control>(name);
        made->set_rect(rect);
        made->set_mouse_filter(filter);
        return made;
    }
};

TEST_F(AimWorld, AnAreaIsReachedWhereNoNeighbourOrStoppingControlCoversIt) {
    engine::Area2D* target = area("Target", {0, 0, 100, 100});
    const engine::Area2D* neighbour = area("Neighbour", {0, 0, 60, 100});
    control("Pass", {0, 0, 100, 100}, engine::MouseFilter::Pass);
    // Together with the neighbour this leaves x from 60 to 100 and y from 0 to 80 free. The
    // passing control covers the whole target and must not count.
    control("Stop", {0, 80, 100, 20}, engine::MouseFilter::Stop);
    harness.frame();

    // The target stands in its own list of neighbours and has to be skipped there, or it would
    // rule out each of its own points.
    const auto at = aim.at_area(*target, {neighbour, target});
    ASSERT_TRUE(at);
    EXPECT_TRUE(target->has_point(*at));
    EXPECT_FALSE(neighbour->has_point(*at));
    EXPECT_LT(at->y, 80) << "the stopping control would take the click";
}

TEST_F(AimWorld, AnAreaWhollyCoveredOrHiddenIsNotReached) {
    engine::Area2D* under_neighbour = area("UnderNeighbour", {0, 0, 50, 50});
    // Spans -10 to 60 both ways, so no point of the 0 to 50 square is left.
    const engine::Area2D* cover = area("Cover", {-10, -10, 70, 70});
    engine::Area2D* under_control = area("UnderControl", {200, 0, 50, 50});
    control("Stop", {190, -10, 70, 70}, engine::MouseFilter::Stop);
    engine::Area2D* hidden = area("Hidden", {400, 0, 50, 50});
    hidden->hide();
    harness.frame();

    EXPECT_FALSE(aim.at_area(*under_neighbour, {cover}));
    // Another area blocks only when the caller lists it, unlike a stopping control, which blocks
    // through the router.
    EXPECT_TRUE(aim.at_area(*under_neighbour)) << "with no neighbour to avoid";
    EXPECT_FALSE(aim.at_area(*under_control));
    // Nothing covers this one; being hidden is reason enough.
    EXPECT_FALSE(aim.at_area(*hidden));
}

TEST_F(AimWorld, AControlIsReachedWhereItOrItsChildIsTheFirstToTakeThePointer) {
    engine::Control* button = control("Button", {0, 0, 100, 40}, engine::MouseFilter::Stop);
    auto* label = button->make_child<engine::Control>("Label");
    // The label fills the button and would meet the pointer first. A hit on a child still counts
    // as reaching the button.
    label->set_rect({0, 0, 100, 40});
    // Added after the button, so it lies above it and leaves only x from 70 to 100 free.
    control("Over", {0, 0, 70, 40}, engine::MouseFilter::Stop);
    engine::Control* buried = control("Buried", {300, 0, 50, 50}, engine::MouseFilter::Stop);
    control("Lid", {290, -10, 70, 70}, engine::MouseFilter::Stop);
    harness.frame();

    const auto at = aim.at_control(*button);
    ASSERT_TRUE(at);
    EXPECT_GE(at->x, 70) << "left of 70 the control above takes it";
    EXPECT_FALSE(aim.at_control(*buried));
    // The strip that was free a moment ago no longer helps once the button itself is hidden.
    button->hide();
    EXPECT_FALSE(aim.at_control(*button));
}

}  // namespace
