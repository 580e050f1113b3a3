#pragma once
// What the body on the table takes from content/layouts/body/: the insides view's
// layout, the hologram and teleport looks, the holo splash and the "floating"
// animation, and each species' body layout, read once per tree and kept.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"
#include "engine/time/animation.h"
#include "game/records/body_layout.h"
#include "game/records/limb_params.h"

namespace engine {
class SceneTree;
}

namespace xenopsy {

struct InsidesLayout {
    static constexpr const char* FILE = "layouts/body/insides.json";

    std::string panel;
    std::string dim;
    engine::Rect2 black;
    engine::Vec2 limb_image_position;
    engine::Vec2 limb_image_box{900, 420};
    engine::Color limb_image_tint = engine::WHITE;
    engine::Rect2 label;
    engine::Rect2 buttons;
    std::string close_image;
    engine::Vec2 close_position;
    float close_size = 64;
    std::string slot_image;
    std::map<LimbParams::TYPES, std::vector<engine::Vec2>> slots;
};

struct HoloSplashLook {
    int amount = 24;
    double lifetime = 0.5;
    double explosiveness = 1;
    float emission_radius = 0;
    engine::Vec2 direction{0, -1};
    float spread = 180;
    engine::Vec2 velocity{40, 140};
    engine::Vec2 gravity;
    engine::Vec2 scale{1, 1};
    engine::Color color_start = engine::WHITE;
    engine::Color color_end = engine::WHITE;
};

struct TableObjectLook {
    static constexpr const char* FILE = "layouts/body/table_objects.json";

    std::map<std::string, float> hologram;
    float beam_size = 0.1f;
    HoloSplashLook holo_splash;
    std::map<std::string, engine::Animation> animations;
};

class BodyContent {
public:
    BodyContent(engine::ContentPaths paths, engine::FaultLog& log);

    // The tree's copy, read on first use from the content folder of its resources;
    // faults go to stderr. A tree without resources reads nothing and keeps defaults.
    static BodyContent& of(engine::SceneTree& tree);

    InsidesLayout insides;
    TableObjectLook look;

    // The layout of the species scene `scene` (a path inside the content folder).
    const BodyLayout& layout(const std::string& scene);

private:
    engine::ContentPaths paths_;
    std::map<std::string, BodyLayout> layouts_;
};

}  // namespace xenopsy
