#pragma once
// One limb of a body on the table, built from its entry in the species' body layout:
// the picture with its placement spots, a shadow below it, the click area and the
// joints where it attaches. A click goes to the armed tool while no insides view is
// open; the autopsy tool opens the limb's own view (its child `Insides`).

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/area2d.h"
#include "engine/scene2d/node2d.h"
#include "game/records/body_layout.h"
#include "game/records/data_enums.h"
#include "game/records/harm_types.h"
#include "game/records/limb_params.h"

namespace engine {
class Resources;
class Sprite2D;
struct InputEvent;
}  // namespace engine

namespace xenopsy {

class Insides;

class Limb : public engine::Node2D {
public:
    static constexpr const char* NO_AREA = "NO AREA IN THE LIMB!! -- NEED TO ADD IT <<<<<<<<<";

    // The limb of `layout`, its shadow `shadow_offset` below it; pictures from `resources` when given.
    Limb(const LimbLayout& layout, engine::Vec2 shadow_offset, engine::Resources* resources);

    DataEnums::OBJECT_TYPES object_type() const { return DataEnums::OBJECT_TYPES::LIMB; }

    LimbParams::LIMBS limb;
    std::vector<DamageTypes::TYPES> damage;
    bool selected = false;
    bool is_tool_over = false;

    engine::Sprite2D* get_image() const { return image_; }
    engine::Sprite2D* get_shadow() const { return shadow_; }
    // The limb's insides view, when it has one.
    Insides* get_insides() const;
    bool is_severed() const;
    // The path of its picture.
    const std::string& get_picture() const { return picture_; }

    void enter_tree() override;

private:
    void _on_area_input(engine::InputEvent& event);
    void _on_area_entered(engine::Area2D* other);
    void _on_area_exited(engine::Area2D* other);
    void _on_mouse_entered();

    engine::Sprite2D* shadow_ = nullptr;
    engine::Sprite2D* image_ = nullptr;
    engine::Area2D* area_ = nullptr;
    bool connected_ = false;
    std::string picture_;
};

}  // namespace xenopsy
