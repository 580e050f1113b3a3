// One case card filled by the day's hints on hand-made cases: what each hint shows and
// hides, the order in which the species hints win, the one readable characteristic of
// a characteristics day, the two error lines, and every field still fitting its place
// in each of the game's languages.

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/render/resources.h"
#include "engine/text/translation.h"
#include "engine/ui/auto_size_label.h"
#include "engine/ui/button.h"
#include "engine/ui/texture_rect.h"
#include "game/computer/case_files/new_case_card.h"
#include "tests/game/workday_world.h"

using namespace xenopsy;

namespace {

using RACES = AlienParams::RACES;

// Each flag is copied by open() into the matching case_ field of the day. All of them start false,
// so a designated initializer names only the hints that are switched on, and an empty Hints is a
// day that reveals nothing.
struct Hints {
    bool photo = false, race = false, chars = false, feature = false, age = false, time = false, occupation = false;
};

// Fixture for cards on a running world. open() has to come before card_of(), since the first
// open() builds the harness and fills the layout that the cards are made from.
struct CaseCardTest : WorkdayWorld {
    CaseFilesLayout layout;

    // Day 0 of the shipped content with the hints of `hints`; later calls change the hints only.
    void open(Hints hints) {
        // The harness is empty only on the first call in a test. Later calls keep the world, the
        // layout and the cards already made, and go straight to rewriting the flags.
        if (!harness) {
            start(0);
            engine::FaultLog log;
            layout = load_case_files_layout(engine::ContentPaths(XENOPSY_CONTENT_DIR), log);
            ASSERT_TRUE(log.empty());
        }
        // This is a reference to the stored day, so the writes below change the day itself. Each
        // flag is assigned on every call, which keeps a hint from an earlier call from leaking
        // into the next card.
        DayParams& day = Data::of(harness->tree()).DAYS.at(0);
        day.case_photo = hints.photo;
        day.case_race = hints.race;
        day.case_chars = hints.chars;
        day.case_feature = hints.feature;
        day.case_age = hints.age;
        day.case_time = hints.time;
        day.case_occupation = hints.occupation;
        day.case_requests = false;
    }
    // The record is copied, so a temporary may be passed, and it is in place before the card
    // enters the tree. The root then owns the card, and the returned reference is good for as long
    // as the card stays there.
    NewCaseCard& card_of(const CaseParams& record) {
        auto card = std::make_unique<NewCaseCard>(layout, harness->tree().find_service<engine::Resources>());
        card->resource = std::make_shared<CaseParams>(record);
        return *harness->root()->add_child(std::move(card));
    }
    // The result is dereferenced at once, so the name must be that of a label on the card.
    static engine::Label& text(const NewCaseCard& card, const char* name) {
        return *card.find_child_as<engine::Label>(name, false);
    }
    static engine::TextureRect& picture(const NewCaseCard& card, const char* name) {
        return *card.find_child_as<engine::TextureRect>(name, false);
    }
    // Both conditions are needed: a visible rectangle without a texture and a hidden one that
    // still has a texture both count as no picture.
    static bool pictured(const NewCaseCard& card, const char* name) {
        const auto& rect = picture(card, name);
        return rect.is_visible() && rect.get_texture();
    }
};

CaseParams narl_soldier() {
    CaseParams record;
    record.race = RACES::NARL;
    record.name = "Ubrecht Stonevale";
    record.age = 410;
    record.occupation = CaseParams::OCCUPATIONS::MILITARY;
    record.lost_date = int(Damaged::TIME::TWO_DAYS);
    record.feature = FeatureParams::TYPES::MOLE;
    record.feature_limb = LimbParams::LIMBS::ARM_2;
    return record;
}

TEST_F(CaseCardTest, EachHintShowsItsDetailAndTheSpeciesHintsWinInTheirOrder) {
    struct Case {
        const char* what;
        Hints hints;
        // Only the fields listed here are compared; a field left out of a row is not checked in
        // it.
        std::map<std::string, std::string> texts;
        std::set<std::string> pictures;  // shown with a picture; the other pictures are empty or hidden
        // Unlike the texts, this set and the pictures are complete: a name that is missing must be
        // in the opposite state. The empty sets of the race row therefore require all four labels
        // visible and all five pictures absent.
        std::set<std::string> hidden_texts;
    };
    const Case cases[] = {
        {"photo wins over race",
         {.photo = true, .race = true},
         {{"Species", "???"}, {"Skin", "ROCK"}, {"Limbs", "1"}, {"Feature", "???"}, {"Age", "???"}},
         {"Photo", "ColorIcon", "HeightIcon"},
         {"NoPhoto", "Color", "Height"}},
        {"race names the species only",
         {.race = true},
         {{"Species", "NARL"}, {"Color", "???"}, {"Height", "???"}, {"Skin", "???"}, {"Limbs", "???"}},
         {},
         {}},
        {"no species hint hides the species",
         {.age = true},
         {{"Species", "???"}, {"Skin", "???"}, {"Age", "410 y.o."}, {"Time", "???"}, {"Occupation", "???"}},
         {},
         {}},
        {"feature, time and occupation",
         {.feature = true, .time = true, .occupation = true},
         {{"Feature", "Mole"}, {"FeatureNumber", "(2)"}, {"Time", "2 d. ago"}, {"Age", "???"}},
         {"FeaturePicture", "OccupationIcon"},
         {"Occupation"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.hints);
        const NewCaseCard& card = card_of(narl_soldier());
        // Compares pointers, so the card must expose the very record it was given and not an equal
        // one.
        EXPECT_EQ(card.scanned_data, card.resource);
        EXPECT_EQ(text(card, "Name").get_text(), "Ubrecht Stonevale");
        for (const auto& [field, shown] : c.texts) EXPECT_EQ(text(card, field.c_str()).get_text(), shown) << field;
        for (const char* name : {"Photo", "ColorIcon", "HeightIcon", "FeaturePicture", "OccupationIcon"})
            EXPECT_EQ(pictured(card, name), c.pictures.contains(name)) << name;
        for (const char* name : {"NoPhoto", "Color", "Height", "Occupation"})
            EXPECT_EQ(text(card, name).is_visible(), !c.hidden_texts.contains(name)) << name;
    }
}

TEST_F(CaseCardTest, TheFeatureAndTheOccupationExplainThemselvesOnHover) {
    // Only the feature is cleared and feature_limb stays ARM_2, so the row using this record also
    // shows that a leftover limb does not reach the tooltip.
    CaseParams plain = narl_soldier();
    plain.feature = FeatureParams::TYPES::NONE;
    struct Case {
        const char* what;
        Hints hints;
        CaseParams record;
        std::string feature, feature_tip, occupation_tip;
    };
    const Case cases[] = {
        {"revealed", {.feature = true, .occupation = true}, narl_soldier(), "Mole", "Mole \u2014 Arm(2)", "MILITARY"},
        {"no feature", {.feature = true}, plain, "\u2014", "No distinctive feature", "Job"},
        {"hidden", {.age = true}, narl_soldier(), "???", "Feature", "Job"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.hints);
        const NewCaseCard& card = card_of(c.record);
        EXPECT_EQ(text(card, "Feature").get_text(), c.feature);
        EXPECT_EQ(text(card, "Feature").get_tooltip_text(), c.feature_tip);
        // With the occupation hint the icon replaces the label, so the tooltip is read from
        // whichever control is on show. The cast gives both branches the common type Control.
        const engine::Control& occupation = c.hints.occupation
                                                ? static_cast<const engine::Control&>(picture(card, "OccupationIcon"))
                                                : text(card, "Occupation");
        EXPECT_EQ(occupation.get_tooltip_text(), c.occupation_tip);
    }
}

TEST_F(CaseCardTest, ACharacteristicsDayLeavesExactlyOneReadableAndEachInTurn) {
    std::set<std::string> readable_ever;
    open({.chars = true});
    // The world is opened once and the cards follow one another in it. Sixteen cards give each of
    // the four characteristics several chances to be the readable one, which the final set
    // comparison relies on.
    for (int drawn = 0; drawn < 16; ++drawn) {
        const NewCaseCard& card = card_of(narl_soldier());
        EXPECT_EQ(text(card, "Species").get_text(), "???");
        std::vector<std::string> readable;
        for (const char* name : {"Color", "Height", "Skin", "Limbs"})
            if (text(card, name).get_text() != "???") readable.push_back(name);
        // This must stop the test on a mismatch, because the lines below read readable[0].
        ASSERT_EQ(readable.size(), 1u) << "card " << drawn;
        readable_ever.insert(readable[0]);
        // An icon appears just when its own characteristic is the readable one; when Skin or Limbs
        // is left readable, both icons must be absent.
        EXPECT_EQ(pictured(card, "ColorIcon"), readable[0] == "Color");
        EXPECT_EQ(pictured(card, "HeightIcon"), readable[0] == "Height");
    }
    EXPECT_EQ(readable_ever, (std::set<std::string>{"Color", "Height", "Skin", "Limbs"}));
}

TEST_F(CaseCardTest, ADayWithoutHintsAndACaseWithoutSpeciesSayWhatIsWrong) {
    open({});
    // The capture begins after open() and spans only the making of the card, so the exact
    // comparison also proves that nothing else was printed meanwhile.
    testing::internal::CaptureStderr();
    const NewCaseCard& bare = card_of(narl_soldier());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "!!! NO RULES FOR CASES !!!\n");
    EXPECT_EQ(text(bare, "Name").get_text(), "Ubrecht Stonevale");
    for (const char* name : {"Species", "Skin", "Feature", "Age", "Time", "Occupation"})
        EXPECT_EQ(text(bare, name).get_text(), "") << name;

    // The race hint brings the missing species to light, while the age hint shows that the rest of
    // the card is still filled in after the error.
    open({.race = true, .age = true});
    CaseParams nobody = narl_soldier();
    nobody.race = RACES::NONE;
    testing::internal::CaptureStderr();
    const NewCaseCard& unknown = card_of(nobody);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "CHOOSE RACE FOR THE CASE: Ubrecht Stonevale\n");
    EXPECT_EQ(text(unknown, "Species").get_text(), "");
    EXPECT_EQ(text(unknown, "Age").get_text(), "410 y.o.");
}

