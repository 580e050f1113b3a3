/*
 * Builds small scene trees in memory and checks what they mean for drawing: the order of items,
 * the composed transforms, and the inherited colour and z. No renderer runs; the expectations come
 * from collect_draw_order() and from getters on the nodes. Each test owns its SceneTree and adds
 * nodes with make_child(), whose returned pointers stay owned by the tree.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/draw_order.h"
#include "engine/scene2d/node2d.h"
#include "engine/ui/control.h"

using namespace engine;

namespace {
std::vector<std::string> names(const std::vector<DrawEntry>& entries) {
    std::vector<std::string> out;
    for (auto& e : entries) out.push_back(e.item->get_name());
    return out;
}
void expect_near(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}
}  // namespace

TEST(Canvas, DrawOrderIsLayerThenZThenTreeOrder) {
    SceneTree tree;
    auto* world = tree.root()->make_child<Node2D>("world");
    auto* high = world->make_child<Node2D>("high");
    high->set_z_index(5);
    world->make_child<Node2D>("low");
    // Layer 1 puts panel after high, although high has z 5: the layer is compared before z. In the
    // same way layer -1 brings background to the front of the list.
    auto* ui = tree.root()->make_child<CanvasLayer>("ui", 1);
    ui->make_child<Control>("panel");
    auto* under = tree.root()->make_child<CanvasLayer>("under", -1);
    under->make_child<Node2D>("background");
    auto* hidden = world->make_child<Node2D>("hidden");
    hidden->make_child<Node2D>("hidden_child");
    // Hiding the parent must drop hidden_child as well, so neither name is in the expected list.
    hidden->hide();
    EXPECT_EQ(names(collect_draw_order(tree)),
              (std::vector<std::string>{"background", "world", "low", "high", "panel"}));
}

TEST(Canvas, TransformsComposeAcrossControlsAndNodes) {
    SceneTree tree;
    // An insides panel (control) holding an organ (2D node) holding a label (control).
    auto* body = tree.root()->make_child<Node2D>("body");
    body->set_position({100, 100});
    body->set_scale({2, 2});
    auto* panel = body->make_child<Control>("panel");
    panel->set_position({10, 0});
    auto* organ = panel->make_child<Node2D>("organ");
    organ->set_position({5, 5});
    organ->set_rotation(float(PI / 2));
    auto* label = organ->make_child<Control>("label");
    // Worked from the inside out: (1, 0) turned a quarter is (0, 1), plus (5, 5) is (5, 6), plus
    // (10, 0) is (15, 6), and doubled plus 100 is (130, 112).
    label->set_position({1, 0});
    // body: x2 then +100; panel: +10; organ: +5 then a quarter turn; label: +1.
    expect_near(label->get_global_transform().origin, {100 + 2 * (10 + 5), 100 + 2 * (5 + 1)});
    expect_near(label->to_local(label->get_global_transform().origin), {0, 0});

    auto* layer = tree.root()->make_child<CanvasLayer>("ui", 2);
    layer->set_offset({0, 50});
    auto* hud = layer->make_child<Node2D>("hud");
    // The layer's offset is taken off to get the local position: 80 - 50 = 30.
    hud->set_global_position({30, 80});
    expect_near(hud->get_position(), {30, 30});
}

TEST(Canvas, ModulateAndZInherit) {
    SceneTree tree;
    auto* a = tree.root()->make_child<Node2D>("a");
    a->set_modulate({1, 0.5f, 1, 0.5f});
    a->set_self_modulate({0, 0, 0, 1});  // only a itself
    a->set_z_index(2);
    auto* b = a->make_child<Node2D>("b");
    b->set_z_index(1);
    auto* c = a->make_child<Node2D>("c");
    c->set_z_as_relative(false);
    c->set_z_index(-3);
    EXPECT_EQ(b->get_modulate_in_tree(), (Color{1, 0.5f, 1, 0.5f}));
    // Relative z adds up along the parents, 2 + 1 = 3, while c opts out and keeps its own -3. That
    // gives the order c, a, b.
    EXPECT_EQ(b->get_effective_z(), 3);
    EXPECT_EQ(c->get_effective_z(), -3);
    auto entries = collect_draw_order(tree);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].item, c);
    EXPECT_EQ(entries[2].item, b);
}
