/*
 * Checks the display texts of catalogue records, then the lookup helpers of the catalogue itself,
 * and last the rules for vital limbs and skin resistance. Records are filled by hand, and
 * table-driven loops change one field at a time and compare the text. A marking translator
 * separates translated keys from text that is returned as it stands, so brackets in an expected
 * value matter.
 */
#include <gtest/gtest.h>

#include "game/records/catalogue.h"

using namespace xenopsy;

namespace {

// Marks every translated key, so a test sees which texts went through translation.
std::string bracketed(std::string_view key) { return "<" + std::string(key) + ">"; }

using L = LimbParams::LIMBS;
using DT = DamageParams::TYPES;
using DS = DiseaseParams::TYPES;
using SUB = SubChangeParams::TYPES;
using O = OrganParams::TYPES;

// Organs are not vital unless asked for, so the text tests can leave that argument out.
OrganParams organ(O type, bool vital = false) {
    OrganParams record;
    record.type = type;
    record.vital = vital;
    return record;
}

}  // namespace

TEST(LimbParamsText, OrdinalNamesForTheFirstEightSlots) {
    // Eight slots have an ordinal text and the rest fall back to the member name, so LEG_3 stays
    // LEG_3. The catalogue's get_limb, tested further down, writes the same limb as a translated
    // kind with a number.
    const std::pair<L, const char*> cases[] = {
        {L::TORSO_1, "1st TORSO"}, {L::HEAD_1, "1st HEAD"}, {L::HEAD_2, "2nd HEAD"},         {L::ARM_1, "1st ARM"},
        {L::ARM_2, "2nd ARM"},     {L::LEG_1, "1st LEG"},   {L::LEG_2, "2nd LEG"},           {L::TAIL_1, "1st TAIL"},
        {L::LEG_3, "LEG_3"},       {L::TORSO_2, "TORSO_2"}, {L::APPENDAGE_1, "APPENDAGE_1"}, {L::NONE, "NONE"},
    };
    for (const auto& [limb, text] : cases) {
        LimbParams record;
        record.limb = limb;
        EXPECT_EQ(record.str_name(), text);
    }
}

// The member name is put in capitals without passing through translation.
TEST(OrganParamsText, MemberNameInCapitals) {
    EXPECT_EQ(organ(O::Grolnix).str_name(), "GROLNIX");
    EXPECT_EQ(organ(O::Fluxwell).str_name(), "FLUXWELL");
}

TEST(DamageParamsText, HarmPageTexts) {
    // The empty braces give every field a defined value, so texts that read fields not set here do
    // not depend on leftover memory.
    DamageParams damage{};
    damage.type = DT::LASER_SHOT;
    damage.visibility = true;
    damage.spread = false;
    EXPECT_EQ(damage.str_name(bracketed), "<LASER_SHOT>");
    EXPECT_EQ(damage.str_visible(bracketed), "<YES>");
    // The condition text follows spread: false asks for a vital place, true accepts any.
    EXPECT_EQ(damage.str_condition(bracketed), "<DAMAGE_CONDITION_VITAL>");
    damage.visibility = false;
    damage.spread = true;
    EXPECT_EQ(damage.str_visible(bracketed), "<NO>");
    EXPECT_EQ(damage.str_condition(bracketed), "<DAMAGE_CONDITION_ANY>");

    using N = DamageParams::NUM_ORGANS;
    // The underline tags are part of the returned text, and str_target takes no translator, so
    // these strings are compared whole.
    const std::pair<N, const char*> targets[] = {
        {N::NONE, "NO AFFECT"},
        {N::ZERO_ONE_LIMB, "[u]0-1[/u] ORGAN IN [u]A BODY PART[/u]"},
        {N::ONE_LIMB, "[u]1[/u] ORGAN IN [u]A BODY PART[/u]"},
        {N::ONE_BODY, "[u]1[/u] ORGAN IN [u]THE WHOLE BODY[/u]"},
        {N::ALL_LIMB, "[u]ALL[/u] ORGANS IN [u]A BODY PART[/u]"},
        {N::ALL_BODY, "[u]ALL[/u] ORGANS IN [u]THE WHOLE BODY[/u]"},
    };
    for (const auto& [affected, text] : targets) {
        damage.organs_affected = affected;
        EXPECT_EQ(damage.str_target(), text);
    }
}

TEST(DamageParamsText, EffectOnOrgans) {
    // With no disease the damage name stands alone, which gives NONE when both are missing. With
    // only a disease its name stands alone, and with both they are joined by a plus sign.
    const std::tuple<DT, DS, const char*> cases[] = {
        {DT::NONE, DS::NONE, "NONE"},  // the disease rule comes first
        {DT::NONE, DS::VIRELLUS, "VIRELLUS"},
        {DT::METAL_SHOT, DS::NONE, "METAL_SHOT"},
        {DT::BURNED, DS::THERMALAE, "BURNED + THERMALAE"},
    };
    for (const auto& [damaged, diseased, text] : cases) {
        DamageParams damage{};
        damage.organ_damaged = damaged;
        damage.organ_diseased = diseased;
        EXPECT_EQ(damage.str_affect(), text);
    }
}

