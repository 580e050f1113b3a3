#include <gtest/gtest.h>

#include <string>

#include "engine/content/fault_log.h"
#include "engine/core/content_paths.h"
#include "game/autoload.h"
#include "game/records/body_content.h"
#include "planted_content.h"

using namespace xenopsy;

// The insides view and the table objects' looks read cleanly, name pictures that exist,
// and give "floating" to the trays.
TEST(BodyLookContent, ReadsWithoutFaultsAndItsPicturesResolve) {
    const engine::ContentPaths paths(content_root);
    engine::FaultLog log;
    BodyContent content(paths, log);
    EXPECT_TRUE(log.empty()) << describe(log);
    for (const std::string& picture : {content.insides.panel, content.insides.close_image, content.insides.slot_image})
        EXPECT_TRUE(paths.resolve(picture, {".svg", ".png"})) << picture;
    EXPECT_EQ(content.look.animations.count("floating"), 1u);
    EXPECT_EQ(content.look.hologram.size(), 4u);
}

// Every organ set of every species fits the slots of its limb's kind, with one left
// for an item or the job tag; otherwise assembly drops organs with "NO SPACE FOR THE ORGAN!!".
TEST(BodyLookContent, EveryOrganSetFitsItsLimbsSlotsWithOneToSpare) {
    const engine::ContentPaths paths(content_root);
    engine::FaultLog log;
    const GameContent game = load_game_content(paths, log);
    const BodyContent content(paths, log);
    for (const auto& [race, alien] : game.catalogue.ALIENS) {
        for (const OrganSet& set : alien.organs) {
            const LimbParams::TYPES kind = game.catalogue.LIMB_RECORDS.at(set.limb).type;
            auto slots = content.insides.slots.find(kind);
            ASSERT_NE(slots, content.insides.slots.end()) << enum_name(kind);
            EXPECT_GT(slots->second.size(), set.organs.size()) << enum_name(race) << " " << enum_name(set.limb);
        }
    }
}
