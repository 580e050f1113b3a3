/*
 * Loads the content that bodies on the table are shown with. The constructor reads the insides
 * layout and the object look at once, each from its own file, while body layouts are loaded by
 * scene when first asked for and then kept. The load functions copy fields from a reader into
 * plain structs and give numbers a permitted range. Callers normally go through BodyContent::of,
 * which keeps one shared instance as a service of the scene tree.
 */
#include "game/records/body_content.h"

#include "engine/content/content_reader.h"
#include "engine/core/scene_tree.h"
#include "engine/render/resources.h"
#include "engine/time/animation_json.h"
#include "game/records/content_file.h"

namespace xenopsy {

namespace {

using engine::ContentReader;

// Shared bounds for positions and rectangles, which may be negative; sizes get their own positive
// bounds where they are read.
constexpr engine::Limits<float> PLACE{-10000, 10000};

// [x, y, width, height].
void read_rect(ContentReader& record, std::string_view key, engine::Rect2& out) {
    std::vector<float> numbers;
    if (!record.read(key, numbers, PLACE)) return;
    // The count is tested before any index is used. On a failed read or a wrong count, out keeps
    // the value it had.
    if (numbers.size() != 4) return record.fault(key, "needs [x, y, width, height]");
    out = engine::Rect2{numbers[0], numbers[1], numbers[2], numbers[3]};
}

void load_insides(ContentReader& top, InsidesLayout& out) {
    top.read("panel", out.panel);
    top.read("dim", out.dim);
    read_rect(top, "black", out.black);
    // Nested fields are read only when the group is there; otherwise the struct keeps its values.
    if (auto image = top.field("limb_image")) {
        image->read("position", out.limb_image_position, PLACE);
        image->read("box", out.limb_image_box, engine::between(1.0f, 4000.0f));
        image->read("tint", out.limb_image_tint);
    }
    read_rect(top, "label", out.label);
    read_rect(top, "buttons", out.buttons);
    if (auto close = top.field("close")) {
        close->read("image", out.close_image);
        close->read("position", out.close_position, PLACE);
        close->read("size", out.close_size, engine::between(1.0f, 1000.0f));
    }
    top.read("slot_image", out.slot_image);
    if (auto slots = top.field("slots")) {
        slots->each_field([&](const std::string& key, ContentReader& value) {
            auto type = engine::enum_from_name<LimbParams::TYPES>(key);
            // The key must be the name of a LimbParams::TYPES member. An unknown key is logged and
            // skipped before it can be used as an index.
            if (!type) return value.fault("not a limb kind");
            value.get(out.slots[*type], PLACE);
        });
    }
}

void load_splash(ContentReader& splash, HoloSplashLook& out) {
    splash.read("amount", out.amount, engine::between(1, 500));
    // The lower bound keeps the lifetime above zero.
    splash.read("lifetime", out.lifetime, engine::between(0.05, 5.0));
    splash.read("explosiveness", out.explosiveness, engine::between(0.0, 1.0));
    splash.read("emission_radius", out.emission_radius, engine::between(0.0f, 500.0f));
    splash.read("direction", out.direction, engine::between(-1.0f, 1.0f));
    splash.read("spread", out.spread, engine::between(0.0f, 180.0f));
    splash.read("velocity", out.velocity, engine::between(0.0f, 2000.0f));
    splash.read("gravity", out.gravity, engine::between(-2000.0f, 2000.0f));
    splash.read("scale", out.scale, engine::between(0.0f, 10.0f));
    splash.read("color_start", out.color_start);
    splash.read("color_end", out.color_end);
}

void load_look(ContentReader& top, TableObjectLook& out) {
    if (auto hologram = top.field("hologram")) {
        hologram->each_field([&](const std::string& key, ContentReader& value) {
            float number = 0;
            // Keys are taken as they come, with no list of known names, so a misspelt one is
            // stored under its own spelling. A value that fails to read adds no entry.
            if (value.get(number, engine::between(0.0f, 100.0f))) out.hologram[key] = number;
        });
    }
    if (auto teleport = top.field("teleport")) teleport->read("beam_size", out.beam_size, engine::between(0.0f, 1.0f));
    if (auto splash = top.field("holo_splash")) load_splash(*splash, out.holo_splash);
    if (auto animations = top.field("animations")) out.animations = engine::parse_animations(*animations);
}

}  // namespace

BodyContent::BodyContent(engine::ContentPaths paths, engine::FaultLog& log) : paths_(std::move(paths)) {
    ContentReader insides_file(read_content_file(paths_, InsidesLayout::FILE, log), InsidesLayout::FILE, log);
    // An unreadable file leaves its struct at the defaults and does not keep the other file from
    // loading.
    if (insides_file.valid()) load_insides(insides_file, insides);
    ContentReader look_file(read_content_file(paths_, TableObjectLook::FILE, log), TableObjectLook::FILE, log);
    if (look_file.valid()) load_look(look_file, look);
}

BodyContent& BodyContent::of(engine::SceneTree& tree) {
    // Looking for the service first means that later callers share one instance, and with it the
    // layouts already loaded.
    if (auto* content = tree.find_service<BodyContent>()) return *content;
    engine::FaultLog log;
    auto* resources = tree.find_service<engine::Resources>();
    engine::ContentPaths paths = resources ? resources->paths() : engine::ContentPaths("");
    return *tree.add_service(std::make_unique<BodyContent>(paths, log));
}

const BodyLayout& BodyContent::layout(const std::string& scene) {
    auto found = layouts_.find(scene);
    if (found != layouts_.end()) return found->second;
    engine::FaultLog log;
    // The result is stored whatever was logged during loading, so later requests for the scene
    // return it without reading again.
    return layouts_.emplace(scene, load_body_layout(paths_, scene, log)).first->second;
}

}  // namespace xenopsy
