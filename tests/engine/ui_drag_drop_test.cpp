// Drag and drop between controls, and tooltips: the overlay's two pointer helpers.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/ui/drag_drop.h"
#include "engine/ui/input_router.h"
#include "engine/ui/label.h"
#include "engine/ui/tooltips.h"
#include "engine/ui/ui_overlay.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// A control to drag from. It hands over its preview before deciding whether there is data, so a
// refused drag also has a preview to clean up.
class Source : public Control {
public:
    Source() : Control("Source") {}
    std::any get_drag_data(Vec2) override {
        auto preview = std::make_unique<Control>("Preview");
        // Half its size up and left of the pointer, which centres the preview on it: at (200, 50)
        // it sits at (190, 40).
        preview->set_rect({-10, -10, 20, 20});
        set_drag_preview(std::move(preview));
        return offers ? std::any(std::string("liver")) : std::any();
    }
    bool offers = true;
};

// A control to drop on, which takes strings if told to accept and keeps what it received for the
// test to read.
class Target : public Control {
public:
    explicit Target(bool accepts) : Control("Target"), accepts_(accepts) {}
    bool can_drop_data(Vec2, const std::any& data) override {
        // The pointer form of any_cast gives null for another type instead of throwing, so other
        // data is simply refused.
        return accepts_ && std::any_cast<std::string>(&data) != nullptr;
    }
    void drop_data(Vec2 at, const std::any& data) override {
        // Relies on can_drop_data() having accepted the data first, since the cast gives null for
        // anything but a string.
        received = *std::any_cast<std::string>(&data);
        where = at;
    }
    std::string received;
    // In the target's own space: a drop at (350, 60) on a target placed at x 300 arrives as (50,
    // 60).
    Vec2 where;

private:
    bool accepts_;
};

class DragDropTest : public UiTest {
protected:
    // Puts three squares of 100 pixels in a row at x 0, 300 and 600, with empty screen between
    // them. The cursor gets a known name so that a test can see it restored after a drag.
    void SetUp() override {
        source = make<Source>();
        source->set_rect({0, 0, 100, 100});
        takes = make<Target>(true);
        takes->set_rect({300, 0, 100, 100});
        refuses = make<Target>(false);
        refuses->set_rect({600, 0, 100, 100});
        drag = &DragDrop::of(h.tree());
        drag->drag_ended.connect([this](bool dropped) { ended.push_back(dropped); });
        h.router().set_cursor("mouse.png");
    }
    // Looks the preview up afresh on each call, because it is freed after the drag and a kept
    // pointer would dangle. Gives null when there is none. The const_cast is there because the
    // harness is const inside a const method.
    Control* preview() const {
        return dynamic_cast<Control*>(UiOverlay::of(const_cast<Harness&>(h).tree()).find_child("Preview"));
    }

    Source* source;
    Target *takes, *refuses;
    DragDrop* drag;
    std::vector<bool> ended;
};

TEST_F(DragDropTest, DropOnAnAcceptingControl) {
    h.mouse_press({50, 50});
    h.mouse_move({53, 50});  // not yet: a press that wobbles is no drag
    EXPECT_FALSE(drag->is_dragging());
    h.mouse_move({200, 50});
    ASSERT_TRUE(drag->is_dragging());
    ASSERT_NE(preview(), nullptr);
    EXPECT_EQ(preview()->get_position(), Vec2(190, 40));  // follows the pointer at its offset
    h.mouse_move({350, 60});
    EXPECT_EQ(drag->get_target(), takes);
    EXPECT_EQ(h.router().get_cursor(), drag->accept_cursor);
    h.mouse_release({350, 60});
    EXPECT_EQ(takes->received, "liver");
    EXPECT_EQ(takes->where, Vec2(50, 60));
    EXPECT_EQ(ended, std::vector<bool>{true});
    EXPECT_FALSE(drag->is_dragging());
    EXPECT_EQ(h.router().get_cursor(), "mouse.png");
    // The drag state and cursor are back at once, but the preview is checked only after a frame.
    settle();
    EXPECT_EQ(preview(), nullptr);
}

