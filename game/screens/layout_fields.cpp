#include "game/screens/layout_fields.h"

#include "engine/render/renderer.h"

namespace xenopsy {

engine::Vec2 canvas_size() { return {float(engine::Renderer::WIDTH), float(engine::Renderer::HEIGHT)}; }

bool read_vec2(JsonRecord& record, std::string_view key, engine::Vec2& out, bool required) {
    const nlohmann::json* value = record.array(key, required);
    if (!value) return false;
    if (value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number())
        return record.fault(key, "expected [x, y]"), false;
    out = {(*value)[0].get<float>(), (*value)[1].get<float>()};
    return true;
}

bool read_color(JsonRecord& record, std::string_view key, engine::Color& out, bool required) {
    std::string text;
    if (!record.read(key, text, required)) return false;
    const auto color = engine::Color::from_hex(text);
    if (!color) return record.fault(key, "expected a colour \"#rrggbb\""), false;
    out = *color;
    return true;
}

}  // namespace xenopsy
