// Pictures named by content and by code, and the body layouts, checked on a copy of the
// content with one fault planted at a time.
#include "game/records/picture_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/content_check.h"
#include "planted_content.h"

using namespace xenopsy;
namespace fs = std::filesystem;

namespace {

// A picture this test names as code would, so that removing its file must be reported here.
const PicturePath TABLE{"images/level/table.png"};
const int TABLE_LINE = __LINE__ - 1;

struct PlantedPictures : PlantedContent {
    void SetUp() override { copy_in({"catalogue", "layouts", "images"}); }
};

struct Expected {
    std::string file, field, problem;
};

}  // namespace

TEST(CodePictures, AreRegisteredWithWhereTheyAreDeclared) {
    const auto& all = code_picture_paths();
    ASSERT_NE(std::find(all.begin(), all.end(), &TABLE), all.end());
    EXPECT_EQ(TABLE.declared_at(), "tests/content/picture_paths_test.cpp:" + std::to_string(TABLE_LINE));
    {
        const PicturePath gone{"images/level/gone.png"};
        EXPECT_EQ(code_picture_paths().back(), &gone);
    }
    EXPECT_EQ(std::find_if(all.begin(), all.end(), [](auto* p) { return p->value() == "images/level/gone.png"; }),
              all.end());
}

TEST_F(PlantedPictures, AMissingPictureIsNamedWithWhereItIsUsed) {
    const std::string zathorn = "layouts/bodies/zathorn.json";
    const struct {
        std::string removed;
        Expected expected;
    } plants[] = {
        {"images/organs/kardon.svg", {"catalogue/organs.json", "organs[Kardon].image", "\"images/organs/kardon.png\""}},
        {"images/aliens/zathorn/arm_2.svg", {zathorn, "limbs[ARM_2].image", "\"images/aliens/zathorn/arm_2.png\""}},
        {"images/aliens/zathorn.svg", {zathorn, "photo", "\"images/aliens/zathorn.png\" not found"}},
        {"images/level/lamp.svg",
         {"layouts/screens/level.json", "lever.lamp_image", "\"images/level/lamp.png\" not found"}},
        {"images/level/table.svg",
         {"tests/content/picture_paths_test.cpp:" + std::to_string(TABLE_LINE), "PicturePath",
          "\"images/level/table.png\" not found"}},
    };
    for (const auto& plant : plants) {
        SetUp();
        ASSERT_TRUE(fs::remove(root / plant.removed)) << plant.removed;
        const engine::FaultLog log = run_content_check(engine::ContentPaths(root));
        EXPECT_TRUE(has_fault(log, plant.expected.file, plant.expected.field, plant.expected.problem))
            << "removed " << plant.removed << "; got:\n"
            << describe(log);
    }
    EXPECT_EQ(check_content(engine::ContentPaths(root)), 1);
}

TEST_F(PlantedPictures, ABodyLayoutThatDoesNotFitItsSpeciesIsNamed) {
    const std::string file = "layouts/bodies/zathorn.json";
    const struct {
        std::string from, to;
        Expected expected;
    } plants[] = {
        // A limb the species does not have, which leaves one of its own out.
        {"\"limb\": \"ARM_2\"",
         "\"limb\": \"LEG_1\"",
         {file, "limbs[1].limb", "\"LEG_1\" is not a limb of the species"}},
        {"\"limb\": \"ARM_2\"", "\"limb\": \"LEG_1\"", {file, "limbs", "limb \"ARM_2\" is not laid out"}},
        {"\"race\": \"ZATHORN\"", "\"race\": \"NARL\"", {file, "race", "\"NARL\" is not the species"}},
        // The arm's joint moved off the torso, and a spot off the arm.
        {"\"position\": [91.4, 25.8]",
         "\"position\": [-91.4, 25.8]",
         {file, "limbs[ARM_1].joints[0].position", "outside the area of \"TORSO_1\""}},
        {"\"joins_to\": \"TORSO_1\"",
         "\"joins_to\": \"HEAD_1\"",
         {file, "limbs[ARM_1].joints[0].joins_to", "\"HEAD_1\" is not another limb"}},
        {"[[65.4, 11.0], [-60.6, -1.0]",
         "[[65.4, 91.0], [-60.6, -1.0]",
         {file, "limbs[ARM_1].spots[0]", "outside the limb's area"}},
        // A spot of the arm where the torso, drawn over the arm, would hide a mark.
        {"[[65.4, 11.0], [-60.6, -1.0]",
         "[[91.4, 25.8], [-60.6, -1.0]",
         {file, "limbs[ARM_1].spots[0]", "lies under \"TORSO_1\""}},
        // The arm moved up until its picture leaves the table's bed.
        {"\"position\": [-95.4, -119.0]",
         "\"position\": [-95.4, -159.0]",
         {file, "limbs[ARM_1].position", "reaches past the table's bed"}},
    };
    for (const auto& plant : plants) {
        SetUp();
        replace(file, plant.from, plant.to);
        const engine::FaultLog log = run_content_check(engine::ContentPaths(root));
        EXPECT_TRUE(has_fault(log, plant.expected.file, plant.expected.field, plant.expected.problem))
            << "planted " << plant.to << "; got:\n"
            << describe(log);
    }
}
