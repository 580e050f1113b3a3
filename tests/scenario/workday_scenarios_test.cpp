// Day 0 played through the lever by Space and by the mouse, as a player would: the
// first pull brings the first table with the light, a short hold does nothing, a pull
// without the answers is refused, and with them each pull sends the table on and
// brings the next until the day ends. The answers are set through the answers record
// until the display and the case cards exist.

#include <string>

#include "engine/physics/area2d.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/testing/scenario.h"
#include "engine/time/timer.h"
#include "game/effects/flickering_light.h"
#include "game/end_day/day_end.h"
#include "tests/game/workday_world.h"

using namespace xenopsy;

namespace {

struct WorkdayScenario : WorkdayWorld {
    int pulls_heard = 0;

    void SetUp() override {
        WorkdayWorld::SetUp();
        start(0);
        global().lever_pressed.connect([this] { ++pulls_heard; });
    }
    void play(const std::string& steps) {
        std::string error;
        const auto scenario = engine::parse_scenario("{\"steps\": [" + steps + "]}", "day_0", error);
        ASSERT_TRUE(scenario) << error;
        const engine::ScenarioResult result = engine::run_scenario(*scenario, *harness);
        ASSERT_TRUE(result.passed()) << result.failure;
    }
};

TEST_F(WorkdayScenario, SpaceHeldTwentyFramesBringsTheFirstTableWithTheLightAndNineteenDoNothing) {
    play(R"({"hold_key": "Space", "frames": 19}, {"advance": 1.5})");
    EXPECT_EQ(pulls_heard, 0);
    EXPECT_EQ(manager().CURRENT_LEVEL, -1);
    EXPECT_TRUE(level().find_child("TableOld"));
    EXPECT_EQ(level().get_lever().get_progress(), 0) << "the hold drops back";

    play(R"({"hold_key": "Space", "frames": 20}, {"advance": 1.5})");
    EXPECT_EQ(pulls_heard, 1);
    EXPECT_EQ(manager().CURRENT_LEVEL, 0);
    EXPECT_FALSE(level().find_child("TableOld"));
    EXPECT_EQ(level().table->get_position(), level().get_layout().table_middle);
    EXPECT_TRUE(level().top_light->is_on);
    EXPECT_NEAR(level().top_light->get_modulate().a, LevelScreen::LIT_ALPHA, 1e-3);
}

TEST_F(WorkdayScenario, WithoutACauseThePullIsRefusedWithItsSoundAndRedFlashes) {
    play(
        R"({"hold_key": "Space", "frames": 20}, {"advance": 1.5}, {"hold_key": "Space", "frames": 19}, {"advance": 0.1})");
    engine::Sprite2D& red = level().get_lever().get_red_lamp();
    EXPECT_TRUE(red.is_visible_in_tree());
    EXPECT_EQ(red.get_self_modulate(), engine::Color::hex(Lever::NOT_READY_LIGHT));
    harness->key_press(engine::Key::Space);
    frames(Lever::HOLD_FRAMES);
    EXPECT_EQ(red.get_self_modulate(), engine::Color::hex(Lever::REFUSAL_FLASH));
    harness->frame();
    EXPECT_TRUE(playing(Lever::REFUSAL_SOUND.value()));
    // Flash, lit, flash, lit, a quarter second each.
    std::vector<engine::Color> tints;
    for (int i = 0; i < 60; ++i) {
        const engine::Color tint = red.get_self_modulate();
        if (tints.empty() || !(tints.back() == tint)) tints.push_back(tint);
        harness->frame();
    }
    harness->key_release(engine::Key::Space);
    const engine::Color flash = engine::Color::hex(Lever::REFUSAL_FLASH),
                        lit = engine::Color::hex(Lever::NOT_READY_LIGHT);
    EXPECT_EQ(tints, (std::vector{flash, lit, flash, lit}));
    frames(60);
    EXPECT_EQ(pulls_heard, 1);
    EXPECT_EQ(manager().CURRENT_LEVEL, 0);
}

TEST_F(WorkdayScenario, WithBothAnswersEachPullSendsTheTableOnUntilTheDayEnds) {
    play(R"({"hold_key": "Space", "frames": 20}, {"advance": 1.5})");
    const int bodies = int(level().current_day->levels.size());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    for (int body = 0; body < bodies; ++body) {
        engine::Node2D* leaving = level().table.get();
        give_answers();
        // By the mouse this time: held on the handle, released there.
        const engine::Vec2 handle = *level().get_lever().get_handle().get_shape_center();
        const std::string at = "[" + std::to_string(handle.x) + ", " + std::to_string(handle.y) + "]";
        play(R"({"hold": )" + at + R"(, "frames": 20}, {"advance": 0.3})");
        EXPECT_EQ(pulls_heard, body + 2);
        if (body + 1 < bodies) {
            EXPECT_GT(leaving->get_position().x, level().get_layout().table_middle.x)
                << "the table leaves to the right";
            play(R"({"advance": 1.5})");
            EXPECT_EQ(level().table->get_position(), level().get_layout().table_middle) << "the next one is in";
            EXPECT_EQ(manager().CURRENT_LEVEL, body + 1);
        }
    }
    play(R"({"advance": 1})");
    EXPECT_FALSE(level().top_light->is_on);
    play(R"({"advance": 2})");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("END OF THE DAY!\n"), std::string::npos);
    testing::internal::GetCapturedStderr();
    // The day end follows, and the level screen is gone.
    EXPECT_NE(dynamic_cast<xenopsy::DayEnd*>(manager().get_current_scene()), nullptr);
}

}  // namespace