TEST(DiseaseParamsText, DiseasePageTexts) {
    DiseaseParams disease{};
    disease.type = DS::MORBEXIS;
    disease.condition = DT::METAL_SHOT;
    EXPECT_EQ(disease.str_name(), "MORBEXIS");
    // Two translated keys surround the translated harm, with the colour tags and the line break
    // added outside translation. Without a condition a single key replaces the whole sentence.
    EXPECT_EQ(disease.str_condition(bracketed), "<BODY_WAS> [color=yellow]<METAL_SHOT>[/color] &\n<NOT_RESISTANT>");
    disease.condition = DT::NONE;
    EXPECT_EQ(disease.str_condition(bracketed), "<NO_CONDITION>");
    EXPECT_EQ(disease.str_visible(bracketed), "<NO>");  // invisible until play shows it
    // The target has not been set yet, so this checks the default. It has to come before the next
    // line overwrites it.
    EXPECT_EQ(disease.str_target(), "1 SUBSTANCE");
    disease.target = DiseaseParams::TARGET::NONE;
    EXPECT_EQ(disease.str_target(), "NO AFFECT");

    const std::pair<SUB, const char*> affects[] = {
        {SUB::NONE, "NO AFFECT"},
        {SUB::SUB_0, "❌ SUBSTANCE"},
        {SUB::SUB_LESS_NORM, "🔽 SUBSTANCE"},
        {SUB::SUB_MORE_NORM, "🔼 SUBSTANCE"},
        {SUB::HARM_ADDED, "➕ HARMFUL SUBSTANCE"},
        {SUB::SAFE_ADDED, "➕ NEUTRAL SUBSTANCE"},
    };
    // The target is still NONE from the step above, yet the text follows sub_changed.
    for (const auto& [change, text] : affects) {
        disease.sub_changed = change;
        EXPECT_EQ(disease.str_affect(), text);
    }
}

namespace {

// The test framework builds a new fixture for each test, so colour icons and damages added in one
// do not reach another. SetUp installs the translator before any helper is called.
struct DataHelpers : testing::Test {
    Catalogue data;
    void SetUp() override { data.tr = bracketed; }
};

}  // namespace

TEST_F(DataHelpers, LimbNamesAreTranslatedKindsWithTheirNumber) {
    // The member name is split into a kind, which is translated, and a number in round brackets.
    // NONE has no number and comes back untranslated.
    const std::pair<L, const char*> cases[] = {
        {L::TORSO_1, "<TORSO>(1)"}, {L::TORSO_2, "<TORSO>(2)"},
        {L::TORSO_3, "<TORSO>(3)"}, {L::HEAD_2, "<HEAD>(2)"},
        {L::ARM_1, "<ARM>(1)"},     {L::LEG_3, "<LEG>(3)"},
        {L::TAIL_1, "<TAIL>(1)"},   {L::APPENDAGE_2, "<APPENDAGE>(2)"},
        {L::NONE, "NONE"},
    };
    for (const auto& [limb, text] : cases) EXPECT_EQ(data.get_limb(limb), text);
}

TEST_F(DataHelpers, TimeSinceHarm) {
    using T = Damaged::TIME;
    // The first sign is the "less than" of the text itself; only the pair around D_AGO comes from
    // the translator.
    EXPECT_EQ(data.get_time(T::LESS_DAY), "<1 <D_AGO>");
    EXPECT_EQ(data.get_time(T::TWO_DAYS), "2 <D_AGO>");
    EXPECT_EQ(data.get_time(T::MORE_THREE_DAYS), ">3 <D_AGO>");
}

// Some keys differ from the member they stand for: DISPOSAL gives DISPOSITION, DESTINATION gives
// CONTENTS, INVESTIGATION gives INSTITUTE, and the destination DISPOSITION gives INCINERATION. The
// unbracketed results are member names that skip translation.
TEST_F(DataHelpers, RuleAndRecordNames) {
    using A = RuleActionParams::ACTIONS;
    using D = RuleActionParams::DESTINATION_TYPES;
    EXPECT_EQ(data.get_act(A::DISPOSAL), "<DISPOSITION>");
    EXPECT_EQ(data.get_act(A::DESTINATION), "<CONTENTS>");
    EXPECT_EQ(data.get_act(A::CLEANING), "<CLEANING>");
    EXPECT_EQ(data.get_contents(D::INVESTIGATION), "<INSTITUTE>");
    EXPECT_EQ(data.get_contents(D::DISPOSITION), "<INCINERATION>");
    EXPECT_EQ(data.get_contents(D::KEEP), "KEEP");
    EXPECT_EQ(data.get_disposition(RuleActionParams::DISPOSAL_TYPES::NO_BURIAL), "NO_BURIAL");
    EXPECT_EQ(data.get_cond(RuleConditionParams::CONDITIONS::NAME), "NAME");
    EXPECT_EQ(data.get_occupation(CaseParams::OCCUPATIONS::SEL_CORP), "SEL_CORP");
    EXPECT_EQ(data.get_item(ItemParams::TYPES::JOB_CHIP), "JOB_CHIP");
    EXPECT_EQ(data.get_length_str(AlienParams::HEIGHT::MEDIUM), "MEDIUM");
    EXPECT_EQ(data.get_organ(OrganParams::TYPES::Kardon), "KARDON");
}

