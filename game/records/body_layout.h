#pragma once
// A species' body as content/layouts/bodies/<race>.json lays it out: one entry per limb
// with its picture, place, draw order, placement spots, click area and joints, in the
// body's frame (origin at the table's centre, y down). The body scene is built from it;
// the content check and the gallery read it too.

#include <string>
#include <vector>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "engine/core/math.h"
#include "game/records/alien_params.h"
#include "game/records/limb_params.h"

namespace xenopsy {

// A circle where the limb attaches to another: inside both limbs, so the other's area overlaps it.
struct JointLayout {
    LimbParams::LIMBS joins_to = LimbParams::LIMBS::NONE;
    engine::Vec2 position;  // from the limb picture's centre
    float radius = 0;
};

struct LimbLayout {
    LimbParams::LIMBS limb = LimbParams::LIMBS::NONE;
    std::string image;
    engine::Vec2 position;  // the picture's centre in the body's frame
    engine::Vec2 size;
    int z = 0;
    // Points and polygons from the picture's centre.
    std::vector<engine::Vec2> spots;
    std::vector<std::vector<engine::Vec2>> area;
    std::vector<JointLayout> joints;
};

// Where a body lies: the table's bed, in the body's frame. Its centre is 10 px above the
// table's (the table picture has its rim and feet below the bed); every limb picture
// lies inside it.
inline constexpr engine::Rect2 BODY_AREA{-460, -200, 920, 380};

struct BodyLayout {
    AlienParams::RACES race = AlienParams::RACES::NONE;
    std::string photo;
    engine::Vec2 shadow_offset;
    std::vector<LimbLayout> limbs;  // in scene order

    // The entry of `limb`, or null.
    const LimbLayout* find(LimbParams::LIMBS limb) const;
};

// Reads the layout at `file` (a path inside the content folder); faults name the file and field.
BodyLayout load_body_layout(const engine::ContentPaths& paths, const std::string& file, engine::FaultLog& log);

}  // namespace xenopsy
