// Two boards of the engine showcase: every easing curve side by side, and areas
// that light up when the pointer enters them or a moving area overlaps them.
#include "app/demos/engine_demo_boards.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/scene_tree.h"
#include "engine/input/input_event.h"
#include "engine/physics/area2d.h"
#include "engine/render/canvas.h"
#include "engine/render/materials/make_material.h"
#include "engine/render/resources.h"
#include "engine/scene2d/particles2d.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/time/easing.h"
#include "engine/time/time_service.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"
#include "engine/ui/label.h"

namespace app {

using namespace engine;

namespace {

// The colours carry meaning on two boards: at rest, under the pointer and overlapped for the
// areas; in, out and in-out for the easing dots.
const Color TEAL = Color::hex("48c6c9");
const Color GOLD = Color::hex("c9bc53");
const Color PINK = Color::hex("ff91b8");

// A filled outline in local coordinates.
class ShapeView : public Node2D {
public:
    std::vector<Vec2> outline;
    Color fill = TEAL.with_alpha(0.25f);
    Color line = TEAL;
    void draw(Canvas& canvas) override {
        // Fewer than three points enclose nothing, which also covers a view whose outline has not
        // been filled in yet.
        if (outline.size() < 3) return;
        canvas.draw_polygon(outline, fill);
        canvas.draw_polyline(outline, line, 2, true);
    }
};

// The points stop one step short of a full turn so that the first is not repeated: 40 steps lie 9
// degrees apart and the last is at 351.
std::vector<Vec2> circle_points(float radius, int steps = 40) {
    std::vector<Vec2> points;
    for (int i = 0; i < steps; ++i) {
        double a = 2 * PI * i / steps;
        points.push_back({float(std::cos(a) * radius), float(std::sin(a) * radius)});
    }
    return points;
}

// An area drawn as its own outline, lit by the pointer (gold) and by overlaps (pink).
class LitArea : public Area2D {
public:
    // The shape that is tested and the outline that is drawn are separate arguments, and nothing
    // here compares them, so the caller must pass a matching pair. The view is a child, so it
    // moves, turns and scales with the area.
    LitArea(Shape2D shape, std::vector<Vec2> outline) {
        add_shape(std::move(shape));
        view_ = make_child<ShapeView>();
        view_->outline = std::move(outline);
    }
    // The state is read afresh each frame, so no enter or leave events need tracking. The pointer
    // wins over an overlap when both hold.
    void process(double) override {
        bool overlapped = has_overlapping_areas();
        Color c = is_mouse_over() ? GOLD : overlapped ? PINK : TEAL;
        view_->line = c;
        view_->fill = c.with_alpha(is_mouse_over() || overlapped ? 0.45f : 0.15f);
    }

private:
    ShapeView* view_;
};

// An area that sweeps to and fro on its own until the player grabs it with the mouse;
// then it follows the pointer until the button is let go.
class DraggedArea : public LitArea {
public:
    DraggedArea(Shape2D shape, std::vector<Vec2> outline, Vec2 from, Vec2 to)
        : LitArea(std::move(shape), std::move(outline)), from_(from), to_(to) {
        // Only the press is taken from the area's own signal, as it has to land on the area;
        // motion and release are handled in input().
        input_event.connect(this, [this](InputEvent& event) {
            if (event.is_action_pressed("left_click")) grab(event.position);
        });
    }
    void ready() override {
        set_position(from_);
        sweep_ = create_tween(this);
        // Zero loops means repeating without end. The two legs take 8 seconds and finish where
        // they began, so the repeat shows no jump.
        sweep_->set_loops(0);
        sweep_->tween_property(this, "position", to_, 4.0).set_trans(Trans::Sine).set_ease(Ease::InOut);
        sweep_->tween_property(this, "position", from_, 4.0).set_trans(Trans::Sine).set_ease(Ease::InOut);
    }
    // Every event passes here first: the drag goes on wherever the pointer is.
    void input(InputEvent& event) override {
        if (!dragging_ || !event.is_mouse()) return;
        if (event.type == InputEvent::Type::MouseMotion) set_global_position(event.position - grip_);
        if (event.is_action_released("left_click")) dragging_ = false;
    }

private:
    // The grip is the offset from the area's origin to the pointer, kept so that the area does not
    // jump to centre itself under it. An area at (80, 100) pressed at (90, 95) has grip (10, -5);
    // with the pointer at (200, 95) it moves to (190, 100).
    void grab(Vec2 at) {
        dragging_ = true;
        grip_ = at - get_global_position();
        // A running sweep would keep writing the position against the drag. It is not started
        // again, so the area stays where it is dropped.
        if (sweep_) sweep_->kill();
    }

