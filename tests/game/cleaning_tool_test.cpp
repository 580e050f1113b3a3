/*
 * Drives the real cleaning wand against stains on a body in a small test world, with simulated
 * keys, mouse and time. The test level passes a mark's start and stop calls on to the wand and
 * keeps the open-view flag in the scalpel, so marks, wand and scalpel meet through the level as
 * they would in play. The fixture builds that world, then each test arms the wand, presses on a
 * mark and advances the clock. Results are read from the marks themselves, the level's is_cleaned
 * flag, the sounds playing and the wand's lights and ray.
 */
#include "game/tools/cleaning_tool.h"

#include <gtest/gtest.h>

#include "body_world.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/scene2d/sprite2d.h"
#include "game/body/damage_mark.h"
#include "game/tools/autopsy_tool.h"

using namespace xenopsy;
using L = LimbParams::LIMBS;

namespace {

// The stand-in level with the real wand and scalpel behind the calls the body makes.
class CleaningTestLevel : public TestLevel {
public:
    // Both pointers are plain observers of tools that are handed over to the level as children.
    // They must be set before a mark is pressed or the view flag is read, since the overrides
    // below use them unchecked.
    CleaningTool* wand = nullptr;
    AutopsyTool* scalpel = nullptr;

    void cleanning_start(DamageMark& mark) override { wand->cleanning_start(mark); }
    void cleaning_stop(DamageMark& mark) override { wand->cleaning_stop(mark); }
    bool is_insides_opened() const override { return scalpel->insides_opened; }
    void set_insides_opened(bool value) override { scalpel->insides_opened = value; }
};

// A Cytheron with a stain on the head and one on the torso, and a stab in an arm.
struct CleaningTool_ : BodyWorld {
    // The extra 0.05 s carries the clock past the end of the tool's move, so a check does not land
    // exactly on the boundary.
    static constexpr double ARMED = BenchTool::MOVE_SECONDS + 0.05;
    // Long enough for a cleaning started just now to run out and for the mark to finish shrinking.
    static constexpr double CLEANED = CleaningTool::CLEAN_SECONDS + CleaningTool::SHRINK_SECONDS + 0.05;
    // A spot away from the marks, for letting the button go without stopping a cleaning.
    static constexpr engine::Vec2 ELSEWHERE{960, 80};

    CleaningTestLevel* tools = nullptr;
    CleaningTool* wand = nullptr;
    Body* body = nullptr;

    void SetUp() override {
        BodyWorld::SetUp();
        // A hiss longer than any cleaning, so a playing one tells a cleaning going on.
        write("audio/sounds/tool_clean_3.json", R"({"wave": "sine", "attack": 0, "sustain": 3.0, "decay": 0})");
        start_body_world<CleaningTestLevel>();
        tools = static_cast<CleaningTestLevel*>(level);
        auto* resources = tree().find_service<engine::Resources>();
        // One assignment sets both the fixture's pointer and the level's, so the level forwards to
        // the same wand the tests look at.
        wand = tools->wand = place(std::make_unique<CleaningTool>(resources), {155, 941});
        tools->scalpel = place(std::make_unique<AutopsyTool>(resources), {605, 941});
        new_body();
    }
    template <typename Tool>
    Tool* place(std::unique_ptr<Tool> tool, engine::Vec2 home) {
        tool->set_position(home);
        // The tool enters the tree already standing at its home position. Ownership passes to the
        // level, and the returned pointer is for use while the level lives.
        return tools->add_child(std::move(tool));
    }
    void new_body() {
        // queue_free only marks the old body for removal, and the frames run at the end of this
        // method let it go. Tests call this again to start over with fresh stains.
        if (body) body->queue_free();
        BodyParams params;
        params.alien = AlienParams::RACES::CYTHERON;
        params.dirt = {L::HEAD_1, L::TORSO_1};
        params.damaged_limbs.push_back(limb_harm(L::ARM_1, DamageTypes::TYPES::METAL_STABBED));
        body = make_body(std::move(params));
        // The flag belongs to the level and outlives a body, so it would otherwise carry a cleaned
        // result into the next case.
        tools->is_cleaned = false;
        frames(2);
    }
    void arm() {
        harness->key_press(engine::Key::Num3);
        harness->advance(ARMED);
    }
    engine::Node* dirt_on(L limb) {
        auto marks = marks_on(*limb_of(*body, limb), "cleanable");
        return marks.empty() ? nullptr : marks.front();
    }
    static engine::Vec2 at(engine::Node* mark) { return static_cast<engine::Node2D*>(mark)->get_global_position(); }
    // Counts the sound players now playing the cleaning sound. Each running cleaning has its own
    // player, so two marks at once give 2.
    size_t hisses() {
        size_t playing = 0;
        for (const auto& child : SoundManager::of(tree()).get_children())
            if (auto* player = dynamic_cast<engine::AudioStreamPlayer*>(child.get()))
                if (player->is_playing() && player->get_stream_path() == CleaningTool::CLEAN_SOUND.value()) ++playing;
        return playing;
    }
    std::vector<engine::Color> lights() const {
        return {wand->get_light(0)->get_modulate(), wand->get_light(1)->get_modulate(),
                wand->get_light(2)->get_modulate()};
    }
};

}  // namespace

