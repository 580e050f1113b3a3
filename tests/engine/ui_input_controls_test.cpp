// Controls driven by dragging and the wheel: sliders and scrolling.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_event.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/input_router.h"
#include "engine/ui/scroll_container.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class SliderTest : public UiTest {
protected:
    void SetUp() override {
        slider = make<HSlider>();
        slider->set_rect({100, 100, 428, 40});  // the grabber's centre runs from 114 to 514
        // The track is 400 pixels long, from 114 to 514, and the tests read values from 0.0 to 1.0
        // along it. With this step only multiples of 0.25 can come out.
        slider->set_step(0.25);
        // Keeps each signalled value in order, so a test can check both the values and how often
        // the signal fired.
        slider->value_changed.connect([this](double v) { values.push_back(v); });
    }
    HSlider* slider;
    std::vector<double> values;
};

TEST_F(SliderTest, PressJumpsAndTheDragFollowsEvenOutsideIt) {
    h.mouse_press({214, 120});  // a quarter of the way
    EXPECT_EQ(slider->get_value(), 0.25);
    EXPECT_EQ(h.router().get_mouse_capture(), slider);
    // (330 - 114) / 400 is 0.54, which snaps to 0.5. Only x counts during the drag.
    h.mouse_move({330, 400});  // far below the slider: still dragging, snapped to the step
    EXPECT_EQ(slider->get_value(), 0.5);
    // Far past the end at 514, so the value stops at 1.0.
    h.mouse_move({2000, 400});
    EXPECT_EQ(slider->get_value(), 1.0);
    bool changed = false;
    // The flag handed over on release tells whether the drag changed the value; here it went from
    // 0.0 to 1.0.
    slider->drag_ended.connect([&](bool c) { changed = c; });
    h.mouse_release({2000, 400});
    EXPECT_TRUE(changed);
    EXPECT_FALSE(slider->is_dragging());
    // At x 114 a live drag would set 0.0 and add a fourth entry to the recorded values.
    h.mouse_move({114, 400});  // released: moving no longer steers it
    EXPECT_EQ(values, (std::vector<double>{0.25, 0.5, 1.0}));
}

TEST_F(SliderTest, ValuesAreClampedSnappedAndOnlyChangesSignal) {
    // 0.6 / 0.25 is 2.4 and 0.55 / 0.25 is 2.2: both round to two steps, 0.5.
    slider->set_value(0.6);
    slider->set_value(0.55);  // snaps to 0.5 again: no change
    slider->set_value(-3);
    EXPECT_EQ(values, (std::vector<double>{0.5, 0.0}));
    // From the 0.0 left by the clamped -3, one wheel event raises the value by one step.
    InputEvent wheel = InputEvent::mouse_button({200, 120}, MouseButton::WheelUp, true);
    h.mouse_move({200, 120});
    h.router().push(wheel);
    EXPECT_EQ(slider->get_value(), 0.25);
}

class ScrollTest : public UiTest {
protected:
    void SetUp() override {
        scroll = make<ScrollContainer>();
        scroll->set_rect({0, 0, 300, 200});
        auto* list = scroll->make_child<VBoxContainer>();
        list->set_separation(0);
        // Ten rows of 50 pixels without separation put the button's top at 500, well below the 200
        // pixels in view.
        for (int i = 0; i < 10; ++i) {
            auto* row = list->make_child<Control>();
            row->set_custom_minimum_size({100, 50});
        }
        button = list->make_child<Button>("Last", "Last");
        settle();
    }
    // Moves the pointer there first, then returns what the router answers: true when something
    // took the wheel event.
    bool wheel(Vec2 at, MouseButton b) {
        h.mouse_move(at);
        return h.router().push(InputEvent::mouse_button(at, b, true));
    }
    ScrollContainer* scroll;
    Button* button;
};

TEST_F(ScrollTest, OffsetIsClampedAndMovesTheContent) {
    float content = 500 + button->get_size().y;
    EXPECT_EQ(scroll->get_max_scroll(), content - 200);
    scroll->set_v_scroll(120);
    EXPECT_EQ(scroll->get_v_scroll(), 120);
    // Scrolling down moves the content up, hence the minus sign. Without a child the check
    // compares 0 and fails instead of following a null pointer.
    EXPECT_EQ(scroll->get_child(0) ? static_cast<Control*>(scroll->get_child(0))->get_position().y : 0, -120);
    scroll->set_v_scroll(1e6);
    EXPECT_EQ(scroll->get_v_scroll(), scroll->get_max_scroll());
    scroll->set_v_scroll(-5);
    EXPECT_EQ(scroll->get_v_scroll(), 0);
}

TEST_F(ScrollTest, WheelScrollsEvenOverAChildThatTakesClicks) {
    auto* row = static_cast<Control*>(scroll->get_child(0)->get_child(0));
    auto* over = row->make_child<Button>("Over", "x");
    // Covers the whole first row, so the wheel at {50, 25} meets this button before the container.
    over->set_rect({0, 0, 100, 50});
    EXPECT_TRUE(wheel({50, 25}, MouseButton::WheelDown));
    EXPECT_EQ(scroll->get_v_scroll(), ScrollContainer::WHEEL_STEP);
    wheel({50, 25}, MouseButton::WheelUp);
    EXPECT_EQ(scroll->get_v_scroll(), 0);
    EXPECT_FALSE(wheel({500, 25}, MouseButton::WheelDown));  // outside the container
    EXPECT_EQ(scroll->get_v_scroll(), 0);
}

TEST_F(ScrollTest, ContentOutsideIsClippedFromInput) {
    // The last button lies below the visible 200 pixels: a click there finds nothing.
    ASSERT_GT(button->get_global_rect().position.y, 200);
    int pressed = 0;
    button->pressed.connect([&] { ++pressed; });
    h.click_node(button);
    EXPECT_EQ(pressed, 0);
    // At the largest offset the content's bottom edge meets the container's, which brings the
    // whole button into view.
    scroll->set_v_scroll(scroll->get_max_scroll());
    h.click_node(button);
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace engine::testing
