/*
 * Draws a picture with a number over it and chooses both for a given body part. `of` tells limbs
 * from organs by their dynamic type, taking a limb's picture from the catalogue and an organ's
 * from its own resource. When there is none it passes an empty path, and the constructor then
 * loads no texture but still shows the number.
 */
#include "game/computer/diagnostic/object_icon.h"

#include "engine/render/resources.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/body/limb.h"
#include "game/body/organ.h"
#include "game/records/catalogue.h"

namespace xenopsy {

namespace {

constexpr int NUMBER_FONT_SIZE = 24;

}  // namespace

ObjectIcon::ObjectIcon(const std::string& picture, std::string number, engine::Vec2 size, engine::Resources* resources)
    : engine::Control("Icon") {
    set_custom_minimum_size(size);
    set_size(size);
    set_mouse_filter(engine::MouseFilter::Ignore);
    // Null `resources` is accepted too: the texture is then null, while the icon keeps its size
    // and number.
    picture_ = make_child<engine::TextureRect>(
        "Picture", resources && !picture.empty() ? resources->load_texture(picture) : nullptr);
    // Expand first: without it the picture may not be smaller than its texture.
    picture_->set_expand(true);
    picture_->set_rect({{0, 0}, size});
    picture_->set_stretch_mode(engine::StretchMode::KeepAspectCentered);
    picture_->set_mouse_filter(engine::MouseFilter::Ignore);
    // The number sits in the lower right corner, outlined so it reads over the picture.
    number_ = make_child<engine::Label>("Number", std::move(number));
    number_->set_rect({{0, 0}, size});
    number_->set_font_size(NUMBER_FONT_SIZE);
    number_->set_bold(true);
    number_->set_font_color(engine::Color::hex(NUMBER_COLOR));
    number_->set_outline(4, engine::BLACK);
    number_->set_horizontal_alignment(engine::HAlign::Right);
    number_->set_vertical_alignment(engine::VAlign::Bottom);
    number_->set_mouse_filter(engine::MouseFilter::Ignore);
}

// The icon comes back without a parent, so the caller owns it until it passes it to add_child.
// Callers must check for null, which any node other than a limb or organ gives.
std::unique_ptr<ObjectIcon> ObjectIcon::of(const engine::Node& object, const Catalogue& data, engine::Vec2 size,
                                           engine::Resources* resources) {
    if (const auto* limb = dynamic_cast<const Limb*>(&object)) {
        const auto picture = data.LIMBS.find(limb->limb);
        return std::make_unique<ObjectIcon>(picture != data.LIMBS.end() ? picture->second : std::string(),
                                            limb_number(limb->limb), size, resources);
    }
    if (const auto* organ = dynamic_cast<const Organ*>(&object))
        return std::make_unique<ObjectIcon>(organ->resource ? organ->resource->organ_icon : std::string(),
                                            std::to_string(organ->number), size, resources);
    return nullptr;
}

std::string limb_number(LimbParams::LIMBS limb) {
    const std::string_view name = engine::enum_name(limb);
    // An empty name is caught first, since size() - 1 would wrap around and substr would throw.
    // Just one character is taken, so the result tells limbs apart by a single final digit.
    return name.empty() ? std::string() : std::string(name.substr(name.size() - 1));
}

}  // namespace xenopsy