TEST_F(CleaningTool_, AHeldSecondScrubsTheMarkAwayAndOnlyAnEarlyReleaseOverItKeepsIt) {
    struct Case {
        const char* what;
        double held;
        bool release_over;
        bool cleaned;
    };
    // Case by case: 1.1 s outlasts the cleaning, so the release comes too late to matter; 0.5 s
    // let go over the mark stops it; 0.5 s let go elsewhere leaves it running, and the later wait
    // sees it finish.
    for (const Case& c : {Case{"held a second", 1.1, true, true}, Case{"let go over it early", 0.5, true, false},
                          Case{"let go elsewhere early", 0.5, false, true}}) {
        SCOPED_TRACE(c.what);
        new_body();
        // The wand stays armed from one case to the next, so the key is needed just once.
        if (!wand->scanning_mode) arm();
        engine::Node* dirt = dirt_on(L::HEAD_1);
        ASSERT_NE(dirt, nullptr);
        // The raw pointer must not be used once the mark is freed; the reference reads as null
        // from then on.
        const auto mark = dirt->ref();
        testing::internal::CaptureStdout();
        harness->mouse_press(at(dirt));
        harness->advance(c.held);
        harness->mouse_release(c.release_over ? at(dirt) : ELSEWHERE);
        harness->advance(CLEANED);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(mark.get() == nullptr, c.cleaned);
        EXPECT_EQ(dirt_on(L::HEAD_1) == nullptr, c.cleaned);
        EXPECT_EQ(tools->is_cleaned, c.cleaned);
        // Printed in all three cases, whether the cleaning ran out or was broken off.
        EXPECT_NE(out.find("STOP CLEANING"), std::string::npos);
        EXPECT_EQ(hisses(), 0u);
        EXPECT_NE(dirt_on(L::TORSO_1), nullptr) << "the other stain stays";
        EXPECT_TRUE(wand->scanning_mode) << "the wand stays armed";
    }
}

TEST_F(CleaningTool_, TwoMarksCleanAtOnceAndStoppingOneLeavesTheOtherAndItsSound) {
    arm();
    engine::Node* head = dirt_on(L::HEAD_1);
    engine::Node* torso = dirt_on(L::TORSO_1);
    const auto head_ref = head->ref();
    const auto torso_ref = torso->ref();
    harness->mouse_press(at(head));
    // Letting go away from the mark frees the pointer for the second press while the head's
    // cleaning runs on.
    harness->mouse_release(ELSEWHERE);
    harness->advance(0.3);
    harness->mouse_press(at(torso));
    harness->advance(0.1);
    EXPECT_EQ(hisses(), 2u);
    // Let go over the torso early: its cleaning stops, the head's goes on.
    harness->mouse_release(at(torso));
    harness->advance(0.05);
    EXPECT_EQ(hisses(), 1u);
    harness->advance(CLEANED);
    EXPECT_EQ(head_ref.get(), nullptr);
    EXPECT_NE(torso_ref.get(), nullptr);
    EXPECT_TRUE(tools->is_cleaned);
    EXPECT_EQ(hisses(), 0u);

    // Both at once, both let go elsewhere: both go.
    new_body();
    const auto first = dirt_on(L::HEAD_1)->ref();
    const auto second = dirt_on(L::TORSO_1)->ref();
    // The second press comes 0.2 s after the first, so the two cleanings overlap.
    for (const auto& dirt : {first, second}) {
        harness->mouse_press(at(dirt.get()));
        harness->mouse_release(ELSEWHERE);
        harness->advance(0.2);
    }
    harness->advance(CLEANED);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(second.get(), nullptr);
    EXPECT_TRUE(body->get_tree()->get_nodes_in_group("cleanable").empty());
}

