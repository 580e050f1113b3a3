/*
 * Puts a hologram material on an image and recognises it later by the material's type, so no
 * separate flag has to be kept in step.
 */
#include "game/body/hologram.h"

#include <nlohmann/json.hpp>

#include "engine/render/materials/hologram_material.h"
#include "engine/render/materials/make_material.h"
#include "engine/scene2d/sprite2d.h"
#include "game/records/body_content.h"

namespace xenopsy {

void give_hologram(engine::Sprite2D& image, const TableObjectLook& look) {
    nlohmann::json parameters = nlohmann::json::object();
    for (const auto& [name, value] : look.hologram) parameters[name] = value;
    image.material = engine::make_material("hologram", parameters);
}

bool is_hologram(const engine::Sprite2D& image) {
    // An image without a material gives a null pointer, which the cast turns into false.
    return dynamic_cast<const engine::HologramMaterial*>(image.material.get()) != nullptr;
}

}  // namespace xenopsy
