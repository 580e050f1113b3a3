// The lever's rules beyond the day's flow: when a toe tag is needed, the computer
// taking the keyboard, a press while the lever is still down, and the feedback when
// the last answer comes in.

#include "engine/physics/area2d.h"
#include "engine/scene2d/sprite2d.h"
#include "tests/game/workday_world.h"

using namespace xenopsy;

namespace {

struct LeverTest : WorkdayWorld {
    int pulls = 0;
    void SetUp() override {
        WorkdayWorld::SetUp();
        start(0);
        global().lever_pressed.connect([this] { ++pulls; });
        // The first body is on the table.
        global().lever_pressed.emit();
        frames(120);
        pulls = 0;
    }
    Lever& lever() { return level().get_lever(); }
    void hold_space(int n) {
        harness->key_press(engine::Key::Space);
        frames(n);
        harness->key_release(engine::Key::Space);
        frames(1);
    }
};

TEST_F(LeverTest, FromTheDisposalDayATagIsNeededExceptOnTheLastTwoDays) {
    give_answers();
    const int util = manager().util_memo_day;
    const std::pair<int, bool> cases[] = {{util - 1, true}, {util, false}, {23, false}, {24, true}, {25, true}};
    for (auto [day, ready] : cases) {
        manager().CURRENT_DAY = day;
        EXPECT_EQ(lever().is_ready(), ready) << "day " << day;
    }
    manager().CURRENT_DAY = util;
    auto* tag = level().make_child<engine::Node>("Tag");
    tag->add_to_group("tags");
    EXPECT_TRUE(lever().is_ready());
}

TEST_F(LeverTest, WhileTheComputerIsOpenSpaceNeitherStartsNorEndsAHold) {
    give_answers();
    level().is_computer = true;
    hold_space(Lever::HOLD_FRAMES + 5);
    EXPECT_EQ(pulls, 0);
    EXPECT_FALSE(lever().selected);
    // A hold begun before the computer opened is not ended by Space either.
    level().is_computer = false;
    harness->key_press(engine::Key::Space);
    frames(5);
    level().is_computer = true;
    harness->key_release(engine::Key::Space);
    EXPECT_TRUE(lever().selected);
}

TEST_F(LeverTest, APressWhileTheLeverIsStillDownDoesNothing) {
    hold_space(Lever::HOLD_FRAMES);  // refused: no cause yet
    harness->key_press(engine::Key::Space);
    frames(Lever::HOLD_FRAMES);
    ASSERT_TRUE(lever().is_down);
    give_answers();
    // Still the same press: the lever stays down and nothing pulls.
    harness->key_press(engine::Key::Space, true);
    frames(Lever::HOLD_FRAMES);
    EXPECT_EQ(pulls, 0);
    harness->key_release(engine::Key::Space);
    EXPECT_FALSE(lever().is_down);
    hold_space(Lever::HOLD_FRAMES);
    EXPECT_EQ(pulls, 1);
}

TEST_F(LeverTest, AMouseReleaseAwayFromTheHandleDoesNotEndTheHold) {
    give_answers();
    const engine::Vec2 handle = *lever().get_handle().get_shape_center();
    harness->mouse_press(handle);
    frames(5);
    harness->mouse_release({960, 540});
    EXPECT_TRUE(lever().selected);
    frames(Lever::HOLD_FRAMES);
    EXPECT_EQ(pulls, 1);
    EXPECT_TRUE(lever().is_down) << "up again only by a release over the handle";
    harness->mouse_press(handle);
    harness->mouse_release(handle);
    EXPECT_FALSE(lever().is_down);
}

TEST_F(LeverTest, TheLastAnswerInPlaysTheBeamAndTintsTheGreenLamp) {
    give_answers();
    global().cause_selected.emit(answers()->cause.get());
    EXPECT_EQ(lever().get_green_lamp().get_self_modulate(), engine::Color::hex(Lever::READY_FEEDBACK));
    frames(1);
    EXPECT_TRUE(playing(Lever::READY_SOUND.value()));
}

}  // namespace