TEST_F(DataHelpers, ColoursIconsAndDamageLookups) {
    using C = AlienParams::COLOR;
    // Colours are hexadecimal digits without a leading hash. NONE still has a value, white, while
    // GRAY and YELLOW give an empty result that a caller must test for.
    EXPECT_EQ(data.get_color(C::NONE), "ffffff");
    EXPECT_EQ(data.get_color(C::RED), "fc86ba");
    EXPECT_EQ(data.get_color(C::GREEN), "57ac79");
    EXPECT_EQ(data.get_color(C::BLUE), "5f9dd3");
    EXPECT_FALSE(data.get_color(C::GRAY));
    EXPECT_FALSE(data.get_color(C::YELLOW));

    data.COLOR_ICONS[C::RED] = "images/icons/colors/red.png";
    EXPECT_EQ(data.get_color_ico(C::RED), "images/icons/colors/red.png");
    // An icon missing from its table gives an empty path, unlike a missing colour or damage, which
    // gives no value.
    EXPECT_EQ(data.get_color_ico(C::BLUE), "");
    EXPECT_EQ(data.get_length_ico(AlienParams::HEIGHT::LONG), "");

    // The record stays at its defaults: having the key in the table is enough for the lookup to
    // return that type.
    data.DAMAGES[DT::SEVERED] = DamageParams{};
    EXPECT_EQ(data.get_damage(DT::SEVERED), DT::SEVERED);
    EXPECT_FALSE(data.get_damage(DT::BURNED));
}

namespace {

// Cerevon and Kardon are vital and Chymor is not, which gives the limb tests both kinds.
std::map<O, OrganParams> organ_table() {
    std::map<O, OrganParams> organs;
    organs[O::Cerevon] = organ(O::Cerevon, true);
    organs[O::Kardon] = organ(O::Kardon, true);
    organs[O::Chymor] = organ(O::Chymor, false);
    return organs;  // Xentra is left out of the table on purpose
}

}  // namespace

// The organ sets list the tail before the head and the limb list has them the other way round, so
// the expected result shows which order is kept. The tail counts through Kardon, although its
// first organ, Chymor, is not vital.
TEST(AlienParamsVitalLimbs, LimbsWithAVitalOrganOnceInOrganSetOrder) {
    AlienParams alien;
    alien.limbs = {L::TORSO_1, L::HEAD_1, L::TAIL_1, L::ARM_1};
    alien.organs = {
        {L::TAIL_1, {O::Chymor, O::Kardon}},
        {L::HEAD_1, {O::Cerevon, O::Kardon}},  // two vital organs: listed once
        {L::TORSO_1, {O::Chymor}},
        {L::ARM_1, {O::Xentra}},  // not in the table: not vital
    };
    EXPECT_EQ(alien.get_vital_limbs(organ_table()), (std::vector<L>{L::TAIL_1, L::HEAD_1}));
    // The amount counts every limb, vital or not.
    EXPECT_EQ(alien.get_limb_amount(), 4);
}

TEST(AlienParamsVitalLimbs, NoVitalOrganGivesNoVitalLimb) {
    AlienParams alien;
    // The head has an entry with no organs, which must not count as vital. In the second call the
    // organ table is empty, so no organ can be found vital.
    alien.organs = {{L::TORSO_1, {O::Chymor}}, {L::HEAD_1, {}}};
    EXPECT_TRUE(alien.get_vital_limbs(organ_table()).empty());
    EXPECT_TRUE(alien.get_vital_limbs({}).empty());
}

// The answer depends on the resist list: IMPACTED is not in it and is refused.
TEST(SkinParamsResist, ResistsOnlyWhatItLists) {
    SkinParams skin;
    skin.skin = SkinParams::SKINS::CRYSTAL;
    skin.resist = {DT::LASER_SHOT, DT::ELECTROCUTED};
    EXPECT_EQ(skin.str_name(), "CRYSTAL");
    EXPECT_TRUE(skin.resists(DT::LASER_SHOT));
    EXPECT_FALSE(skin.resists(DT::IMPACTED));
}
