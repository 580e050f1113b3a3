/*
 * Turns a species' body file into a BodyLayout: load_body_layout opens the record and passes the
 * entries of its limbs to load_limb, which passes their joints to load_joint. Entries are appended
 * as they are read, so the file's order becomes the scene order that settles which of two limbs
 * with equal z is on top.
 */
#include "game/records/body_layout.h"

#include "game/records/content_file.h"

namespace xenopsy {

namespace {

using engine::ContentReader;
using engine::Vec2;

// Body coordinates stay well inside the canvas's reach.
constexpr engine::Limits<float> PLACE{-10000, 10000};
// Draw order: far past any real stacking, and safely an int.
constexpr engine::Limits<int> Z{-4096, 4096};

JointLayout load_joint(ContentReader& record) {
    JointLayout joint;
    record.read("joins_to", joint.joins_to);
    record.read("position", joint.position, PLACE);
    record.read("radius", joint.radius, engine::between(0.001f, 10000.0f));
    return joint;
}

LimbLayout load_limb(ContentReader& record) {
    LimbLayout limb;
    record.read("limb", limb.limb);
    record.read("image", limb.image);
    record.read("position", limb.position, PLACE);
    record.read("size", limb.size, engine::between(0.0f, 10000.0f));
    record.read("z", limb.z, Z);
    record.read("spots", limb.spots, PLACE);
    record.read("area", limb.area, PLACE);
    record.each("joints", [&](ContentReader& joint) { limb.joints.push_back(load_joint(joint)); });
    return limb;
}

}  // namespace

// A linear search: if a limb is laid out twice, the first entry wins. The pointer leads into
// `limbs`, so it is invalid once that vector reallocates or the layout is gone.
const LimbLayout* BodyLayout::find(LimbParams::LIMBS limb) const {
    for (const LimbLayout& entry : limbs)
        if (entry.limb == limb) return &entry;
    return nullptr;
}

BodyLayout load_body_layout(const engine::ContentPaths& paths, const std::string& file, engine::FaultLog& log) {
    BodyLayout body;
    ContentReader record(read_content_file(paths, file, log), file, log);
    if (!record.valid()) return body;
    record.read("race", body.race);
    record.read("photo", body.photo);
    record.read("shadow_offset", body.shadow_offset, PLACE);
    record.each("limbs", [&](ContentReader& limb) { body.limbs.push_back(load_limb(limb)); });
    return body;
}

}  // namespace xenopsy