TEST_F(CleaningTool_, TheLightsFollowTheTimeLeftOnTheNewestCleaning) {
    const engine::Color I = CleaningTool::IDLE_LIGHT, S = CleaningTool::STARTED_LIGHT, E = CleaningTool::ENDING_LIGHT,
                        D = CleaningTool::DONE_LIGHT;
    arm();
    EXPECT_EQ(lights(), (std::vector{I, I, I}));
    EXPECT_FALSE(wand->get_ray()->is_visible());
    harness->mouse_press(at(dirt_on(L::HEAD_1)));
    // With a one-second cleaning, 0.8 s is left at the first step, 0.5 s at the second and 0.2 s
    // at the third, which puts one step on each side of the two thresholds and one between them.
    const struct {
        double until;  // seconds since the press
        std::vector<engine::Color> shown;
        bool ray;
    } steps[] = {
        {0.2, {S, I, I}, true},   // more than 0.66 s left
        {0.5, {S, I, I}, true},   // between the thresholds nothing changes
        {0.8, {S, E, I}, true},   // under 0.33 s left
        {1.1, {S, E, D}, false},  // run out: the mark is shrinking
        {1.4, {I, I, I}, false},  // gone: no timer
    };
    double now = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.until);
        // Steps give times since the press, while advance takes a length, so the second step moves
        // the clock by 0.5 - 0.2 = 0.3 s.
        harness->advance(step.until - now);
        now = step.until;
        EXPECT_EQ(lights(), step.shown);
        EXPECT_EQ(wand->get_ray()->is_visible(), step.ray);
    }
    harness->mouse_release(ELSEWHERE);
}

TEST_F(CleaningTool_, DamageMarksAndMarksUnderAnOpenViewIgnoreTheWandAndArmingItClosesTheView) {
    arm();
    auto damages = marks_on(*limb_of(*body, L::ARM_1), "damages");
    ASSERT_EQ(damages.size(), 1u);
    const auto stab = damages.front()->ref();
    // The stab is in the "damages" group, not "cleanable". A full cleaning time is waited out so
    // that a cleaning wrongly begun would show.
    harness->mouse_press(at(stab.get()));
    harness->mouse_release(ELSEWHERE);
    harness->advance(CLEANED);
    EXPECT_NE(stab.get(), nullptr);
    EXPECT_FALSE(tools->is_cleaned);

    // With a view open the stain ignores the wand; arming the wand again closes it.
    new_body();
    Insides* view = limb_of(*body, L::HEAD_1)->get_insides();
    view->show_insides();
    // Set by hand because the view was opened without the scalpel. The level answers
    // is_insides_opened from this flag.
    tools->scalpel->insides_opened = true;
    const auto stain = dirt_on(L::HEAD_1)->ref();
    harness->mouse_press(at(stain.get()));
    harness->mouse_release(ELSEWHERE);
    harness->advance(CLEANED);
    EXPECT_NE(stain.get(), nullptr);
    EXPECT_FALSE(tools->is_cleaned);
    // The wand is already armed, so it is first put away and given time to get back; arming it
    // afresh is what closes the view.
    harness->right_click(ELSEWHERE);
    harness->advance(ARMED);
    arm();
    EXPECT_FALSE(view->is_opened);
    EXPECT_FALSE(tools->scalpel->insides_opened);
}

TEST_F(CleaningTool_, AStainStillCleaningWhenTheBodyLeavesStaysAndTheNextBodyIsNotCleaned) {
    arm();
    const auto stain = dirt_on(L::HEAD_1)->ref();
    harness->mouse_press(at(stain.get()));
    harness->mouse_release(ELSEWHERE);
    harness->advance(0.5);
    // The body leaves halfway through the cleaning. The wait that follows is long enough for a
    // cleaning that had survived to remove the stain and set is_cleaned.
    global().level_finished.emit();
    harness->advance(CLEANED);
    EXPECT_NE(stain.get(), nullptr);
    EXPECT_FALSE(tools->is_cleaned);
    EXPECT_EQ(hisses(), 0u);
    EXPECT_EQ(wand->timer.get(), nullptr);
}