    Vec2 from_, to_, grip_;
    bool dragging_ = false;
    std::shared_ptr<Tween> sweep_;
};

// A small marker on a rail: the dot an easing curve moves.
class Dot : public Node2D {
public:
    Color color = TEAL;
    void draw(Canvas& canvas) override { canvas.draw_circle({}, 7, color); }
};

class Rail : public Node2D {
public:
    float length = 0;
    void draw(Canvas& canvas) override { canvas.draw_line({0, 0}, {length, 0}, TEAL.with_alpha(0.3f), 2); }
};

// A small caption placed on a 2D board.
void caption(Node* parent, const std::string& text, Vec2 at, Color color = TEAL, int size = 18, float width = 260) {
    auto* label = parent->make_child<Label>("Caption", text);
    label->set_font_size(size);
    label->set_font_color(color);
    label->set_position(at);
    label->set_size({width, float(size) + 8});
}

}  // namespace

void add_easing_board(Node* parent, Rect2 area) {
    auto* board = parent->make_child<Node2D>("Easing");
    board->set_position(area.position);
    // The curves and their names are matched by index, as are the eases with their names and
    // colours, so reordering one array means reordering its partners.
    const Trans curves[] = {Trans::Linear, Trans::Quad, Trans::Cubic,   Trans::Circ,  Trans::Sine,
                            Trans::Expo,   Trans::Back, Trans::Elastic, Trans::Bounce};
    const Ease eases[] = {Ease::In, Ease::Out, Ease::InOut};
    const Color ease_colors[] = {TEAL, GOLD, PINK};
    // Three columns (in, out, in-out), one row per curve.
    float column = area.size.x / 3, row = area.size.y / 9;
    // Each rail starts 30 into its column and ends 30 before the next. That margin matters for the
    // back and elastic curves, which overshoot their ends.
    float rail = column - 60;
    const char* curve_names[] = {"linear", "quad", "cubic", "circ", "sine", "expo", "back", "elastic", "bounce"};
    const char* ease_names[] = {"in", "out", "in-out"};
    for (int e = 0; e < 3; ++e) caption(board, ease_names[e], {e * column + 30, -34}, ease_colors[e], 22);
    for (int c = 0; c < 9; ++c) caption(board, curve_names[c], {30, c * row + row / 2 - 34}, TEAL.with_alpha(0.7f), 16);
    for (int c = 0; c < 9; ++c)
        for (int e = 0; e < 3; ++e) {
            Vec2 start{e * column + 30, c * row + row / 2};
            auto* r = board->make_child<Rail>();
            r->set_position(start);
            r->length = rail;
            auto* dot = board->make_child<Dot>();
            dot->color = ease_colors[e];
            dot->set_position(start);
            // Each dot travels for 2.5 s, rests for 0.5 s and returns in a step of no length. All
            // 27 share this 3 s cycle, so the curves can be compared side by side at the same
            // moment.
            auto tween = create_tween(dot);
            tween->set_loops(0);
            tween->tween_property(dot, "position", start + Vec2{rail, 0}, 2.5).set_trans(curves[c]).set_ease(eases[e]);
            tween->tween_interval(0.5);
            tween->tween_property(dot, "position", start, 0.0);
        }
}

void add_area_board(Node* parent, Rect2 area) {
    auto* board = parent->make_child<Node2D>("Areas");
    board->set_position(area.position);
    // Places are relative to the board, which already sits at the area's corner. In an area of
    // 1060 by 320 the middle is (530, 160), so the three still shapes centre on x 230, 530 and
    // 830.
    Vec2 mid = area.size * 0.5f;
    caption(board, "areas: gold under the pointer, pink when overlapped; drag the small one", {20, 0}, TEAL, 18, 800);

    auto* box = board->make_child<LitArea>(Shape2D::rectangle(Vec2{160, 110}),
                                           std::vector<Vec2>{{-80, -55}, {80, -55}, {80, 55}, {-80, 55}});
    box->set_position({mid.x - 300, mid.y});
    box->set_rotation_degrees(15);
    auto* round = board->make_child<LitArea>(Shape2D::circle(70), circle_points(70));
    round->set_position({mid.x, mid.y - 40});
    // A concave outline: an arm across the top and a leg down the right. The notch at the lower
    // left lies outside the shape, so a pointer there should not light it.
    std::vector<Vec2> hook{{-70, -70}, {70, -70}, {70, 70}, {20, 70}, {20, -20}, {-70, -20}};
    auto* bent = board->make_child<LitArea>(Shape2D::polygon(hook), hook);
    bent->set_position({mid.x + 300, mid.y});
    bent->set_scale({1.2f, 0.9f});

    // The moving area sweeps across the others on its own, so a still screenshot shows overlaps.
    board->make_child<DraggedArea>(Shape2D::circle(36), circle_points(36), Vec2{80, mid.y + 40},
                                   Vec2{area.size.x - 80, mid.y + 40});
}

void add_material_board(Node* parent, Rect2 area) {
    auto* board = parent->make_child<Node2D>("Materials");
    board->set_position(area.position);
    // The parent must already be in a tree that has the Resources service, since both are used
    // unchecked. The four sprites share this one texture.
    auto picture = parent->get_tree()->find_service<Resources>()->load_texture("images/demo/specimen.png");
    const char* names[] = {"hologram", "teleport", "outline", "wind"};
    // Four cells hold the materials and the fifth the particles. A width of 1060 gives cells of
    // 212, with pictures centred at 106, 318, 530 and 742 and the sparks at 954.
    float cell = area.size.x / 5;
    Sprite2D* teleported = nullptr;
    for (int i = 0; i < 4; ++i) {
        auto* sprite = board->make_child<Sprite2D>();
        // Index 1 is the teleport here and index 2 the outline below, so both tests depend on the
        // order of the names.
        if (i == 1) teleported = sprite;
        sprite->set_texture(picture);
        sprite->set_position({cell * (i + 0.5f), area.size.y / 2});
        sprite->set_scale({0.6f, 0.6f});
        // Every sprite gets a material of its own, so animating the teleport's progress leaves the
        // others alone. Only the outline is given settings.
        sprite->material = make_material(
            names[i], i == 2 ? nlohmann::json{{"color", "c9bc53"}, {"width", 6}} : nlohmann::json::object());
        caption(board, names[i], {cell * i + 20, 0});
    }
    caption(board, "particles", {cell * 4 + 20, 0});
    // The teleport dissolves and comes back, over and over.
    auto beam = create_tween(teleported);
    // One round lasts 8.3 s: 4 s out, a 0.3 s hold and 4 s back. It ends at progress 0, ready for
    // the next.
    beam->set_loops(0);
    beam->tween_property(teleported, "material:progress", 1.f, 4.0);
    beam->tween_interval(0.3);
    beam->tween_property(teleported, "material:progress", 0.f, 4.0);

    // Sparks fly from the last cell three times in two seconds.
    auto* sparks = board->make_child<Particles2D>();
    sparks->set_position({cell * 4.5f, area.size.y / 2});
    sparks->amount = 40;
    sparks->lifetime = 0.9;
    // One shot with full explosiveness releases the sparks together and then stops, so the timer
    // below has to set off each further burst.
    sparks->one_shot = true;
    sparks->explosiveness = 1;
    // The y axis points down, so this throws the sparks upwards and the positive gravity brings
    // them back. The fastest, at 320 going straight up, peaks after 0.8 s at 128 above the start,
    // just within its lifetime.
    sparks->direction = {0, -1};
    sparks->spread = 70;
    sparks->initial_velocity_min = 120;
    sparks->initial_velocity_max = 320;
    sparks->gravity = {0, 400};
    sparks->scale_start = 0.8f;
    sparks->scale_end = 0.1f;
    sparks->color_start = Color::hex("fff2b0");
    sparks->color_end = Color::hex("fb563b").with_alpha(0);
    sparks->blend = BlendMode::Add;
    // The timer first fires after 0.75 s, so the opening burst is started by hand; bursts then
    // come at 0, 0.75 and 1.5 s.
    sparks->set_emitting(true);
    auto* again = sparks->make_child<Timer>();
    again->set_wait_time(0.75);
    again->timeout.connect(sparks, [sparks] { sparks->set_emitting(true); });
    again->start();
}

}  // namespace app
