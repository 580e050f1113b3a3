#include "game/records/body_layout.h"

#include "game/records/content_file.h"
#include "game/records/json_record.h"

namespace xenopsy {

namespace {

using engine::Vec2;
using nlohmann::json;

// [x, y]
bool point_from(const json& value, Vec2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}

bool read_point(JsonRecord& record, std::string_view key, Vec2& out) {
    const json* value = record.array(key);
    if (value && !point_from(*value, out)) record.fault(key, "expected a point [x, y]");
    return value != nullptr;
}

// A list of [x, y], each fault naming its index.
std::vector<Vec2> points_from(const json& list, const std::string& file, const std::string& path,
                              engine::FaultLog& log) {
    std::vector<Vec2> points;
    if (!list.is_array()) return log.add(file, path, "expected a list of points"), points;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Vec2 point;
        if (point_from(list[i], point))
            points.push_back(point);
        else
            log.add(file, path + "[" + std::to_string(i) + "]", "expected a point [x, y]");
    }
    return points;
}

JointLayout load_joint(const json& entry, const std::string& file, const std::string& path, engine::FaultLog& log) {
    JsonRecord record(entry, file, path, log);
    JointLayout joint;
    record.read("joins_to", joint.joins_to);
    read_point(record, "position", joint.position);
    double radius = 0;
    if (record.read("radius", radius) && radius <= 0) record.fault("radius", "expected a positive radius");
    joint.radius = float(radius);
    return joint;
}

LimbLayout load_limb(const json& entry, const std::string& file, const std::string& path, engine::FaultLog& log) {
    JsonRecord record(entry, file, path, log);
    LimbLayout limb;
    record.read("limb", limb.limb);
    record.read("image", limb.image);
    read_point(record, "position", limb.position);
    read_point(record, "size", limb.size);
    double z = 0;
    record.read("z", z);
    limb.z = int(z);
    if (const json* spots = record.array("spots"))
        limb.spots = points_from(*spots, file, record.field_path("spots"), log);
    if (const json* area = record.array("area"))
        for (std::size_t i = 0; i < area->size(); ++i)
            limb.area.push_back(
                points_from((*area)[i], file, record.field_path("area") + "[" + std::to_string(i) + "]", log));
    if (const json* joints = record.array("joints"))
        for (std::size_t i = 0; i < joints->size(); ++i)
            limb.joints.push_back(
                load_joint((*joints)[i], file, record.field_path("joints") + "[" + std::to_string(i) + "]", log));
    return limb;
}

}  // namespace

const LimbLayout* BodyLayout::find(LimbParams::LIMBS limb) const {
    for (const LimbLayout& entry : limbs)
        if (entry.limb == limb) return &entry;
    return nullptr;
}

BodyLayout load_body_layout(const engine::ContentPaths& paths, const std::string& file, engine::FaultLog& log) {
    BodyLayout body;
    const auto document = read_content_file(paths, file, log);
    if (!document) return body;
    JsonRecord record(*document, file, "", log);
    record.read("race", body.race);
    record.read("photo", body.photo);
    read_point(record, "shadow_offset", body.shadow_offset);
    if (const json* limbs = record.array("limbs"))
        for (std::size_t i = 0; i < limbs->size(); ++i)
            body.limbs.push_back(load_limb((*limbs)[i], file, "limbs[" + std::to_string(i) + "]", log));
    return body;
}

}  // namespace xenopsy
