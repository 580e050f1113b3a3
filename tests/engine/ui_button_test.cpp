/*
 * Drives buttons, a check box and a drop-down list with simulated mouse and keys, then checks the
 * signals that come out and the state left behind. The button tests write their signals into one
 * shared log, so the order between different signals is checked along with their number. The
 * drop-down tests open the list with a click and look it up again after a frame, since it exists
 * only while it is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/input_router.h"
#include "engine/ui/option_button.h"
#include "engine/ui/ui_overlay.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class ButtonTest : public UiTest {
protected:
    Button* button(std::string text = "Open") {
        auto* b = make<Button>("B", std::move(text));
        b->set_rect({100, 100, 200, 60});
        // All five signals append to the same log; comparing it whole also catches a signal that
        // should not have come.
        b->button_down.connect([this] { log.push_back("down"); });
        b->button_up.connect([this] { log.push_back("up"); });
        b->pressed.connect([this] { log.push_back("pressed"); });
        b->toggled.connect([this](bool on) { log.push_back(on ? "toggled on" : "toggled off"); });
        b->pressed_while_disabled.connect([this] { log.push_back("refused"); });
        return b;
    }
    std::vector<std::string> log;
    // The button covers x 100 to 300 and y 100 to 160, so the first point is on it and the second
    // well clear of it.
    const Vec2 inside{150, 130}, outside{600, 600};
};

TEST_F(ButtonTest, ClickPressesWithDownAndUpAround) {
    button();
    h.click(inside);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "pressed"}));
}

TEST_F(ButtonTest, ReleaseOutsideCancelsAndTheDragKeepsTheButton) {
    auto* b = button();
    h.mouse_press(inside);
    h.mouse_move(outside);
    EXPECT_EQ(b->get_draw_mode(), BaseButton::DrawMode::Normal);  // the pointer left: it springs back
    h.mouse_move(inside);
    EXPECT_EQ(b->get_draw_mode(), BaseButton::DrawMode::HoverPressed);
    // The button still reports "up" for a release that lands elsewhere, because it kept the mouse
    // since the press; only "pressed" is left out.
    h.mouse_release(outside);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonTest, ToggleModeFlipsButtonPressed) {
    auto* b = button();
    b->set_toggle_mode(true);
    h.click(inside);
    EXPECT_TRUE(b->is_pressed());
    h.click(inside);
    EXPECT_FALSE(b->is_pressed());
    b->set_pressed(true);
    b->set_pressed(true);  // no change, no signal
    // "toggled" comes before "pressed", so listeners of the latter run after the change was
    // announced. The last entry is from the two set_pressed() calls: one toggle, with no "down",
    // "up" or "pressed" around it.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "toggled on", "pressed", "down", "up", "toggled off",
                                             "pressed", "toggled on"}));
}

TEST_F(ButtonTest, DisabledRefusesButReportsTheClick) {
    auto* b = button();
    b->set_disabled(true);
    int seen = 0;
    // Adding the comparison counts 1 for a mouse button event and 0 for others, so pointer moves
    // leave the total alone.
    b->gui_input_event.connect([&](InputEvent& e) { seen += e.type == InputEvent::Type::MouseButton; });
    h.click(inside);
    b->press();
    // The click and the direct press() together give a single "refused", and no "down" or "up".
    EXPECT_EQ(log, std::vector<std::string>{"refused"});
    EXPECT_EQ(seen, 2);  // press and release both reach listeners
    EXPECT_EQ(b->get_look_state(), ButtonState::Disabled);
}

TEST_F(ButtonTest, HoverAndKeysFollowThePointerAndFocus) {
    auto* b = button();
    int entered = 0, exited = 0;
    b->mouse_entered.connect([&] { ++entered; });
    b->mouse_exited.connect([&] { ++exited; });
    h.mouse_move(inside);
    EXPECT_EQ(b->get_look_state(), ButtonState::Hover);
    h.mouse_move(outside);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
    // The pointer has left the button, so Enter can reach it only through the focus. A key press
    // logs "pressed" without "down" and "up".
    h.router().grab_focus(b);
    h.key_press(Key::Enter);
    EXPECT_EQ(log, std::vector<std::string>{"pressed"});
}

TEST_F(ButtonTest, AClickGivesNoKeyboardFocusUnlessTheScreenAsksForIt) {
    auto* b = button();
    auto* slider = make<HSlider>("S");
    slider->set_rect({100, 300, 200, 30});
    h.click(inside);
    // This is the middle of the slider, so the check below covers two clicked controls, and
    // neither may hold the focus.
    h.click({200, 315});
    h.key_press(Key::Space);  // the last-clicked button is not pressed again
    EXPECT_EQ(h.router().get_focus_owner(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "pressed"}));

    log.clear();
    // In this mode the same click leaves the focus on the button, so Space adds a second "pressed"
    // after the three entries of the click.
    b->set_focus_mode(FocusMode::Click);
    h.click(inside);
    h.key_press(Key::Space);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "pressed", "pressed"}));
}

TEST_F(ButtonTest, MinimumSizeHoldsTextAndMargins) {
    auto* shortb = button("Go");
    auto* longb = make<Button>("L", "Go somewhere far away");
    settle();
    Vec2 margins = shortb->get_style(ButtonState::Normal).minimum_size();
    EXPECT_GT(shortb->get_combined_minimum_size().x, margins.x);
    EXPECT_GT(longb->get_combined_minimum_size().x, shortb->get_combined_minimum_size().x);
    // The test gives this button no size, so it must have grown to its minimum by itself.
    EXPECT_GE(longb->get_size().x, longb->get_combined_minimum_size().x);
}

TEST_F(ButtonTest, CheckBoxToggles) {
    auto* c = make<CheckBox>("C", "Sound");
    c->set_position({100, 100});
    settle();
    bool last = false;
    c->toggled.connect([&](bool on) { last = on; });
    h.click_node(c);
    EXPECT_TRUE(c->is_pressed());
    EXPECT_TRUE(last);
}

// Sets up a drop-down with four rows, where the last has an id, 42, that differs from its index,
// 3. Choices are logged by index.
class OptionButtonTest : public UiTest {
protected:
    void SetUp() override {
        option = make<OptionButton>("Locale");
        option->set_position({100, 100});
        for (const char* name : {"English", "Polski", "Русский"}) option->add_item(name);
        option->add_item("Other", 42);
        // Connected after the rows are added, so the log starts empty whatever adding them does to
        // the selection.
        option->item_selected.connect([this](int i) { chosen.push_back(i); });
        settle();
    }
    // Clicks the drop-down and runs a frame, so that the list is laid out before a test reads its
    // rows. The result is null if no list opened, and must not be used once the list has closed.
    PopupList* open() {
        h.click_node(option);
        settle();
        return option->get_popup();
    }
    OptionButton* option;
    std::vector<int> chosen;
};

TEST_F(OptionButtonTest, ChoosingARowSelectsAndEmits) {
    EXPECT_EQ(option->get_selected(), 0);
    PopupList* list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->get_parent(), &UiOverlay::of(h.tree()));
    // Row rectangles are in the list's own space, and the list hangs under the overlay instead of
    // the drop-down, so the centre is converted before the click.
    h.click(list->to_global(list->get_item_rect(2).center()));
    settle();
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(option->get_selected(), 2);
    EXPECT_EQ(option->get_shown_text(), "Русский");
    EXPECT_EQ(option->get_popup(), nullptr);
    EXPECT_EQ(option->get_item_index(42), 3);
    EXPECT_EQ(option->get_item_id(3), 42);
}

TEST_F(OptionButtonTest, PressOutsideClosesWithoutChoosingAndGoesNoFurther) {
    auto* behind = make<Button>("Behind", "x");
    behind->set_rect({900, 900, 100, 50});
    int behind_pressed = 0;
    behind->pressed.connect([&] { ++behind_pressed; });
    ASSERT_NE(open(), nullptr);
    // This is the exact centre of the button behind. The press that closes the list must be used
    // up there, or the button would count it.
    h.click({950, 925});
    settle();
    EXPECT_EQ(option->get_popup(), nullptr);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(behind_pressed, 0);
    EXPECT_EQ(option->get_selected(), 0);
}

TEST_F(OptionButtonTest, ListFontSizeAndWidth) {
    option->set_list_font_size(20);
    PopupList* list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->get_size().x, option->get_size().x);
    // The extra pixel lets a row be as tall as the closed drop-down, but not a full pixel taller.
    EXPECT_LT(list->get_item_rect(0).size.y, option->get_size().y + 1);
}

}  // namespace
}  // namespace engine::testing