// The longest text each value field can show, in the locale in force.
std::map<std::string, std::string> longest_values(const Data& data) {
    // Length is counted in bytes, and the first of equally long strings wins. The list must not be
    // empty, since the found element is dereferenced.
    auto longest = [](std::vector<std::string> all) {
        return *std::max_element(all.begin(), all.end(),
                                 [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    };
    std::vector<std::string> species, skins, features, times;
    for (RACES race : engine::enum_members<RACES>()) species.emplace_back(enum_name(race));
    for (auto skin : engine::enum_members<SkinParams::SKINS>()) skins.emplace_back(enum_name(skin));
    // Feature names pass through the translation, so the whole map has to be built again after
    // each change of locale.
    for (const auto& [type, feature] : data.FEATURES) features.push_back(data.tr(feature.str_name()));
    for (auto time : engine::enum_members<Damaged::TIME>()) times.push_back(data.get_time(time));
    return {{"Name", longest(CaseParams::FIRST_NAMES) + " " + longest(CaseParams::SURNAMES)},
            {"Species", longest(species)},
            {"Color", "YELLOW"},
            {"Height", "MEDIUM"},
            {"Skin", longest(skins)},
            {"Limbs", "7"},
            {"FeatureNumber", "(2)"},
            {"Feature", longest(features)},
            {"Age", "999 " + data.tr(NewCaseCard::Y_O)},
            {"Time", longest(times)},
            {"Occupation", "???"}};
}

TEST_F(CaseCardTest, EveryFieldFitsItsPlaceInEveryLanguage) {
    // No text on a card comes down below this share of its laid-out size.
    constexpr double READABLE_SHARE = 0.6;
    open({.race = true});
    NewCaseCard& card = card_of(narl_soldier());
    auto& translation = *harness->tree().find_service<engine::Translation>();
    const auto locales = translation.available_locales();
    // Guards the loop below, which would pass without checking anything if the list of locales
    // were empty.
    ASSERT_EQ(locales.size(), 6u);
    for (const std::string& locale : locales) {
        translation.set_locale(locale);
        // The texts are written straight into the labels, past the card's own filling, so the
        // hints of the day do not limit which fields are tested.
        for (const auto& [field, value] : longest_values(Data::of(harness->tree())))
            text(card, field.c_str()).set_text(value);
        frames(1);
        for (const auto& child : card.get_children()) {
            const auto* label = dynamic_cast<const engine::AutoSizeLabel*>(child.get());
            if (!label) continue;
            const int laid_out = layout.card.field(label->get_name()).font_size;
            // The limit is rounded down: a field laid out at size 24 gives 14.4 and may shrink to
            // 14.
            EXPECT_GE(label->get_font_size(), int(laid_out * READABLE_SHARE))
                << locale << " " << label->get_name() << ": \"" << label->get_shown_text() << "\"";
        }
        // The button is judged by width instead of font size: what its caption needs in this
        // locale must fit the laid-out rectangle.
        EXPECT_LE(card.get_select_button().get_minimum_size().x, layout.card.field("Select").rect.size.x) << locale;
    }
}

}  // namespace
