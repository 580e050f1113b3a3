#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "body_world.h"
#include "engine/physics/area2d.h"
#include "engine/physics/area_space.h"

using namespace xenopsy;
using L = LimbParams::LIMBS;
using TOOLS = DataEnums::TOOLS;

namespace {

// The pointer's grid over the table; fine enough to land in every overlap of two limbs.
constexpr float STEP = 12;

struct LimbPress : BodyWorld {
    Body* body_of(AlienParams::RACES race) {
        start_body_world();
        BodyParams params;
        params.alien = race;
        Body* body = make_body(params);
        frames(2);
        return body;
    }
    // The limbs whose areas hold `point`.
    std::vector<Limb*> limbs_at(Body& body, engine::Vec2 point) {
        std::vector<Limb*> found;
        for (Limb* limb : body.get_limbs())
            if (auto* area = limb->find_child_as<engine::Area2D>("Area", false); area && area->has_point(point))
                found.push_back(limb);
        return found;
    }
};

}  // namespace

// Where limbs overlap, one press with the detector armed scans the topmost one alone;
// each overlap of limbs is pressed once, at the first point found in it.
TEST_F(LimbPress, APressWhereLimbsOverlapScansOnlyTheTopmost) {
    int overlaps = 0;
    for (AlienParams::RACES race : enum_members<AlienParams::RACES>()) {
        if (race == AlienParams::RACES::NONE) continue;
        Body* body = body_of(race);
        level->active = TOOLS::DAMAGE;
        std::set<std::vector<Limb*>> pressed;
        for (float y = 200; y < 950; y += STEP) {
            for (float x = 300; x < 1620; x += STEP) {
                const std::vector<Limb*> under = limbs_at(*body, {x, y});
                if (under.size() < 2 || !pressed.insert(under).second) continue;
                ++overlaps;
                // Joints are areas too, and take no press.
                std::string top;
                for (engine::Area2D* area : engine::AreaSpace::of(tree()).areas_at_point({x, y}))
                    if (area->get_name() == "Area" && dynamic_cast<Limb*>(area->get_parent())) {
                        top = area->get_parent()->get_name();
                        break;
                    }
                level->calls.clear();
                harness->click({x, y});
                ASSERT_EQ(level->calls, std::vector<std::string>{"damage body " + top})
                    << enum_name(race) << " at " << x << ", " << y;
            }
        }
    }
    EXPECT_GT(overlaps, 0);
}

// The Deltari's head lies over its torso: a press on the head is the head's.
TEST_F(LimbPress, APressOnTheDeltarisHeadOverItsTorsoScansTheHead) {
    Body* body = body_of(AlienParams::RACES::DELTARI);
    level->active = TOOLS::DAMAGE;
    bool pressed = false;
    for (float y = 200; y < 950 && !pressed; y += STEP) {
        for (float x = 300; x < 1620 && !pressed; x += STEP) {
            const auto under = limbs_at(*body, {x, y});
            const auto holds = [&under](L limb) {
                return std::any_of(under.begin(), under.end(), [limb](Limb* each) { return each->limb == limb; });
            };
            if (!holds(L::HEAD_1) || !holds(L::TORSO_1)) continue;
            harness->click({x, y});
            pressed = true;
        }
    }
    ASSERT_TRUE(pressed) << "the Deltari's head no longer overlaps its torso";
    EXPECT_EQ(level->calls, std::vector<std::string>{"damage body HEAD_1"});
}
