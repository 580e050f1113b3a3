/*
 * Loads each species' layout and logs every broken rule it meets instead of stopping at the first.
 * For one species, check_limbs compares the limbs and their order with the species' records,
 * check_shapes tests pictures, spots and joints against the click areas, and check_pictures runs
 * on request. The shape tests work in the body's frame, so points stored relative to a picture
 * first get their limb's position added.
 */
#include "game/records/body_layout_check.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/restrict_false_positive.h"
#include "engine/physics/geometry2d.h"
#include "game/records/body_layout.h"

namespace xenopsy {

namespace {

using engine::Vec2;
namespace geometry = engine::geometry;

XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN
XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN
std::string quoted(LimbParams::LIMBS limb) { return "\"" + std::string(enum_name(limb)) + "\""; }
XENOPSY_RESTRICT_FALSE_POSITIVE_END
XENOPSY_RESTRICT_FALSE_POSITIVE_END

// The limb's click area, in pieces the geometry tests take, in the body's frame.
std::vector<geometry::Polygon> area_pieces(const LimbLayout& limb) {
    std::vector<geometry::Polygon> pieces;
    for (const auto& polygon : limb.area) {
        geometry::Polygon placed;
        for (Vec2 point : polygon) placed.push_back(limb.position + point);
        // convex_contains tests convex shapes, while a click area may be concave, so each outline
        // is split and contains() accepts a point that lies in any one piece.
        for (auto& piece : geometry::convex_decomposition(placed)) pieces.push_back(std::move(piece));
    }
    return pieces;
}

std::string area_text() {
    // The cast drops fractions, which is exact for the bed's whole numbers: -460 + 920 and -200 +
    // 380 give "x -460 to 460, y -200 to 180".
    auto number = [](float v) { return std::to_string(int(v)); };
    return "x " + number(BODY_AREA.position.x) + " to " + number(BODY_AREA.end().x) + ", y " +
           number(BODY_AREA.position.y) + " to " + number(BODY_AREA.end().y);
}

bool contains(const std::vector<geometry::Polygon>& pieces, Vec2 point) {
    for (const auto& piece : pieces)
        if (geometry::convex_contains(piece, point)) return true;
    return false;
}

// The body numbers organs of one kind in scene order, the days in organ-set order: the
// limbs holding a kind must come in the same order in both.
void check_organ_numbers(const AlienParams& alien, const BodyLayout& body, const std::string& file,
                         engine::FaultLog& log) {
    std::map<OrganParams::TYPES, std::vector<LimbParams::LIMBS>> by_sets, by_scene;
    for (const OrganSet& set : alien.organs)
        for (OrganParams::TYPES organ : set.organs) by_sets[organ].push_back(set.limb);
    // Walks the layout and looks up each limb's organ sets. If ARM_1 and then ARM_2 hold a kind in
    // the sets but the layout lists ARM_2 first, by_sets has [ARM_1, ARM_2] and by_scene [ARM_2,
    // ARM_1], which is a fault.
    for (const LimbLayout& limb : body.limbs)
        for (const OrganSet& set : alien.organs)
            if (set.limb == limb.limb)
                for (OrganParams::TYPES organ : set.organs) by_scene[organ].push_back(set.limb);
    // Lists of different length are not compared, which also covers a limb laid out twice,
    // reported by check_limbs. Indexing by_scene adds an empty list for a kind that no laid limb
    // holds.
    for (const auto& [organ, limbs] : by_sets)
        // A limb left out is reported on its own.
        if (by_scene[organ].size() == limbs.size() && by_scene[organ] != limbs)
            log.add(file, "limbs",
                    "the limbs holding " + organ_name_upper(organ) +
                        " come in another order than in the species' organ sets, so its organs would be numbered "
                        "otherwise");
}

XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN
void check_limbs(const AlienParams& alien, const BodyLayout& body, const std::string& file, engine::FaultLog& log) {
    if (body.race != alien.race)
        log.add(file, "race", "\"" + std::string(enum_name(body.race)) + "\" is not the species that names it");
    std::set<LimbParams::LIMBS> laid;
    for (std::size_t i = 0; i < body.limbs.size(); ++i) {
        const LimbParams::LIMBS limb = body.limbs[i].limb;
        // insert() reports false for a limb already in the set. The two tests are independent, so
        // a foreign limb listed twice gets both faults.
        if (!laid.insert(limb).second)
            log.add(file, "limbs[" + std::to_string(i) + "].limb", quoted(limb) + " is laid out twice");
        if (std::find(alien.limbs.begin(), alien.limbs.end(), limb) == alien.limbs.end())
            log.add(file, "limbs[" + std::to_string(i) + "].limb", quoted(limb) + " is not a limb of the species");
    }
    for (LimbParams::LIMBS limb : alien.limbs)
        if (!laid.contains(limb)) log.add(file, "limbs", "the species' limb " + quoted(limb) + " is not laid out");
    check_organ_numbers(alien, body, file, log);
}
XENOPSY_RESTRICT_FALSE_POSITIVE_END

// A limb drawn over another: a higher z, or the same z later in scene order.
bool drawn_over(const BodyLayout& body, std::size_t upper, std::size_t lower) {
    // With z 1 at both index 3 and index 5, the limb at 5 is on top; with z 2 at index 3 it would
    // be that one. A limb is never over itself, so the spot loop needs no test for its own index.
    const int a = body.limbs[upper].z, b = body.limbs[lower].z;
    return a > b || (a == b && upper > lower);
}

void check_shapes(const BodyLayout& body, const std::string& file, engine::FaultLog& log) {
    std::vector<std::vector<geometry::Polygon>> areas;
    // All areas are built before the main loop because spots and joints are tested against other
    // limbs too. areas[i] must stay the area of body.limbs[i].
    for (const LimbLayout& limb : body.limbs) areas.push_back(area_pieces(limb));
    for (std::size_t i = 0; i < body.limbs.size(); ++i) {
        const LimbLayout& limb = body.limbs[i];
        const std::string path = "limbs[" + std::string(enum_name(limb.limb)) + "]";
        const auto& own = areas[i];
        if (own.empty()) log.add(file, path + ".area", "the limb has no click area");
        // The layout stores the picture's centre, Rect2 its top left corner: a 200 by 80 picture
        // at (100, 50) spans x 0 to 200 and y 10 to 90. Touching the bed's edge is allowed.
        const engine::Rect2 picture{limb.position - limb.size * 0.5f, limb.size};
        if (picture.position.x < BODY_AREA.position.x || picture.position.y < BODY_AREA.position.y ||
            picture.end().x > BODY_AREA.end().x || picture.end().y > BODY_AREA.end().y)
            log.add(file, path + ".position", "the picture reaches past the table's bed (" + area_text() + ")");
        if (limb.spots.size() < 2) log.add(file, path + ".spots", "a limb needs at least two spots");
        for (std::size_t s = 0; s < limb.spots.size(); ++s) {
            const Vec2 spot = limb.position + limb.spots[s];
            const std::string field = path + ".spots[" + std::to_string(s) + "]";
            if (!contains(own, spot)) log.add(file, field, "lies outside the limb's area");
            // A mark placed there would be hidden by the limb on top.
            for (std::size_t other = 0; other < body.limbs.size(); ++other)
                if (drawn_over(body, other, i) && contains(areas[other], spot))
                    log.add(file, field, "lies under " + quoted(body.limbs[other].limb) + ", which is drawn over it");
        }
        for (std::size_t j = 0; j < limb.joints.size(); ++j) {
            const JointLayout& joint = limb.joints[j];
            const std::string field = path + ".joints[" + std::to_string(j) + "]";
            const Vec2 centre = limb.position + joint.position;
            const LimbLayout* other = body.find(joint.joins_to);
            if (!other || other == &limb) {
                log.add(file, field + ".joins_to", quoted(joint.joins_to) + " is not another limb of the body");
                // Without a second limb there is no other area to test, and a null `other` must
                // not reach the index calculation below.
                continue;
            }
            if (!contains(own, centre)) log.add(file, field + ".position", "lies outside its own limb's area");
            // find() returns a pointer into body.limbs, so subtracting the vector's start gives
            // the limb's index, which is also its index in `areas`.
            if (!contains(areas[std::size_t(other - body.limbs.data())], centre))
                log.add(file, field + ".position", "lies outside the area of " + quoted(joint.joins_to));
        }
    }
}

void check_pictures(const BodyLayout& body, const engine::ContentPaths& paths, const std::string& file,
                    engine::FaultLog& log) {
    const std::vector<std::string> pictures{".svg", ".png"};
    auto check = [&](const std::string& field, const std::string& picture) {
        if (!paths.resolve(picture, pictures)) log.add(file, field, "\"" + picture + "\" not found");
    };
    check("photo", body.photo);
    for (const LimbLayout& limb : body.limbs)
        check("limbs[" + std::string(enum_name(limb.limb)) + "].image", limb.image);
}

}  // namespace

void check_body_layouts(const Catalogue& catalogue, const engine::ContentPaths& paths, bool pictures,
                        engine::FaultLog& log) {
    for (const auto& [race, alien] : catalogue.ALIENS) {
        if (!paths.resolve(alien.scene, {".json"})) continue;  // reported with the catalogue's pictures
        // A file that cannot be read as a valid record gives an empty layout, so the species'
        // limbs are then all reported as not laid out.
        const BodyLayout body = load_body_layout(paths, alien.scene, log);
        check_limbs(alien, body, alien.scene, log);
        check_shapes(body, alien.scene, log);
        if (pictures) check_pictures(body, paths, alien.scene, log);
    }
}

}  // namespace xenopsy
