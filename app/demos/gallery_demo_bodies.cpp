// A species assembled from its body layout on the table, at the size the table shows
// it: shadows, limbs in draw order, and over them the click areas (outlines), the
// placement spots (dots) and the joints (crosses in their circles).
#include <algorithm>

#include "app/demos/gallery_demo.h"
#include "engine/render/canvas.h"
#include "engine/render/resources.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite2d.h"
#include "game/records/alien_params.h"
#include "game/records/body_layout.h"
#include "game/records/picture_paths.h"

namespace app::gallery {

using namespace engine;
using xenopsy::BodyLayout;
using xenopsy::LimbLayout;

namespace {

const xenopsy::PicturePath TABLE{"images/level/table.png"};

constexpr Color AREA = Color::rgba8(0xc9, 0xbc, 0x53, 0xe0);
constexpr Color SPOT = Color::rgba8(0xff, 0x91, 0xb8);
constexpr Color JOINT = Color::rgba8(0x79, 0xfc, 0xab);
constexpr Color KEYLINE = Color::rgba8(0x04, 0x08, 0x0b);
constexpr Color SHADOW{0, 0, 0, 0.45f};

// What the player cannot see but the body scene relies on, drawn over the limbs.
class BodyOverlay : public Node2D {
public:
    explicit BodyOverlay(const BodyLayout& body) : body_(body) {}

    void draw(Canvas& canvas) override {
        for (const LimbLayout& limb : body_.limbs)
            for (const auto& polygon : limb.area) {
                std::vector<Vec2> placed;
                for (Vec2 point : polygon) placed.push_back(limb.position + point);
                canvas.draw_polyline(placed, AREA, 2, true);
            }
        for (const LimbLayout& limb : body_.limbs)
            for (Vec2 spot : limb.spots) {
                canvas.draw_circle(limb.position + spot, 6.5f, KEYLINE);
                canvas.draw_circle(limb.position + spot, 4.5f, SPOT);
            }
        for (const LimbLayout& limb : body_.limbs)
            for (const auto& joint : limb.joints) {
                const Vec2 at = limb.position + joint.position;
                canvas.draw_circle(at, joint.radius, JOINT, false, 2);
                for (Vec2 arm : {Vec2{9, 9}, Vec2{9, -9}}) {
                    canvas.draw_line(at - arm, at + arm, KEYLINE, 5);
                    canvas.draw_line(at - arm, at + arm, JOINT, 2.5f);
                }
            }
    }

private:
    BodyLayout body_;
};

std::string limb_line(const LimbLayout& limb) {
    std::string line = std::string(enum_name(limb.limb)) + "   z " + std::to_string(limb.z) + "   " +
                       std::to_string(limb.spots.size()) + " spots";
    for (const auto& joint : limb.joints) line += "   joins " + std::string(enum_name(joint.joins_to));
    return line;
}

}  // namespace

void build_species(Node* parent, Resources& resources, const xenopsy::AlienParams& alien, const BodyLayout& body,
                   Vec2 centre, Rect2 caption) {
    auto* table = parent->make_child<Node2D>(alien.str_name());
    table->set_position(centre);
    table->make_child<Sprite2D>("Table")->set_texture(resources.load_texture(TABLE));
    // Every shadow under every limb, then the limbs by their draw order (ties in scene order).
    for (const LimbLayout& limb : body.limbs) {
        auto* shadow = table->make_child<Sprite2D>("Shadow");
        shadow->set_texture(resources.load_texture(limb.image));
        shadow->set_position(limb.position + body.shadow_offset);
        shadow->set_modulate(SHADOW);
    }
    std::vector<const LimbLayout*> by_z;
    for (const LimbLayout& limb : body.limbs) by_z.push_back(&limb);
    std::stable_sort(by_z.begin(), by_z.end(), [](auto* a, auto* b) { return a->z < b->z; });
    for (const LimbLayout* limb : by_z) {
        auto* image = table->make_child<Sprite2D>(std::string(enum_name(limb->limb)));
        image->set_texture(resources.load_texture(limb->image));
        image->set_position(limb->position);
    }
    table->make_child<BodyOverlay>(body);

    // The caption: name, limb count and what each limb carries, then the photo beside it.
    Vec2 at = caption.position;
    add_text(parent, alien.str_name(), at, 40, HEADING, true);
    at.y += 54;
    const int limbs = int(body.limbs.size());
    add_text(parent,
             std::to_string(limbs) + (limbs == 1 ? " limb" : " limbs") + "   " + std::string(enum_name(alien.color)) +
                 "   " + std::string(enum_name(alien.height)) + "   " + std::string(enum_name(alien.skin)),
             at, 24, TEXT);
    at.y += 44;
    for (const LimbLayout& limb : body.limbs) {
        add_text(parent, limb_line(limb), at, 18, TEXT);
        at.y += 27;
    }
    add_text(parent, alien.scene, {caption.position.x, caption.end().y - 26}, 16, DIM_TEXT);
    auto* photo = parent->make_child<Sprite2D>("Photo");
    photo->set_texture(resources.load_texture(body.photo));
    photo->set_centered(false);
    photo->set_position({caption.end().x - 256, caption.position.y + 40});
}

}  // namespace app::gallery
