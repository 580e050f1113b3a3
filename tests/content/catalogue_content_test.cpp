/*
 * Tests the shipped catalogue first, then deliberately damaged copies of it. The shipped tests run
 * the content check, load the records and compare them with fixed expectations. The PlantedFault
 * tests work on a copy under root, edit its files and look at what the check reports, what the
 * loader still keeps and what the command returns. Every check but one runs with pictures off, so
 * only that one depends on the art.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/content_check.h"
#include "game/records/catalogue_loader.h"
#include "planted_content.h"

using namespace xenopsy;
namespace fs = std::filesystem;

namespace {}  // namespace

TEST(ShippedCatalogue, LoadsWithEveryRecordAndNoFault) {
    engine::ContentPaths paths(content_root);
    // Pictures are off so that this passes without any art.
    const engine::FaultLog log = run_content_check(paths, {.pictures = false});
    EXPECT_TRUE(log.empty()) << describe(log);

    // The check returns only its faults, so the records are loaded again here to be counted.
    engine::FaultLog load_log;
    Catalogue catalogue;
    load_catalogue(paths, catalogue, load_log);
    // The counts are exact: adding or removing a record in the content means changing the number
    // here.
    EXPECT_EQ(catalogue.ALIENS.size(), 20u);
    EXPECT_EQ(catalogue.SKINS.size(), 9u);
    EXPECT_EQ(catalogue.ORGANS.size(), 20u);
    EXPECT_EQ(catalogue.DAMAGES.size(), 17u);
    EXPECT_EQ(catalogue.DISEASES.size(), 13u);
    EXPECT_EQ(catalogue.FEATURES.size(), 6u);
    EXPECT_EQ(catalogue.LIMBS.size(), 13u);
    // This one has to stop the test, because the next line dereferences the pointer.
    ASSERT_NE(catalogue.job_tag(), nullptr);
    EXPECT_EQ(catalogue.job_tag()->str_name(), "Job chip");
}

// The database's limb filter offers 1 to 7: every value finds a species, and vital
// limbs tell species apart.
TEST(ShippedCatalogue, SpeciesCoverEveryLimbCountAndDifferInVitalLimbs) {
    engine::ContentPaths paths(content_root);
    engine::FaultLog log;
    Catalogue catalogue;
    load_catalogue(paths, catalogue, log);
    std::set<int> limb_counts;
    std::set<std::vector<LimbParams::LIMBS>> vital_sets;
    for (const auto& [race, alien] : catalogue.ALIENS) {
        limb_counts.insert(alien.get_limb_amount());
        auto vital = alien.get_vital_limbs(catalogue.ORGANS);
        // Sorting makes the comparison ignore order. Otherwise two species listing the same limbs
        // as A, B and B, A would pass as different.
        std::sort(vital.begin(), vital.end());
        // The insert reports false for a set already present, so the message names the later of
        // the two species that clash.
        EXPECT_TRUE(vital_sets.insert(vital).second) << alien.str_name() << " shares its vital limbs";
    }
    // Equality works both ways: a count that no species has fails, and so does a species with 0 or
    // 8 limbs.
    EXPECT_EQ(limb_counts, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

// Runs once the art is in the content folder: until then there is nothing to resolve.
TEST(ShippedCatalogue, EveryPictureContentOrCodeNamesAndEveryBodyLayoutResolves) {
    if (!fs::exists(content_root / "images")) GTEST_SKIP() << "no art in the content folder yet";
    const engine::FaultLog log = run_content_check(engine::ContentPaths(content_root));
    EXPECT_TRUE(log.empty()) << describe(log);
}

namespace {

// A copy of the catalogue, with the rest of what the check reads: the tuning values,
// the days, the screens' and bodies' layouts, the sounds, the texts, the theme, the
// cursors and the clips.
struct PlantedFault : PlantedContent {
    // Runs before each test, and again for each row of the table below. When the check starts to
    // read another file or folder, it must be added to this list, or the untouched copy will no
    // longer pass.
    void SetUp() override {
        copy_in({"catalogue", "game.json", "audio", "layouts/screens", "layouts/bodies", "layouts/computer", "locale",
                 "ui", "images/cursors", "videos", "days"});
    }
};

// One edit and the fault it must cause: in file, the text from becomes to. An empty from means
// that to replaces the whole file.
struct Plant {
    std::string file, from, to;
    // The fault can be reported in another file than the edited one. Renaming the skin ROCK in
    // skins.json shows up at aliens[NARL].skin, where the reference breaks.
    std::string fault_file, fault_field, problem;
};

}  // namespace

TEST_F(PlantedFault, IsNamedWithFileAndField) {
    // The from texts follow the shipped files' exact spelling and spacing, so reformatting a
    // content file means updating its rows. An empty fault_field stands for a fault of the file as
    // a whole, such as broken JSON. The syntax fault in pl.po is found by line number, so lines
    // added above that entry shift it. The huge identity_reward is 2 to the 64th minus 1, which
    // would become -1 if squeezed into a signed 64-bit number.
    const Plant plants[] = {
        {"catalogue/aliens.json", "\"color\": \"BLUE\"", "\"color\": \"PURPLE\"", "catalogue/aliens.json",
         "aliens[CYTHERON].color", "unknown member name \"PURPLE\""},
        {"catalogue/aliens.json", "\"TORSO_1\", \"TAIL_1\"", "\"TORSO_1\", \"TAIL_9\"", "catalogue/aliens.json",
         "aliens[WORRAK].limbs[1]", "unknown member name \"TAIL_9\""},
        {"catalogue/skins.json", "{\"skin\": \"FUR\",", "{\"skin\": \"FUR\", \"hardness\": 3,", "catalogue/skins.json",
         "skins[FUR].hardness", "unknown field"},
        {"catalogue/skins.json", "{\"skin\": \"ROCK\",", "{\"skin\": \"ROCKY\",", "catalogue/aliens.json",
         "aliens[NARL].skin", "\"ROCK\" has no skin record"},
        {"catalogue/diseases.json", "\"condition\": \"METAL_SHOT\"", "\"condition\": \"NONE\"",
         "catalogue/damages.json", "damages[METAL_SHOT].organ_diseased", "does not name this harm"},
        {"catalogue/diseases.json", ", \"liquid\": \"Neurogel\"", "", "catalogue/diseases.json",
         "diseases[NEURACIS].liquid", "names the substance exactly when it changes one"},
        {"catalogue/aliens.json", "\"lifespan\": [200, 600]", "\"lifespan\": [600, 200]", "catalogue/aliens.json",
         "aliens[NARL].lifespan", "minimum <= maximum"},
        {"catalogue/organs.json", "\"vital\": true", "\"vital\": \"yes\"", "catalogue/organs.json",
         "organs[Grolnix].vital", "expected true or false"},
        {"catalogue/damages.json", "\"damages\": [", "\"damages\": [[", "catalogue/damages.json", "", "not valid JSON"},
        {"game.json", "\"requests_day\": 10,", "\"requests_day\": 10, \"bonus_day\": 3,", "game.json", "bonus_day",
         "unknown field"},
        {"game.json", "\"cryo_price\": {\"0\": 0,", "\"cryo_price\": {\"0\": \"free\",", "game.json", "cryo_price.0",
         "expected a whole number"},
        {"layouts/screens/loading_screen.json", "\"fade_to_black\"", "\"fade_out\"",
         "layouts/screens/loading_screen.json", "fade_to_black", "missing"},
        // Translations: a key code shows, a harm name, and an English key one locale forgot.
        {"locale/pl.po", "msgid \"YES\"\nmsgstr \"Tak\"\n", "", "locale/pl.po", "YES",
         "no translation (used by game/records/text_keys.h"},
        {"locale/en.po", "msgid \"BURNED\"\nmsgstr \"Burned\"\n", "", "locale/en.po", "BURNED",
         "no translation (used by catalogue/damages.json)"},
        {"locale/ru.po", "msgid \"LANGUAGE\"\nmsgstr \"Язык\"\n", "", "locale/ru.po", "LANGUAGE",
         "no translation of an English key"},
        {"locale/pl.po", "msgid \"LANGUAGE\"", "msgid LANGUAGE", "locale/pl.po", "line 16", "expected a quoted string"},
        // Sound recipes: an unknown field, a number out of range, a loop of hours.
        {"audio/sounds/beam.json", "\"wave\": \"saw\", \"attack\"", "\"wave\": \"saw\", \"atack\"",
         "audio/sounds/beam.json", "layers[0].atack", "unknown field"},
        {"audio/sounds/beam.json", "\"frequency\": 640,", "\"frequency\": 64000,", "audio/sounds/beam.json",
         "layers[1].frequency", "expected a number from 1 to 20000, found 64000"},
        {"audio/music/music_1.json", "\"tempo\": 90", "\"tempo\": 1", "audio/music/music_1.json", "",
         "a synthesised sound lasts at most 60 s"},
        // Animations: a value of no kind, an unknown field.
        {"layouts/screens/loading_screen.json", "{\"time\": 0.5, \"value\": 1}", "{\"time\": 0.5, \"value\": \"up\"}",
         "layouts/screens/loading_screen.json", "fade_to_black.tracks[0].keys[1].value", "expected a colour"},
        {"layouts/screens/loading_screen.json", "\"length\": 0.5,", "\"length\": 0.5, \"speed\": 2,",
         "layouts/screens/loading_screen.json", "fade_to_black.speed", "unknown field"},
        // Layout ranges: a draw order no int holds, a place off every canvas.
        {"layouts/bodies/narl.json", "\"z\": 0,", "\"z\": 1e300,", "layouts/bodies/narl.json", "limbs[0].z",
         "expected a whole number from -4096 to 4096, found 1e+300"},
        {"layouts/screens/splash.json", "[960, 540]", "[960, 1e12]", "layouts/screens/splash.json", "logo_position",
         "expected a point [x, y] from -8000 to 8000"},
        {"ui/theme.json", "\"font_color\": \"48c6c9\"", "\"font_color\": \"teal\"", "ui/theme.json",
         "colors.font_color", "expected a colour"},
        {"images/cursors/hotspots.json", "\"grab\": [24, 24]", "\"grab\": [24, 1e9]", "images/cursors/hotspots.json",
         "grab", "expected a point [x, y] from 0 to 256"},
        // Money that would wrap, a key written twice, nesting past the limit.
        {"game.json", "\"identity_reward\": 40", "\"identity_reward\": 18446744073709551615", "game.json",
         "identity_reward", "expected a whole number from -1000000000 to 1000000000"},
        {"game.json", "\"cause_reward\": 40,", "\"cause_reward\": 40, \"cause_reward\": 41,", "game.json",
         "cause_reward", "repeated key"},
        {"game.json", "\"protocols\": [", "\"protocols\": " + std::string(100000, '[') + std::string(100000, ']'),
         "game.json", "", "nested deeper than 64 levels"},
        // A clip that is no clip (the whole file replaced).
        {"videos/sample.ogv", "", "OggS, and nothing more", "videos/sample.ogv", "", "not a playable Theora clip"},
    };
    for (const Plant& plant : plants) {
        // The framework calls SetUp once per test, not per row. Without a fresh copy the damage
        // would pile up: the first two rows both edit aliens.json, and the second would run with
        // PURPLE still in it.
        SetUp();
        // Opening the stream empties the file first, and the temporary closes at the end of the
        // statement, so the text is on disk before the check reads it.
        if (plant.from.empty())
            std::ofstream(root / plant.file) << plant.to;
        else
            replace(plant.file, plant.from, plant.to);
        const engine::FaultLog log = run_content_check(engine::ContentPaths(root), {.pictures = false});
        // A row that fails does not stop the loop; the message shows its planted text and the
        // whole log, to tell which row it was.
        EXPECT_TRUE(has_fault(log, plant.fault_file, plant.fault_field, plant.problem))
            << "planted " << plant.to << "; got:\n"
            << describe(log);
    }
}

// Plants a small fault and a large one together to see how far each reaches. A bad colour must not
// cost the species its record or its other fields, while a file that cannot be parsed leaves its
// own table empty and the others full.
TEST_F(PlantedFault, LeavesTheRestLoaded) {
    replace("catalogue/aliens.json", "\"color\": \"BLUE\"", "\"color\": \"PURPLE\"");
    // The extra bracket is never closed, so the whole file stops being valid JSON.
    replace("catalogue/damages.json", "\"damages\": [", "\"damages\": [[");
    engine::FaultLog log;
    Catalogue catalogue;
    load_catalogue(engine::ContentPaths(root), catalogue, log);
    EXPECT_EQ(catalogue.ALIENS.size(), 20u);
    // The skin is read from the very record whose colour is bad.
    EXPECT_EQ(catalogue.ALIENS.at(AlienParams::RACES::CYTHERON).skin, SkinParams::SKINS::CRYSTAL);
    EXPECT_TRUE(catalogue.DAMAGES.empty());
    EXPECT_EQ(catalogue.DISEASES.size(), 13u);
}

TEST_F(PlantedFault, MakesTheCommandFail) {
    // The untouched copy must give 0 first, which shows that the 1 below comes from the removed
    // file.
    EXPECT_EQ(check_content(engine::ContentPaths(root), {.pictures = false}), 0);
    fs::remove(root / "catalogue/features.json");
    EXPECT_EQ(check_content(engine::ContentPaths(root), {.pictures = false}), 1);
}
