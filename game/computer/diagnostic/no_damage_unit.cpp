/*
 * Builds a chip from an icon and a tooltip, either for an examined node of the body or for a limb
 * slot alone. Both constructors rely on ObjectIcon for the picture and number, but only the first
 * one binds `object` to a node.
 */
#include "game/computer/diagnostic/no_damage_unit.h"

#include "game/body/limb.h"
#include "game/body/organ.h"
#include "game/computer/diagnostic/object_icon.h"
#include "game/records/catalogue.h"

namespace xenopsy {

NoDamageUnit::NoDamageUnit(engine::Node& examined, const Catalogue& data, const std::string& no_damage,
                           engine::Vec2 size, engine::Resources* resources)
    : engine::Control("NoDamageUnit"), object(examined.ref()) {
    set_custom_minimum_size(size);
    // A tooltip needs the pointer to rest on the chip, so it stops the mouse.
    set_mouse_filter(engine::MouseFilter::Stop);
    if (auto icon = ObjectIcon::of(examined, data, size, resources)) icon_ = add_child(std::move(icon));
    // The part's name stands on the first line and the no-damage text on the second; an organ
    // numbered 2 has "(2)" after its name. An organ without a resource gets no tooltip here.
    if (const auto* limb = dynamic_cast<const Limb*>(&examined))
        set_tooltip_text(data.get_limb(limb->limb) + "\n" + no_damage);
    else if (const auto* organ = dynamic_cast<const Organ*>(&examined); organ && organ->resource)
        set_tooltip_text(organ_name_upper(organ->resource->type) + "(" + std::to_string(organ->number) + ")\n" +
                         no_damage);
}

NoDamageUnit::NoDamageUnit(LimbParams::LIMBS limb, const Catalogue& data, engine::Vec2 size,
                           engine::Resources* resources)
    : engine::Control("NoDamageUnit") {
    set_custom_minimum_size(size);
    set_mouse_filter(engine::MouseFilter::Stop);
    // A limb missing from the catalogue passes an empty path, so the chip shows the number without
    // a picture.
    const auto picture = data.LIMBS.find(limb);
    icon_ = make_child<ObjectIcon>(picture == data.LIMBS.end() ? std::string() : picture->second, limb_number(limb),
                                   size, resources);
    set_tooltip_text(data.get_limb(limb));
}

}  // namespace xenopsy
