/*
 * Builds whole bodies from BodyParams and checks what lands in the node tree: limbs, organs,
 * marks, holograms, loose limbs and items. A test starts a world, fills in the parameters, calls
 * make_body() and then finds nodes by limb, group or name. Settings on the level or manager must
 * be made after the world starts and before the body is built. Where the outcome depends on
 * chance, a test runs through fixed seeds, each with a fresh world. The last test tries the rules
 * for sharing a spot on bare nodes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "body_world.h"
#include "engine/render/texture.h"
#include "engine/scene2d/sprite2d.h"
#include "game/body/damage_mark.h"
#include "game/body/hologram.h"
#include "game/body/item.h"
#include "game/singletons/data.h"
#include "game/singletons/free_spot.h"

using namespace xenopsy;
using L = LimbParams::LIMBS;
using D = DamageTypes::TYPES;
using R = AlienParams::RACES;

namespace {

// Counts each place where the text occurs, not only whole lines. The search resumes one character
// after each hit, so it moves on every time and ends at npos.
int count_lines(const std::string& text, const std::string& line) {
    int count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
    return count;
}

}  // namespace

// Adds nothing of its own. Each test starts the world itself, because some need a certain seed or
// several worlds.
struct BodyAssembly : BodyWorld {};

TEST_F(BodyAssembly, LimbsFollowTheSpeciesLayoutWithOneViewEach) {
    start_body_world();
    BodyParams params;
    params.alien = R::CYTHERON;
    Body* body = make_body(params);
    std::vector<L> order;
    for (Limb* limb : body->get_limbs()) {
        order.push_back(limb->limb);
        ASSERT_NE(limb->get_insides(), nullptr);
        EXPECT_TRUE(limb->get_insides()->is_in_group(Insides::GROUP));
        EXPECT_FALSE(limb->get_insides()->is_visible());
        // Every view lists every limb of the body.
        EXPECT_EQ(limb->get_insides()->get_other_limbs()->get_child_count(), 5u);
    }
    EXPECT_EQ(order, (std::vector<L>{L::TAIL_1, L::ARM_1, L::ARM_2, L::TORSO_1, L::HEAD_1}));
    // Cytheron's organ sets fill the views: every organ is numbered and healthy.
    for (Organ* organ : organs_of(*limb_of(*body, L::TORSO_1)->get_insides()->get_organs())) {
        EXPECT_GE(organ->number, 1);
        EXPECT_EQ(organ->condition, OrganParams::CONDITIONS::HEALTHY);
        EXPECT_TRUE(organ->is_in_group("draggable"));
        EXPECT_FLOAT_EQ(organ->get_scale().x, 1.0f);
    }
}

// Cytheron has a Lympathra in each arm: ARM_1 comes first in the scene, so it is number 1.
TEST_F(BodyAssembly, OrgansOfOneKindAreNumberedInLimbOrderAndOnlyTheNumberedOneIsHarmed) {
    start_body_world();
    BodyParams params;
    params.alien = R::CYTHERON;
    auto harm = std::make_shared<DamagedOrgans>();
    harm->organ = OrganParams::TYPES::Lympathra;
    // Numbers run across the whole body, so 2 means the Lympathra in the second arm, not a second
    // one within the same arm.
    harm->number = 2;
    harm->damage = D::BURNED;
    harm->disease = DiseaseTypes::TYPES::CARDRYZE;
    params.damaged_organs.push_back(harm);
    Body* body = make_body(params);

    // Returns the first Lympathra in that limb's view, or null, which the assertion below catches
    // before either pointer is used.
    auto lympathra = [&](L limb) -> Organ* {
        for (Organ* organ : organs_of(*limb_of(*body, limb)->get_insides()->get_organs()))
            if (organ->resource->type == OrganParams::TYPES::Lympathra) return organ;
        return nullptr;
    };
    Organ* first = lympathra(L::ARM_1);
    Organ* second = lympathra(L::ARM_2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->number, 1);
    EXPECT_EQ(second->number, 2);
    // The first organ is of the same kind but has another number, so neither damage nor disease
    // may reach it.
    EXPECT_TRUE(first->damage.empty());
    EXPECT_EQ(first->condition, OrganParams::CONDITIONS::HEALTHY);
    EXPECT_EQ(second->damage, std::vector<D>{D::BURNED});
    EXPECT_EQ(second->disease, std::vector<DiseaseTypes::TYPES>{DiseaseTypes::TYPES::CARDRYZE});
    EXPECT_EQ(second->condition, OrganParams::CONDITIONS::DAMAGED);
    // The mark lies on the organ's picture, larger, in no group.
    auto* mark =
        second->get_image()->find_child_as<DamageMark>(damage_display_name(D::BURNED, Data::of(tree()).tr), false);
    // The mark is named after the damage in the current language, so it is looked up through the
    // same translation.
    ASSERT_NE(mark, nullptr);
    EXPECT_FLOAT_EQ(mark->get_scale().x, Body::ORGAN_MARK_SCALE);
    EXPECT_TRUE(mark->get_groups().empty());
}

// Cytheron's ARM_1 has three spots.
TEST_F(BodyAssembly, FourDamagesOnThreeSpotsGiveThreeMarksAndOneMessage) {
    start_body_world();
    BodyParams params;
    params.alien = R::CYTHERON;
    // BURNED comes twice and counts as two damages, which makes four for the arm's three spots.
    for (D damage : {D::BURNED, D::IMPACTED, D::LASER_SHOT, D::BURNED})
        params.damaged_limbs.push_back(limb_harm(L::ARM_1, damage));
    params.features[L::ARM_1] = FeatureParams::TYPES::SCAR;
    // The message is printed while the body is built, so the capture surrounds only that call.
    testing::internal::CaptureStderr();
    Body* body = make_body(params);
    const std::string errors = testing::internal::GetCapturedStderr();

    Limb* arm = limb_of(*body, L::ARM_1);
    ASSERT_EQ(arm->get_image()->get_child_count(), 3u);
    EXPECT_EQ(marks_on(*arm, "damages").size(), 3u);
    EXPECT_EQ(count_lines(errors, NO_SPACE_DAMAGE), 1);
    // The limb still records all four damages; only the picture of the fourth is missing.
    EXPECT_EQ(arm->damage.size(), 4u);
    // One mark a spot; the feature shares its spot with a mark.
    for (const auto& spot : arm->get_image()->get_children()) {
        int damages = 0;
        // Adds 1 for each child in the group, so a feature on the same spot is not counted.
        for (const auto& mark : spot->get_children()) damages += mark->is_in_group("damages");
        EXPECT_EQ(damages, 1);
    }
    EXPECT_EQ(marks_on(*arm, "features").size(), 1u);
    // The impact mark takes the species' colour.
    const Catalogue& data = Data::of(tree());
    // Two lookups: the species gives the name of a colour, and the table of colours gives its
    // value.
    const engine::Color tint = data.COLORS.at(data.ALIENS.at(R::CYTHERON).color);
    int tinted = 0;
    for (engine::Node* mark : marks_on(*arm, "damages")) {
        auto* sprite = static_cast<engine::Sprite2D*>(mark);
        if (mark->get_name() == damage_display_name(D::IMPACTED, data.tr)) {
            EXPECT_EQ(sprite->get_modulate(), tint);
            ++tinted;
        }
    }
    // Zero is allowed, since the impact may be the damage that found no free spot.
    EXPECT_LE(tinted, 1);
}

TEST_F(BodyAssembly, ASeveredLimbIsAHologramWithItsFeatureAndNoMark) {
    start_body_world();
    BodyParams params;
    params.alien = R::CYTHERON;
    params.damaged_limbs.push_back(limb_harm(L::TAIL_1, D::SEVERED));
    params.features[L::TAIL_1] = FeatureParams::TYPES::TATTOO;
    // The tail is listed although it is severed, to show that its dirt is dropped while the
    // torso's stays.
    params.dirt = {L::TAIL_1, L::TORSO_1};
    // Asks for the tail as a loose limb as well: the body keeps a hologram in its place, and the
    // real one lies in the tray.
    params.limbs = {L::TAIL_1};
    Body* body = make_body(params);

    Limb* tail = limb_of(*body, L::TAIL_1);
    EXPECT_TRUE(is_hologram(*tail->get_image()));
    EXPECT_FALSE(tail->get_shadow()->is_visible());
    EXPECT_TRUE(marks_on(*tail, "damages").empty());
    auto* feature = tail->get_image()->find_child_as<engine::Sprite2D>("Feature");
    ASSERT_NE(feature, nullptr);
    EXPECT_TRUE(is_hologram(*feature));
    EXPECT_TRUE(is_hologram(*tail->get_insides()->get_image()));
    // Dirt listed for the missing limb is not shown; the torso's is.
    EXPECT_TRUE(marks_on(*tail, "cleanable").empty());
    EXPECT_EQ(marks_on(*limb_of(*body, L::TORSO_1), "cleanable").size(), 1u);

    // Its loose copy lies in the first tray marker at 0.6, with healthy organs numbered 0.
    auto* loose = dynamic_cast<Limb*>(level->tray->get_child(0)->get_child(0));
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->limb, L::TAIL_1);
    EXPECT_FLOAT_EQ(loose->get_scale().x, Body::LOOSE_LIMB_SCALE);
    ASSERT_NE(loose->get_insides(), nullptr);
    // A loose limb belongs to no body, so its view has no other limbs to offer.
    EXPECT_EQ(loose->get_insides()->get_other_limbs()->get_child_count(), 0u);
    const auto loose_organs = organs_of(*loose->get_insides()->get_organs());
    EXPECT_FALSE(loose_organs.empty());
    for (Organ* organ : loose_organs) EXPECT_EQ(organ->number, 0);
    // The body's own views list no button for the loose limb.
    EXPECT_EQ(limb_of(*body, L::TORSO_1)->get_insides()->get_other_limbs()->get_child_count(), 5u);
}

// A loose limb lies at 0.6 where its slot has room, and smaller where it would overhang.
TEST_F(BodyAssembly, ALooseLimbFitsItsTraySlot) {
    struct Case {
        engine::Vec2 slot;
        const char* bound;  // what limits it
    };
    for (const Case& c :
         {Case{{800, 400}, "the loose size"}, Case{{200, 400}, "the width"}, Case{{800, 40}, "the height"}}) {
        // Each case needs a world of its own, and the slot size must be set before make_body()
        // places the limb.
        start_body_world();
        level->slot_size = c.slot;
        BodyParams params;
        params.alien = R::CYTHERON;
        params.damaged_limbs.push_back(limb_harm(L::TAIL_1, D::SEVERED));
        params.limbs = {L::TAIL_1};
        make_body(params);
        auto* loose = dynamic_cast<Limb*>(level->tray->get_child(0)->get_child(0));
        ASSERT_NE(loose, nullptr);
        // The size as it lies in the tray: the texture's size times the scale. With the 200 wide
        // slot, a limb wider than that at 0.6 has to shrink until this width is 200.
        const engine::Vec2 size = loose->get_image()->get_texture()->size() * loose->get_scale().x;
        EXPECT_LE(loose->get_scale().x, Body::LOOSE_LIMB_SCALE + 1e-6f) << c.bound;
        EXPECT_LE(size.x, c.slot.x + 0.01f) << c.bound;
        EXPECT_LE(size.y, c.slot.y + 0.01f) << c.bound;
        // Bound on one side at least: as large as the slot lets it be.
        const bool bound = loose->get_scale().x == Body::LOOSE_LIMB_SCALE || std::abs(size.x - c.slot.x) < 0.01f ||
                           std::abs(size.y - c.slot.y) < 0.01f;
        EXPECT_TRUE(bound) << c.bound;
    }
}

// Whichever view the tag lands in, a severed limb's tag is a hologram that cannot be taken.
TEST_F(BodyAssembly, AJobTagInASeveredLimbIsAHologramOutOfReach) {
    bool severed_seen = false;
    bool whole_seen = false;
    // Where the tag lands depends on the seed. The loop stops once it has seen a tag in the tail
    // and one elsewhere, or after 40 seeds.
    for (uint64_t seed = 1; seed <= 40 && !(severed_seen && whole_seen); ++seed) {
        start_body_world(0, seed);
        BodyParams params;
        params.alien = R::CYTHERON;
        params.damaged_limbs.push_back(limb_harm(L::TAIL_1, D::SEVERED));
        params.occupation = CaseParams::OCCUPATIONS::MILITARY;
        Body* body = make_body(params);
        EXPECT_EQ(body->r_occup, CaseParams::OCCUPATIONS::MILITARY);
        auto items = tree().get_nodes_in_group("items");
        ASSERT_EQ(items.size(), 1u);
        auto* tag = static_cast<Item*>(items[0]);
        EXPECT_EQ(tag->item_desc, "MILITARY");
        ASSERT_NE(tag->get_image()->find_child("OccupationIcon", false), nullptr);
        // The tree itself tells where the tag lies, and the tag's flag, its hologram and its group
        // are all compared with that.
        const bool in_tail = limb_of(*body, L::TAIL_1)->is_ancestor_of(tag);
        EXPECT_EQ(tag->is_severed, in_tail);
        EXPECT_EQ(is_hologram(*tag->get_image()), in_tail);
        EXPECT_EQ(tag->is_in_group("draggable"), !in_tail);
        (in_tail ? severed_seen : whole_seen) = true;
    }
    // Fails if the seeds only ever gave one of the two places, since half of the checks would then
    // never have run.
    EXPECT_TRUE(severed_seen && whole_seen);
}

TEST_F(BodyAssembly, AuthoredFeaturesAndDirtSuppressTheRandomOnes) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        start_body_world(0, seed);
        // With both days at 0 random features and dirt are allowed from the start, so only the
        // authored ones can be holding them back.
        manager().feature_from_day = 0;
        manager().dirt_from_day = 0;
        BodyParams params;
        params.alien = R::CYTHERON;
        params.features[L::HEAD_1] = FeatureParams::TYPES::MOLE;
        params.dirt = {L::TORSO_1};
        Body* body = make_body(params);
        EXPECT_EQ(tree().get_nodes_in_group("features").size(), 1u);
        // These two fields record only a random feature; the authored mole does not appear in
        // them.
        EXPECT_EQ(body->r_feature, FeatureParams::TYPES::NONE);
        EXPECT_EQ(body->r_limb, L::NONE);
        EXPECT_EQ(tree().get_nodes_in_group("cleanable").size(), 1u);
        EXPECT_EQ(marks_on(*limb_of(*body, L::TORSO_1), "cleanable").size(), 1u);
    }
}

// Without authored ones, some seeds give a random feature, named in r_feature and r_limb.
TEST_F(BodyAssembly, RandomFeatureIsRecordedWhereItLies) {
    int with_feature = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        start_body_world(0, seed);
        manager().feature_from_day = 0;
        BodyParams params;
        params.alien = R::CYTHERON;
        Body* body = make_body(params);
        auto features = tree().get_nodes_in_group("features");
        // Nothing recorded must also mean nothing placed, so the record and the tree agree in both
        // directions.
        if (body->r_feature == FeatureParams::TYPES::NONE) {
            EXPECT_TRUE(features.empty());
            continue;
        }
        ++with_feature;
        ASSERT_EQ(features.size(), 1u);
        EXPECT_TRUE(limb_of(*body, body->r_limb)->is_ancestor_of(features[0]));
    }
    // Some seeds give a feature and some do not; 0 or 12 would mean that chance plays no part.
    EXPECT_GT(with_feature, 0);
    EXPECT_LT(with_feature, 12);
}

TEST_F(BodyAssembly, NoJobTagForTheUnemployedOrBeforeItsDay) {
    start_body_world();
    BodyParams params;
    params.alien = R::CYTHERON;
    params.occupation = CaseParams::OCCUPATIONS::UNEMPLOYED;
    EXPECT_EQ(make_body(params)->r_occup, CaseParams::OCCUPATIONS::UNEMPLOYED);
    // An occupation left at NONE is also recorded as UNEMPLOYED here. Both bodies share one world,
    // so the empty group at the end covers the two of them.
    params.occupation = CaseParams::OCCUPATIONS::NONE;
    EXPECT_EQ(make_body(params)->r_occup, CaseParams::OCCUPATIONS::UNEMPLOYED);
    EXPECT_TRUE(tree().get_nodes_in_group("items").empty());
}

TEST_F(BodyAssembly, AnItemInsideTakesTheFirstFreeSlot) {
    start_body_world();
    const Catalogue& data = Data::of(tree());
    BodyParams params;
    params.alien = R::CYTHERON;
    // Items are fetched by their key in the catalogue, while the name checked below is the one
    // shown to the player.
    params.items_inside[L::HEAD_1] = data.ITEMS.at("courier_log");
    Body* body = make_body(params);
    Insides* head = limb_of(*body, L::HEAD_1)->get_insides();
    size_t first_free = 0;
    auto items = tree().get_nodes_in_group("items");
    ASSERT_EQ(items.size(), 1u);
    auto* item = static_cast<Item*>(items[0]);
    EXPECT_EQ(item->item_name, "Courier log");
    // Every slot before the item's holds an organ.
    const engine::Node* slot = item->get_parent();
    // Walks the slots from the front until it meets the item's own. An empty slot on the way would
    // mean that the item skipped a free place.
    for (first_free = 0; head->get_organs()->get_child(first_free) != slot; ++first_free)
        EXPECT_GT(head->get_organs()->get_child(first_free)->get_child_count(), 0u);
}

TEST(FreeSpot, MarkRulesLetAFeatureAndADamageShareButNotTwoOfAKind) {
    engine::Node spot("Spot");
    auto taken_by_damage = spot_rules::holds_mark_of("damages", 2);
    auto taken_by_dirt = spot_rules::holds_mark_of("cleanable", 3);
    EXPECT_FALSE(taken_by_damage(spot));
    // A child in neither group: the rule goes by groups, so this one does not take the spot.
    spot.make_child<engine::Node>("Feature");
    EXPECT_FALSE(taken_by_damage(spot));
    spot.make_child<engine::Node>("Damage")->add_to_group("damages");
    EXPECT_TRUE(taken_by_damage(spot));
    // The spot now holds a damage mark but is still free for dirt, since each rule looks only for
    // its own kind.
    EXPECT_FALSE(taken_by_dirt(spot));
    spot.make_child<engine::Node>("Dirt")->add_to_group("cleanable");
    EXPECT_TRUE(taken_by_dirt(spot));
    // The strictest rule: a single child of whatever kind makes the spot taken.
    EXPECT_TRUE(spot_rules::has_any_child(spot));
}
