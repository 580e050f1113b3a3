#include "engine/ui/input_router.h"
#include "game/singletons/scanning_tool.h"
#include "game_world.h"

using namespace xenopsy;

namespace {

// A bench tool reduced to its arming.
class FakeTool : public engine::Node, public ScanningTool {
public:
    explicit FakeTool(bool armed) : engine::Node("Tool") {
        scanning_mode = armed;
        add_to_group("tools");
    }
    // Counts the calls, because the flag alone would not show a tool disarmed twice or one
    // disarmed while idle.
    int disarmed = 0;
    void deactivate_scanning_mode() override {
        ++disarmed;
        scanning_mode = false;
    }
};

// A slot marker, occupied when it holds something.
engine::Node* add_slot(engine::Node& container, bool occupied) {
    auto* slot = container.make_child<engine::Node>("Slot");
    if (occupied) slot->make_child<engine::Node>("Organ");
    return slot;
}

}  // namespace

TEST_F(GameWorld, RightClickDisarmsEveryArmedToolAndNothingElse) {
    start();
    auto* idle = tree().root()->make_child<FakeTool>(false);
    harness->right_click({100, 100});
    EXPECT_EQ(idle->disarmed, 0);

    auto* first = tree().root()->make_child<FakeTool>(true);
    auto* second = tree().root()->make_child<FakeTool>(true);
    harness->click({100, 100});  // a left click leaves them armed
    EXPECT_TRUE(first->scanning_mode && second->scanning_mode);
    harness->right_click({100, 100});
    EXPECT_EQ(first->disarmed, 1);
    EXPECT_EQ(second->disarmed, 1);
    EXPECT_EQ(idle->disarmed, 0);
}

TEST_F(GameWorld, RandomSpotFindsOnlyFreeSlots) {
    start();
    auto* container = tree().root()->make_child<engine::Node>("Container");
    EXPECT_EQ(global().random_spot(container), nullptr) << "no slots";
    for (int i = 0; i < 4; ++i) add_slot(*container, true);
    // The container now has slots, but each holds a child, so the answer is null just as for an
    // empty container.
    EXPECT_EQ(global().random_spot(container), nullptr) << "every slot occupied";

    engine::Node* free_a = add_slot(*container, false);
    engine::Node* free_b = add_slot(*container, false);
    int picked_a = 0, picked_b = 0;
    // If both free slots are equally likely, 200 draws miss one of them with a chance of 2 in
    // 2^200, so the two checks after the loop do not fail by luck.
    for (int i = 0; i < 200; ++i) {
        engine::Node* spot = global().random_spot(container);
        ASSERT_TRUE(spot == free_a || spot == free_b);
        (spot == free_a ? picked_a : picked_b)++;
    }
    // Either free slot may come up.
    EXPECT_GT(picked_a, 0);
    EXPECT_GT(picked_b, 0);
}

TEST(GlobalHelpers, MutualValues) {
    using V = std::vector<int>;
    EXPECT_TRUE(Global::has_mutual_values(V{1, 2}, V{3, 2}));
    EXPECT_FALSE(Global::has_mutual_values(V{1, 2}, V{3, 4}));
    // An empty list shares nothing with another, whichever side it is on.
    EXPECT_FALSE(Global::has_mutual_values(V{}, V{1}));
    EXPECT_FALSE(Global::has_mutual_values(V{1}, V{}));
}

TEST_F(GameWorld, CursorAndScreenCentre) {
    start();
    global().hover_mouse(true);
    EXPECT_EQ(harness->router().get_cursor(), "hover.png");
    global().hover_mouse(false);
    EXPECT_EQ(harness->router().get_cursor(), "mouse.png");
    // Half of a screen 1920 wide and 1080 high.
    EXPECT_EQ(global().get_screen_hor_center(), 960);
    EXPECT_EQ(global().get_screen_ver_center(), 540);
}
