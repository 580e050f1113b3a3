/*
 * Drives pointer and key events through a Harness and checks which hooks, controls and areas
 * receive them, and in what order. Builder functions make nodes whose signals append "name:event"
 * lines to one shared log, and a test compares that log, or a filtered part of it, with an
 * expected sequence. Events pass the input hooks first, then the controls from the top down, then
 * the areas. Hover, focus and mouse capture stay in the router between events, so the order of
 * calls in a test matters, and some hover changes appear just after h.frame().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/area2d.h"
#include "engine/physics/collision_shape2d.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/testing/harness.h"
#include "engine/ui/control.h"
#include "engine/ui/input_router.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

std::string event_name(const InputEvent& e) {
    if (e.type == InputEvent::Type::Key) return e.pressed ? "key" : "key_up";
    if (e.type == InputEvent::Type::MouseMotion) return "move";
    return e.pressed ? "press" : "release";
}

// A control whose every routed event and notification lands in a shared log.
Control* logged_control(Node* parent, const std::string& name, Rect2 rect, MouseFilter filter, Log& log) {
    auto* c = parent->make_child<Control>(name);
    c->set_rect(rect);
    c->set_mouse_filter(filter);
    // The lambdas copy name because the parameter refers to a temporary string that is gone when
    // the caller's statement ends. The log is shared by reference, so lines from different nodes
    // fall into one sequence.
    c->gui_input_event.connect([&log, name](InputEvent& e) { log.push_back(name + ":" + event_name(e)); });
    c->mouse_entered.connect([&log, name] { log.push_back(name + ":enter"); });
    c->mouse_exited.connect([&log, name] { log.push_back(name + ":exit"); });
    c->focus_entered.connect([&log, name] { log.push_back(name + ":focus"); });
    c->focus_exited.connect([&log, name] { log.push_back(name + ":unfocus"); });
    return c;
}

// The hit region comes from the shape child, a rectangle centred on the area: size 40 by 40 at
// (100, 100) covers 80 to 120 on both axes.
Area2D* logged_area(Node* parent, const std::string& name, Vec2 at, Vec2 size, Log& log) {
    auto* a = parent->make_child<Area2D>(name);
    a->set_position(at);
    a->make_child<CollisionShape2D>("shape", Shape2D::rectangle(size));
    a->input_event.connect([&log, name](InputEvent& e) { log.push_back(name + ":" + event_name(e)); });
    a->mouse_entered.connect([&log, name] { log.push_back(name + ":enter"); });
    a->mouse_exited.connect([&log, name] { log.push_back(name + ":exit"); });
    return a;
}

// Records the input hook; handles events when asked to.
class HookNode : public Node {
public:
    HookNode(std::string name, Log& log, bool handles) : Node(std::move(name)), log_(log), handles_(handles) {}
    void input(InputEvent& e) override {
        log_.push_back(get_name() + ":" + event_name(e));
        if (handles_) e.handled = true;
    }

private:
    Log& log_;
    bool handles_;
};

// Only the press and release lines: motion and hover are checked elsewhere.
Log clicks(const Log& log) {
    Log out;
    for (auto& line : log)
        if (line.ends_with(":press") || line.ends_with(":release")) out.push_back(line);
    return out;
}

constexpr Vec2 P{100, 100};

}  // namespace

struct RoutingCase {
    MouseFilter front, back;
    Log expected;  // receivers of the press, in order
};

class Routing : public ::testing::TestWithParam<RoutingCase> {};

// Two controls and two areas overlap at P, and the filters decide how far down the press gets.
// Stop receives it and ends the walk, Pass receives it and lets it go on, Ignore neither receives
// nor blocks it. Areas come after the controls and do not stop one another.
TEST_P(Routing, ClickGoesTopmostFirstByFilter) {
    const RoutingCase& c = GetParam();
    Harness h;
    Log log;
    // The front control is on a higher layer though earlier in the tree and with lower z.
    auto* high = h.root()->make_child<CanvasLayer>("high", 2);
    auto* low = h.root()->make_child<CanvasLayer>("low", 1);
    logged_control(high, "front", {50, 50, 100, 100}, c.front, log);
    // A z index of 10 would win inside one layer, but layers are compared first: layer 2 still
    // puts front above back.
    logged_control(low, "back", {0, 0, 200, 200}, c.back, log)->set_z_index(10);
    // In the world, z beats tree order.
    auto* world = h.root()->make_child<Node2D>("world");
    // Added first, this area would lie under area_bottom by tree order, and z index 1 lifts it
    // above. The other sits 5 units off and covers 85 to 125, so P is inside both.
    logged_area(world, "area_top", P, {40, 40}, log)->set_z_index(1);
    logged_area(world, "area_bottom", P + Vec2{5, 5}, {40, 40}, log);
    logged_area(world, "area_elsewhere", {500, 500}, {40, 40}, log);

    h.mouse_press(P);
    EXPECT_EQ(clicks(log), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, Routing,
    ::testing::Values(
        RoutingCase{MouseFilter::Stop, MouseFilter::Stop, {"front:press"}},
        RoutingCase{MouseFilter::Pass, MouseFilter::Stop, {"front:press", "back:press"}},
        RoutingCase{MouseFilter::Ignore, MouseFilter::Stop, {"back:press"}},
        RoutingCase{
            MouseFilter::Pass, MouseFilter::Pass, {"front:press", "back:press", "area_top:press", "area_bottom:press"}},
        RoutingCase{MouseFilter::Pass, MouseFilter::Ignore, {"front:press", "area_top:press", "area_bottom:press"}},
        RoutingCase{MouseFilter::Ignore, MouseFilter::Ignore, {"area_top:press", "area_bottom:press"}}));

TEST(InputRouter, HiddenClippedAndTurnedControlsAreNotHit) {
    Harness h;
    Log log;
    auto* layer = h.root()->make_child<CanvasLayer>("ui", 1);
    auto* low = logged_control(layer, "low", {0, 0, 400, 400}, MouseFilter::Stop, log);
    // Ignore keeps clip itself out of the log, yet its child inner can still be hit: the filter
    // does not pass down to children.
    auto* clip = logged_control(layer, "clip", {0, 0, 100, 100}, MouseFilter::Ignore, log);
    clip->set_clip_contents(true);
    // Sticks out of its clipping parent.
    logged_control(clip, "inner", {50, 50, 200, 200}, MouseFilter::Stop, log);
    // A square turned 45 degrees about its centre (200, 200): its bounding box holds corners it does not.
    auto* turned = logged_control(layer, "turned", {150, 150, 100, 100}, MouseFilter::Stop, log);
    turned->set_pivot_offset({50, 50});
    turned->set_rotation(float(PI / 4));

    h.click({75, 75});    // inside the clip
    h.click({150, 80});   // in inner's rectangle but clipped away
    h.click({200, 200});  // the turned square's centre
    // The turned square holds points whose |dx| + |dy| from its centre is at most 50 * sqrt(2),
    // about 70.7. Here both offsets are 42, which adds up to 84, so low gets the click.
    h.click({158, 158});  // inside its box, outside the turned square
    turned->hide();
    h.click({200, 200});
    low->set_visible(false);
    EXPECT_FALSE(h.click({200, 200}));
    EXPECT_EQ(clicks(log), (Log{"inner:press", "inner:release", "low:press", "low:release", "turned:press",
                                "turned:release", "low:press", "low:release", "low:press", "low:release"}));
}

TEST(InputRouter, InputHooksComeFirstAndCanTakeTheEvent) {
    Harness h;
    Log log;
    h.root()->make_child<HookNode>("early", log, false);
    auto* taker = h.root()->make_child<HookNode>("taker", log, true);
    logged_control(h.root(), "button", {0, 0, 200, 200}, MouseFilter::Stop, log);
    h.mouse_press(P);
    // Last in tree order first: the taker runs before the earlier hook, which never sees it.
    EXPECT_EQ(clicks(log), (Log{"taker:press"}));
    // With its input processing off, taker is skipped, so the release reaches early and then
    // button. The button gets this release without having had the press.
    taker->set_process_input(false);
    log.clear();
    h.mouse_release(P);
    EXPECT_EQ(clicks(log), (Log{"early:release", "button:release"}));
}

// Trace of the log: entering a gives enter and move; at x = 70 a exits, b enters, and the move
// goes to b and then, because b is Pass, on to a. So a receives events there without being the
// hovered control.
TEST(InputRouter, ControlHoverFollowsThePointerAndStillPointerChanges) {
    Harness h;
    Log log;
    auto* a = logged_control(h.root(), "a", {0, 0, 100, 100}, MouseFilter::Stop, log);
    auto* b = logged_control(h.root(), "b", {50, 0, 100, 100}, MouseFilter::Pass, log);
    logged_control(h.root(), "glass", {0, 0, 300, 300}, MouseFilter::Ignore, log);

    h.mouse_move({20, 20});
    h.mouse_move({30, 20});  // no change, no notification
    h.mouse_move({70, 20});  // b is on top (later in the tree); Pass still hovers
    EXPECT_EQ(h.router().get_hovered_control(), b);
    // Hiding b under a still pointer moves hover to a at the next physics tick.
    b->hide();
    h.frame();
    EXPECT_EQ(h.router().get_hovered_control(), a);
    EXPECT_TRUE(a->is_hovered());
    h.mouse_move({500, 500});
    EXPECT_EQ(log, (Log{"a:enter", "a:move", "a:move", "a:exit", "b:enter", "b:move", "a:move", "b:exit", "a:enter",
                        "a:exit"}));
    EXPECT_EQ(h.router().get_hovered_control(), nullptr);
}

// Area hover is a set, not a single node as for controls: overlapping areas are hovered together.
// The pointer moves once, and the later changes come from the nodes, with a frame after each for
// the router to notice.
TEST(InputRouter, AreaHoverUnderAStillPointerAndBehindControls) {
    Harness h;
    Log log;
    auto* world = h.root()->make_child<Node2D>("world");
    auto* mover = logged_area(world, "mover", {0, 0}, {20, 20}, log);
    h.mouse_move(P);
    EXPECT_EQ(log, Log{});

    // The area moves under the pointer, then away; the pointer never moves.
    mover->set_position(P);
    h.frame();
    auto* late = logged_area(world, "late", P, {10, 10}, log);  // appears under the pointer
    h.frame();
    EXPECT_EQ(h.router().get_hovered_areas(), (std::vector<Area2D*>{late, mover}));
    // A Pass control over them changes nothing; a Stop control covers them.
    auto* pane = logged_control(h.root(), "pane", {0, 0, 300, 300}, MouseFilter::Pass, log);
    h.frame();
    pane->set_mouse_filter(MouseFilter::Stop);
    h.frame();
    pane->queue_free();
    h.frame();
    h.frame();
    mover->set_position({400, 400});
    h.frame();
    late->set_input_pickable(false);
    h.frame();
    // The pane stops hovering as soon as it is queued for deletion.
    EXPECT_EQ(log, (Log{"mover:enter", "late:enter", "pane:enter", "late:exit", "mover:exit", "pane:exit", "late:enter",
                        "mover:enter", "mover:exit", "late:exit"}));
    EXPECT_TRUE(h.router().get_hovered_areas().empty());
}

// Two ways to disappear while an event is being delivered: destroyed on the spot, or queued and
// destroyed by the next frame. The log shows the difference: doomed gets no exit line, while
// button still gets unfocus and exit.
TEST(InputRouter, FreeingDuringItsOwnMouseEventIsSafe) {
    Harness h;
    Log log;
    auto* world = h.root()->make_child<Node2D>("world");
    auto* doomed = logged_area(world, "doomed", P, {20, 20}, log);
    doomed->set_z_index(1);
    logged_area(world, "survivor", P, {20, 20}, log);
    // Deleted outright inside its own signal: the router must not touch it again.
    doomed->input_event.connect([world, doomed](InputEvent& e) {
        // remove_child hands back ownership and reset destroys the area at once, in the middle of
        // its own signal. The survivor below it must still get this press.
        if (e.pressed) world->remove_child(doomed).reset();
    });
    auto* button = logged_control(h.root(), "button", {300, 300, 50, 50}, MouseFilter::Stop, log);
    button->set_focus_mode(FocusMode::Click);
    button->gui_input_event.connect([button](InputEvent& e) {
        if (e.pressed) button->queue_free();
    });

    h.mouse_press(P);
    h.mouse_release(P);
    h.mouse_press({320, 320});  // focus, hover and capture all on the button, which frees itself
    // queue_free does not destroy the button at once, so it still owns the focus here; the frame
    // below takes focus and capture from it.
    EXPECT_EQ(h.router().get_focus_owner(), button);
    h.frame();
    EXPECT_EQ(h.router().get_focus_owner(), nullptr);
    EXPECT_EQ(h.router().get_mouse_capture(), nullptr);
    h.mouse_release({320, 320});
    h.key_press(Key::Space);
    h.mouse_move(P);
    h.frame();
    std::erase_if(log, [](const std::string& line) { return line.ends_with(":move"); });
    EXPECT_EQ(log, (Log{"doomed:enter", "survivor:enter", "doomed:press", "survivor:press", "survivor:release",
                        "button:enter", "survivor:exit", "button:focus", "button:press", "button:unfocus",
                        "button:exit", "survivor:enter"}));
}

// A press gives the slider the capture, and until the button that began the drag is released it
// receives the mouse events wherever the pointer is, even over other. Releasing the right button
// in between must not end the drag.
TEST(InputRouter, CaptureKeepsADragOnItsControl) {
    Harness h;
    Log log;
    auto* slider = logged_control(h.root(), "slider", {50, 0, 100, 20}, MouseFilter::Stop, log);
    logged_control(h.root(), "other", {200, 0, 100, 100}, MouseFilter::Stop, log);
    std::vector<Vec2> local;
    slider->gui_input_event.connect([&local](InputEvent& e) { local.push_back(e.local_position); });

    h.mouse_press({60, 10});
    EXPECT_EQ(h.router().get_mouse_capture(), slider);
    h.mouse_move({250, 50});
    h.mouse_press({250, 50}, MouseButton::Right);  // another button while dragging stays with the drag
    h.mouse_release({250, 50}, MouseButton::Right);
    h.mouse_release({260, 50});
    EXPECT_EQ(h.router().get_mouse_capture(), nullptr);
    h.mouse_move({250, 60});
    Log drag;
    for (auto& line : log)
        if (!line.ends_with("enter") && !line.ends_with("exit")) drag.push_back(line);
    // A press or release at a new place sends a move first, which explains the extra slider:move
    // lines; the right button acts where the pointer already is and adds none.
    EXPECT_EQ(drag, (Log{"slider:move", "slider:press", "slider:move", "slider:press", "slider:release", "slider:move",
                         "slider:release", "other:move"}));
    ASSERT_GE(local.size(), 3u);
    // Entries 0 and 1 are the move and press at (60, 10). Entry 2 is the move to (250, 50); less
    // the slider's corner (50, 0) that is (200, 50), outside its own 100 by 20 rectangle.
    EXPECT_EQ(local[2], (Vec2{200, 50}));  // positions stay the slider's own
}

// Keys go to the hook first and then to the focus owner, if there is one. When focus passes from
// one control to another, the unfocus is logged before the focus.
TEST(InputRouter, FocusAndKeys) {
    Harness h;
    Log log;
    h.root()->make_child<HookNode>("hook", log, false);
    auto* a = logged_control(h.root(), "a", {0, 0, 100, 100}, MouseFilter::Stop, log);
    auto* b = logged_control(h.root(), "b", {200, 0, 100, 100}, MouseFilter::Stop, log);
    auto* plain = logged_control(h.root(), "plain", {400, 0, 100, 100}, MouseFilter::Stop, log);
    a->set_focus_mode(FocusMode::Click);
    b->set_focus_mode(FocusMode::All);

    h.key_press(Key::Space);  // nobody has focus: only the hook
    h.click({50, 50});
    h.key_press(Key::Tab, true);
    h.click({250, 50});
    h.click({450, 50});  // a control that takes no focus leaves it where it is
    h.key_press(Key::Escape);
    EXPECT_TRUE(b->has_focus());
    b->hide();
    h.key_press(Key::Enter);
    // grab_focus works on plain although a click did not focus it, so the focus mode that governs
    // clicks does not hold back this call.
    h.router().grab_focus(plain);
    h.key_release(Key::Enter);
    h.router().release_focus();
    h.key_press(Key::Num1);

    Log keys;
    for (auto& line : log)
        if (line.find("key") != std::string::npos || line.find("focus") != std::string::npos) keys.push_back(line);
    EXPECT_EQ(keys,
              (Log{"hook:key", "a:focus", "hook:key", "a:key", "a:unfocus", "b:focus", "hook:key", "b:key", "b:unfocus",
                   "hook:key", "plain:focus", "hook:key_up", "plain:key_up", "plain:unfocus", "hook:key"}));
}

TEST(Harness, ClickNodeHitsControlsAndAreasWhereverTheyAre) {
    Harness h;
    Log log;
    auto* layer = h.root()->make_child<CanvasLayer>("ui", 1);
    layer->set_offset({300, 0});
    auto* button = logged_control(layer, "button", {10, 10, 40, 20}, MouseFilter::Stop, log);
    button->set_scale({2, 2});
    auto* body = h.root()->make_child<Node2D>("body");
    body->set_position({600, 600});
    body->set_rotation(float(PI / 2));
    auto* limb = body->make_child<Area2D>("limb");
    limb->set_position({100, 0});
    // The circle's centre lies at x = 100 + 20 = 120 in body space. A quarter turn maps (120, 0)
    // to (0, 120), and adding (600, 600) gives (600, 720), the pointer position checked below.
    limb->add_shape(Shape2D::circle(5, {20, 0}));
    limb->input_event.connect([&log](InputEvent& e) { log.push_back("limb:" + event_name(e)); });

    EXPECT_TRUE(h.click_node(button));
    h.click_node(limb);
    EXPECT_NEAR(h.pointer().x, 600, 1e-3);
    EXPECT_NEAR(h.pointer().y, 720, 1e-3);
    EXPECT_FALSE(h.click_node(h.root()));
    EXPECT_EQ(clicks(log), (Log{"button:press", "button:release", "limb:press", "limb:release"}));

    h.frame();
    // The clicks above ran no physics: this frame brings the first tick.
    EXPECT_EQ(h.tree().physics_tick_count(), 1u);  // one tick in each fixed frame

    EXPECT_FALSE(h.screenshot("/tmp/none.png"));
    std::string written;
    h.set_screenshot([&written](SceneTree&, const std::string& path) {
        written = path;
        return true;
    });
    EXPECT_TRUE(h.screenshot("shot.png"));
    EXPECT_EQ(written, "shot.png");
}

TEST(InputRouter, CursorRequestsReachTheRendererOnce) {
    Harness h;
    std::vector<std::string> shapes;
    h.router().cursor_changed.connect([&shapes](const std::string& name) { shapes.push_back(name); });
    h.router().set_cursor("hover.png");
    // Setting the cursor that is already in place stays silent, so three calls give two signals.
    h.router().set_cursor("hover.png");
    h.router().set_cursor("mouse.png");
    EXPECT_EQ(shapes, (std::vector<std::string>{"hover.png", "mouse.png"}));
    EXPECT_EQ(h.router().get_cursor(), "mouse.png");
}
