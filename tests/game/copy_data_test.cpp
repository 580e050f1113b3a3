/*
 * Presses on an item lying in a body's open head and checks who runs the drag that follows. In a
 * plain level the engine's DragDrop holds the data and the icon sits in the UiOverlay; when the
 * level hands out a ComputerLink, the same press ends in its start_drag. The world must be started
 * before lay_item, because the catalogue is read from the running tree.
 */
#include "game/body/copy_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "body_world.h"
#include "engine/ui/drag_drop.h"
#include "engine/ui/input_router.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/ui_overlay.h"
#include "game/body/item.h"
#include "game/singletons/computer_link.h"
#include "game/singletons/data.h"

using namespace xenopsy;
using L = LimbParams::LIMBS;

namespace {

// Stands for the day's computer: notes the drag it is asked to start.
class TestComputer : public ComputerLink {
public:
    void add_analyzed_data(engine::Node*, const std::string&, const std::string&, const Damaged*) override {}
    void start_drag(std::any data, std::unique_ptr<engine::Control> preview) override {
        dragged = std::move(data);
        // The preview belongs to this call and is gone once it is over, so its size has to be
        // taken now.
        preview_size = preview->get_size();
    }
    std::any dragged;
    engine::Vec2 preview_size;
};

class LevelWithComputer : public TestLevel {
public:
    TestComputer computer;
    ComputerLink* get_computer_link() const override { return const_cast<TestComputer*>(&computer); }
};

}  // namespace

struct CopyDataDrag : BodyWorld {
    Item* item = nullptr;
    // Points at the catalogue's own entry, so the tests compare by identity: an equal copy in the
    // dragged data would fail.
    const ItemParams* record = nullptr;

    // A body with a data file in its open head.
    void lay_item() {
        BodyParams params;
        params.alien = AlienParams::RACES::CYTHERON;
        record = Data::of(tree()).ITEMS.at("courier_log").get();
        params.items_inside[L::HEAD_1] = Data::of(tree()).ITEMS.at("courier_log");
        Body* body = make_body(params);
        // The item is looked up only after the insides are shown and half a second has run. The
        // cast is unchecked, so the group's first node must be an Item.
        limb_of(*body, L::HEAD_1)->get_insides()->show_insides();
        harness->advance(0.5);
        item = static_cast<Item*>(tree().get_nodes_in_group("items").at(0));
    }
    engine::TextureRect* preview() {
        for (const auto& child : engine::UiOverlay::of(tree()).get_children())
            if (auto* icon = dynamic_cast<engine::TextureRect*>(child.get())) return icon;
        return nullptr;
    }
};

TEST_F(CopyDataDrag, AnUntakenDragFliesItsIconBackToTheItemAndNothingIsLost) {
    start_body_world();
    lay_item();
    engine::Node* slot = item->get_parent();
    const engine::Vec2 at = *item->get_area()->get_shape_center();
    harness->mouse_press(at);
    harness->frame();

    // The icon at 50 by 50, centred on the pointer and over the views, under the no-drop cursor.
    const auto& drag = engine::DragDrop::of(tree());
    ASSERT_TRUE(drag.is_dragging());
    // any_cast throws unless the drag holds exactly an Item::Resource, and std::get throws unless
    // that holds a record.
    EXPECT_EQ(std::get<const ItemParams*>(std::any_cast<Item::Resource>(drag.get_data())), record);
    engine::TextureRect* icon = preview();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->get_size(), engine::Vec2(CopyData::PREVIEW_SIZE, CopyData::PREVIEW_SIZE));
    // The position is the top left corner: for a press at (300, 120) the icon must sit at (275,
    // 95).
    EXPECT_EQ(icon->get_position() + icon->get_size() * 0.5f, at);
    EXPECT_EQ(icon->get_z_index(), CopyData::PREVIEW_ORDER);
    EXPECT_EQ(engine::InputRouter::of(tree()).get_cursor(), CopyData::NO_DROP_CURSOR);

    // Let go over nothing: the icon flies back to the item and fades; the item stays put.
    const engine::Vec2 away{200, 200};
    harness->mouse_move(away);
    harness->mouse_release(away);
    harness->frame();
    EXPECT_FALSE(drag.is_dragging());
    auto* copy = item->find_child_as<CopyData>(CopyData::NODE_NAME, false);
    ASSERT_NE(copy, nullptr);
    auto* flying = copy->find_child_as<engine::TextureRect>("Icon", false);
    ASSERT_NE(flying, nullptr);
    // Early in the flight the icon must still be nearer the release point than the item, which
    // shows that it starts from the pointer.
    EXPECT_LT((flying->get_position() - away).length(), (flying->get_position() - at).length());
    // Half the time leaves the icon partly faded; the full RETURN_SECONDS added after it runs past
    // the end of the flight, when the copy must be gone.
    harness->advance(CopyData::RETURN_SECONDS / 2);
    EXPECT_LT(flying->get_modulate().a, 1.0f);
    harness->advance(CopyData::RETURN_SECONDS);
    EXPECT_EQ(item->find_child(CopyData::NODE_NAME, false), nullptr);
    EXPECT_EQ(item->get_parent(), slot);
    EXPECT_TRUE(item->is_in_group("items"));
}

TEST_F(CopyDataDrag, TheComputerRunsTheDragOnceItIsThere) {
    start_body_world<LevelWithComputer>();
    lay_item();
    harness->mouse_press(*item->get_area()->get_shape_center());
    harness->frame();
    const TestComputer& computer = static_cast<LevelWithComputer*>(level)->computer;
    ASSERT_TRUE(computer.dragged.has_value());
    EXPECT_EQ(std::get<const ItemParams*>(std::any_cast<Item::Resource>(computer.dragged)), record);
    EXPECT_EQ(computer.preview_size, engine::Vec2(CopyData::PREVIEW_SIZE, CopyData::PREVIEW_SIZE));
}
