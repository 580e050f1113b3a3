#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/content_paths.h"
#include "game/generator/body_draws.h"
#include "game/records/body_check.h"
#include "game/records/catalogue_loader.h"
#include "planted_content.h"

using namespace xenopsy;

namespace {

constexpr int SEEDS = 60;

const Catalogue& shipped_catalogue() {
    static const Catalogue catalogue = [] {
        Catalogue loaded;
        engine::FaultLog log;
        load_catalogue(engine::ContentPaths(content_root), loaded, log);
        return loaded;
    }();
    return catalogue;
}

bool contains(const std::vector<LimbParams::LIMBS>& limbs, LimbParams::LIMBS limb) {
    return std::find(limbs.begin(), limbs.end(), limb) != limbs.end();
}

}  // namespace

// Every body the generator makes before day 5, of every species, holds to the harm
// system the player reasons with: one cause, on a vital limb, that the skin lets through,
// with what it leaves in the organs and substances.
TEST(GeneratedBodies, PassTheBodyCheckForEverySpecies) {
    const Catalogue& data = shipped_catalogue();
    ASSERT_EQ(data.ALIENS.size(), 20u);
    std::set<DamageTypes::TYPES> drawn;
    for (const auto& [race, species] : data.ALIENS)
        for (int seed = 0; seed < SEEDS; ++seed) {
            SCOPED_TRACE(species.str_name() + ", seed " + std::to_string(seed));
            engine::Random random{uint64_t(seed)};
            const auto body = BodyDraws(data, random).create_body(race, {}, seed % BodyDraws::HARMLESS_FROM_DAY);
            engine::FaultLog log;
            check_body(*body, data, "generated", "body", log);
            EXPECT_TRUE(log.empty()) << describe(log);
            ASSERT_EQ(body->damaged_limbs.size(), 1u);
            const DamagedLimbs& cause = *body->damaged_limbs[0];
            EXPECT_TRUE(cause.is_cause);
            EXPECT_EQ(cause.how_long, Damaged::TIME::LESS_DAY);
            EXPECT_TRUE(contains(species.get_vital_limbs(data.ORGANS), cause.limb));
            EXPECT_FALSE(data.SKINS.at(species.skin).resists(cause.damage));
            drawn.insert(cause.damage);
        }
    // Fifteen harms can be drawn, and every one of them is met on some skin.
    EXPECT_EQ(drawn.size(), 15u);
}

TEST(GeneratedBodies, FromDayFiveCarryNoHarm) {
    const Catalogue& data = shipped_catalogue();
    for (int day : {5, 6, 12}) {
        engine::Random random{uint64_t(day)};
        const auto body = BodyDraws(data, random).create_body(AlienParams::RACES::NYDRAX, {}, day);
        EXPECT_TRUE(body->damaged_limbs.empty());
        EXPECT_TRUE(body->damaged_organs.empty());
        EXPECT_TRUE(body->damaged_liquids.empty());
    }
}

TEST(GeneratedBodies, FeaturesAndDirtLieOnTheSpeciesLimbs) {
    using F = FeatureParams::TYPES;
    const Catalogue& data = shipped_catalogue();
    const AlienParams& species = data.ALIENS.at(AlienParams::RACES::XELVAX);
    std::set<size_t> stains;
    for (int seed = 0; seed < SEEDS; ++seed) {
        engine::Random random{uint64_t(seed)};
        const auto body = BodyDraws(data, random).create_body(species.race, {F::MOLE, F::SCAR}, 6);
        // Two features land on one or two limbs; a later one on the same limb replaces the first.
        EXPECT_GE(body->features.size(), 1u);
        EXPECT_LE(body->features.size(), 2u);
        if (body->features.size() == 1) {
            EXPECT_EQ(body->features.begin()->second, F::SCAR);
        }
        for (const auto& [limb, feature] : body->features) EXPECT_TRUE(contains(species.limbs, limb));
        for (LimbParams::LIMBS limb : body->dirt) EXPECT_TRUE(contains(species.limbs, limb));
        stains.insert(body->dirt.size());
        EXPECT_TRUE(body->items_inside.empty());
        EXPECT_TRUE(body->limbs.empty());
        EXPECT_EQ(body->occupation, CaseParams::OCCUPATIONS::NONE);
    }
    EXPECT_EQ(stains, (std::set<size_t>{0, 1, 2, 3}));
}
