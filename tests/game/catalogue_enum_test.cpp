/*
 * Pins the number, the spelling and the count of the members of the game's catalogue enumerations,
 * which content and save files refer to. Each expected list is one string of names, where a name's
 * position is its number. A template helper splits the string and checks the enumeration against
 * it in both directions, number to name and name to number. A second test covers lookups that must
 * find nothing: unknown names, wrong case and numbers outside the range.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game/records/catalogue.h"
#include "game/records/liquid_params.h"
#include "game/records/sub_change_params.h"
#include "game/records/tool_params.h"

using namespace xenopsy;

namespace {

// Splits on runs of whitespace. The longer lists below are built from adjacent string literals,
// which the compiler joins with nothing between them, so each piece but the last has to end in a
// space or two names would merge into one.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// The members of E in stored-number order, as content and save files expect them.
template <typename E>
void expect_members(const char* label, const std::string& expected) {
    const auto names = words(expected);
    // Counts are compared first, so a member added at the end is noticed even though the loop
    // below would not reach it. A fatal failure returns from this helper alone, so the test goes
    // on to the remaining enumerations.
    ASSERT_EQ(enum_count<E>(), names.size()) << label;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The cast relies on members being numbered from 0 without gaps: for DISPOSAL, i = 1 must
        // give BURIAL, and "BURIAL" must give 1 back.
        EXPECT_EQ(enum_name(static_cast<E>(i)), names[i]) << label << " member " << i;
        EXPECT_EQ(enum_from_name<E>(names[i]), static_cast<E>(i)) << label << " " << names[i];
    }
}

}  // namespace

// A new member belongs at the end of its list. One put in the middle moves the later ones up by a
// number, and values already stored would then name different members.
TEST(CatalogueEnum, MembersKeepTheirStoredNumbers) {
    expect_members<DataEnums::DISPOSAL>("DISPOSAL", "CREMATION BURIAL CRYONICS");
    expect_members<DataEnums::DESTINATIONS>("DESTINATIONS", "KEEP DISPOSITION OBSERVATION");
    expect_members<DataEnums::OBJECT_TYPES>("OBJECT_TYPES", "LIMB ORGAN ITEM");
    expect_members<DataEnums::TOOLS>("TOOLS", "LIQUID DAMAGE AUTOPSY EXTRACT TIME CLEAN DISPLAY TAGS");
    // Held to the same order as TOOLS, so a number means the same tool in both, from LIQUID at 0
    // to TAGS at 7.
    expect_members<ToolParams::TYPES>("ToolParams", "LIQUID DAMAGE AUTOPSY EXTRACT TIME CLEAN DISPLAY TAGS");
    // There is no NONE here, so 0 is a real ending. The digit in a name is not its number:
    // SPOUSE_4 is 3. Spelling is compared letter by letter, so CORP_BUNCRUPT has to stay as
    // written.
    expect_members<DataEnums::FINALES>(
        "FINALES",
        "SPOUSE_KEEP SPOUSE_REVIVE SPOUSE_DISABLE SPOUSE_4 PLAYER_ARREST PLAYER_DEAD PLAYER_HAPPY PLAYER_PAIN "
        "CORP_ARREST CORP_DEAD CORP_KEEP CORP_STRIVE WORLD_KEEP WORLD_STOPPED WORLD_ENEQUITY WORLD_REVIVED "
        "PLAYER_SPOUSE CORP_BUNCRUPT PLAYER_SPOUSE_HAPPY");
    expect_members<AlienParams::RACES>(
        "RACES",
        "NONE CYTHERON DELTARI DROQEEN FARNUX KRELLID MYRAAKI NARL NYDRAX OBRANII PROXXID QUANTARI SYNKRELL TOLLVEK "
        "TRELEGOR V8RILLI VELINOR VURNAXI WORRAK XELVAX ZATHORN");
    expect_members<AlienParams::COLOR>("COLOR", "NONE RED GREEN BLUE GRAY YELLOW");
    expect_members<AlienParams::HEIGHT>("HEIGHT", "NONE SHORT MEDIUM LONG");
    // Numbers do not follow the body parts: LEG_3 is 11, away from LEG_1 at 6 and LEG_2 at 7, and
    // TORSO_2 is 12. A range test on the number would pick the wrong limbs.
    expect_members<LimbParams::LIMBS>(
        "LIMBS",
        "NONE TORSO_1 HEAD_1 HEAD_2 ARM_1 ARM_2 LEG_1 LEG_2 TAIL_1 APPENDAGE_1 APPENDAGE_2 LEG_3 TORSO_2 TORSO_3");
    expect_members<LimbParams::TYPES>("LimbParams::TYPES", "NONE TORSO HEAD ARM LEG TAIL WING APPENDAGE HORN");
    expect_members<OrganParams::TYPES>(
        "OrganParams::TYPES",
        "NONE Grolnix Saproline Nurocell Kardon Pulstrix Urixel Vescara Pancryn Enzycore Lympathra Cerevon Cordex "
        "Xentra Heptrix Klyvra Chymor Intralum Endorlin Splora Fluxwell");
    expect_members<OrganParams::CONDITIONS>("CONDITIONS", "NONE HEALTHY DAMAGED DISEASED FAILED");
    expect_members<LiquidParams::TYPES>(
        "LiquidParams::TYPES",
        "None Oxenium Aquaphase Hemoglaze Carbex Neurogel Plasmite Ionyl Vitrin Protean Bioxene Toxanol Pyroxene "
        "Venaflux Acidryl Overdrene Calforol Caffrix Hydrex Nutrazene Oxafizz");
    expect_members<SkinParams::SKINS>("SKINS", "NONE FIBER ROCK FUR METAL CHITIN CRYSTAL SLIME BARK SYNTHETIC");
    expect_members<DamageParams::TYPES>(
        "DamageParams::TYPES",
        "NONE BURNED CORRODED DISINTEGRATED ELECTROCUTED FROSTBITTEN IMPACTED IMPLANTED INFECTED LASER_SHOT "
        "LASER_STABBED METAL_SHOT METAL_STABBED PARASITED POISONED PULSED RADIATED SEVERED");
    expect_members<DamageParams::NUM_ORGANS>("NUM_ORGANS", "NONE ZERO_ONE_LIMB ONE_LIMB ONE_BODY ALL_LIMB ALL_BODY");
    expect_members<DiseaseParams::TYPES>(
        "DiseaseParams::TYPES",
        "NONE NEURACIS ZYMOTOX HEPNEXIS INTROLIS OSCENICA SPLEXA DREPHORIA NOCTYMA PULMORAK CARDRYZE MORBEXIS "
        "THERMALAE VIRELLUS");
    expect_members<DiseaseParams::TARGET>("TARGET", "NONE ONE_SUB");
    expect_members<SubChangeParams::TYPES>("SubChangeParams",
                                           "NONE SUB_0 SUB_LESS_NORM SUB_MORE_NORM HARM_ADDED SAFE_ADDED");
    expect_members<FeatureParams::TYPES>("FeatureParams", "NONE MOLE SCAR PEARCING TATTOO BARCODE IMPLANT");
    expect_members<ItemParams::TYPES>("ItemParams", "NONE FILE JOB_CHIP ARTIFACT TRASH IMMORTALITY");
    // Zero is LESS_DAY rather than an unset value, and numbers 1 to 3 equal the days passed.
    expect_members<Damaged::TIME>("TIME", "LESS_DAY ONE_DAY TWO_DAYS THREE_DAYS MORE_THREE_DAYS");
    expect_members<Damaged::REASONS>("REASONS",
                                     "NONE NON_VITAL_NON_LETHAL RESISTANCE TIME_YOUNGER NON_VITAL_NOT_REQUIRED "
                                     "DUPLICATE CONDITION MISSED");
    expect_members<CaseParams::OCCUPATIONS>(
        "OCCUPATIONS", "NONE UNEMPLOYED RELIGIOUS OFFICIAL MILITARY HEALTHCARE POLICE CIVILIAN SEL_CORP");
    expect_members<RuleConditionParams::CONDITIONS>(
        "RuleConditionParams",
        "OCCUPATION NAME FEATURE RACE COLOR DAMAGE DISEASE DAMAGE_TIME ORGAN_TYPE ORGAN_CONDITION ITEM_TYPE ITEM");
    expect_members<RuleActionParams::ACTIONS>("ACTIONS", "CLEANING DISPOSAL DESTINATION");
    expect_members<RuleActionParams::CLEANING_TYPES>("CLEANING_TYPES", "NONE ANY MANDATORY FORBIDDEN");
    // NONE and ANY come first, so the shared names are shifted against DISPOSAL: CREMATION is 2
    // here and 0 there. Match the two by name, not by casting the number.
    expect_members<RuleActionParams::DISPOSAL_TYPES>(
        "DISPOSAL_TYPES", "NONE ANY CREMATION BURIAL CRYONICS NO_CREMATION NO_BURIAL NO_CRYONICS");
    expect_members<RuleActionParams::DESTINATION_TYPES>("DESTINATION_TYPES", "NONE ANY KEEP DISPOSITION INVESTIGATION");
}

TEST(CatalogueEnum, UnknownNamesAndNumbersFindNothing) {
    EXPECT_FALSE(enum_from_name<LimbParams::LIMBS>("TAIL_2"));
    EXPECT_FALSE(enum_from_name<LimbParams::LIMBS>("torso_1"));  // names are case-sensitive
    EXPECT_FALSE(enum_from_name<LiquidParams::TYPES>("NONE"));   // the substance enumeration writes "None"
    // SKINS has ten members, 0 to 9, so 10 is the first number past the end. Its name comes back
    // as an empty string rather than as an error.
    EXPECT_EQ(enum_name(static_cast<SkinParams::SKINS>(10)), "");
    EXPECT_EQ(enum_from_number<SkinParams::SKINS>(9), SkinParams::SKINS::SYNTHETIC);
    EXPECT_FALSE(enum_from_number<SkinParams::SKINS>(10));
    EXPECT_FALSE(enum_from_number<SkinParams::SKINS>(-1));
}
