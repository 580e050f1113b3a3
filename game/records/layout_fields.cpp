/*
 * Gives screen layouts their canvas size, reads their rectangles and checks that the pictures they
 * name exist.
 */
#include "game/records/layout_fields.h"

#include <vector>

#include "engine/render/renderer.h"

namespace xenopsy {

engine::Vec2 canvas_size() { return {float(engine::Renderer::WIDTH), float(engine::Renderer::HEIGHT)}; }

bool read_rect(engine::ContentReader& record, std::string_view key, engine::Rect2& out) {
    std::vector<float> numbers;
    if (!record.read(key, numbers, SCREEN_PLACE)) return false;
    // The output is written only once exactly four numbers came: [10, 20, 300] faults and leaves
    // it alone.
    if (numbers.size() != 4) {
        record.fault(key, "expected [x, y, width, height]");
        return false;
    }
    out = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

void check_layout_pictures(const engine::ContentPaths& paths, const char* file, const LayoutPictures& pictures,
                           engine::FaultLog& log) {
    // The loop goes on after a fault, so one run lists every missing picture.
    for (const auto& [field, picture] : pictures)
        if (!paths.resolve(picture, {".svg", ".png"})) log.add(file, field, "\"" + picture + "\" not found");
}

}  // namespace xenopsy