TEST_F(DragDropTest, RefusingPlaceShowsTheRefusalAndTakesNothing) {
    h.mouse_press({50, 50});
    h.mouse_move({650, 50});
    // A refusing control counts as no target at all; the cursor is what shows the refusal.
    EXPECT_EQ(drag->get_target(), nullptr);
    EXPECT_EQ(h.router().get_cursor(), drag->refuse_cursor);
    h.mouse_release({650, 50});
    EXPECT_EQ(refuses->received, "");
    // The end is still announced, with false, so a listener can tell a failed drop from a taken
    // one.
    EXPECT_EQ(ended, std::vector<bool>{false});
}

TEST_F(DragDropTest, NoDataNoDrag) {
    source->offers = false;
    h.mouse_press({50, 50});
    h.mouse_move({350, 50});
    EXPECT_FALSE(drag->is_dragging());
    settle();
    EXPECT_EQ(preview(), nullptr);  // the preview made for nothing is gone
}

TEST_F(DragDropTest, ForcedDragFollowsUntilTheNextPress) {
    // A forced drag has no press to take a position from, so the pointer is put somewhere known
    // first.
    h.mouse_move({10, 10});
    source->force_drag(std::string("heart"));
    ASSERT_TRUE(drag->is_dragging());
    h.mouse_move({340, 40});
    EXPECT_TRUE(drag->is_dragging());
    h.mouse_press({340, 40});
    EXPECT_EQ(takes->received, "heart");
    // The press already dropped the data; its release must not end the drag a second time, so one
    // entry is expected.
    h.mouse_release({340, 40});
    EXPECT_EQ(ended, std::vector<bool>{true});
}

// Forces a drag from its own press, the first use of the drag in the tree.
class PressToDrag : public Control {
public:
    PressToDrag() : Control("PressToDrag") {}
    // Starts the drag while the press is still being handled. The button is then held, so the drag
    // ends at its release and not at the next press.
    void gui_input(InputEvent& event) override {
        if (event.type == InputEvent::Type::MouseButton && event.pressed) force_drag(std::string("spleen"));
    }
};

// Builds its own harness because the fixture's SetUp() already asks for the tree's DragDrop, and
// here the press has to be its first use.
TEST(ForcedDragOnAPress, DropsWhereTheHeldButtonIsReleased) {
    Harness h;
    h.root()->make_child<PressToDrag>()->set_rect({0, 0, 100, 100});
    auto* takes = h.root()->make_child<Target>(true);
    takes->set_rect({300, 0, 100, 100});
    h.mouse_press({50, 50});
    ASSERT_TRUE(DragDrop::of(h.tree()).is_dragging());
    h.mouse_move({340, 40});
    h.mouse_release({340, 40});
    EXPECT_EQ(takes->received, "spleen");
    EXPECT_FALSE(DragDrop::of(h.tree()).is_dragging());
}

TEST_F(DragDropTest, TooltipShowsAfterTheRestAndGoesWithThePointer) {
    auto* labelled = make<Control>("Tipped");
    labelled->set_rect({0, 300, 200, 50});
    labelled->set_tooltip_text("Drag organs into jars");
    auto* inner = labelled->make_child<Label>("Inner", "text");  // labels let the pointer through
    inner->set_size({50, 20});
    Tooltips& tips = UiOverlay::of(h.tree()).get_tooltips();
    // This point is on the inner label, which covers (0, 300) to (50, 320), yet the tooltip wanted
    // is its parent's.
    h.mouse_move({20, 310});
    h.advance(0.4);
    EXPECT_EQ(tips.get_shown(), nullptr);
    // Makes 0.55 seconds of rest in all, so the delay must lie between 0.4 and that.
    h.advance(0.15);
    ASSERT_NE(tips.get_shown(), nullptr);
    auto* text = tips.get_shown()->find_child_as<Label>("Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->get_text(), "Drag organs into jars");
    h.mouse_move({500, 600});
    h.frame();
    EXPECT_EQ(tips.get_shown(), nullptr);
}

}  // namespace
}  // namespace engine::testing
