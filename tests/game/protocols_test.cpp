// The computer's protocols: which buttons and sections a day opens, the rent and the
// cause version in force, the rows of a rule card in their order, the requests or
// their absence, the mark on a rule new today, and a press showing one panel alone.

#include "game/computer/protocols/protocols.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "game/computer/computer.h"
#include "game/computer/protocols/rule_card.h"
#include "tests/game/workday_world.h"

using namespace xenopsy;

namespace {

using Action = RuleActionParams;

struct ProtocolsTest : WorkdayWorld {
    // Gives each kind of protocol its own opening day, so that a wrong day in one of them shows up
    // as a wrong button or section.
    void SetUp() override {
        WorkdayWorld::SetUp();
        GameTuning& tuning = content.tuning;
        // Copied before the overrides below, for the test that needs the tuning as it came.
        shipped = tuning;
        tuning.main_tabs_visibility["PROTOCOL_RENT"] = 1;
        tuning.main_tabs_visibility["PROTOCOL_RACE"] = 2;
        tuning.main_tabs_visibility["PROTOCOL_CAUSE"] = 0;
        tuning.main_tabs_visibility["PROTOCOL_IDENTITY"] = 3;
        tuning.cleaning_memo_day = 2;
        tuning.util_memo_day = 3;
        tuning.item_memo_day = 4;
        tuning.requests_day = 5;
        // Pairs of a version and its first day: version 1 from day 0, version 2 from day 3,
        // version 3 from day 5. The version in force is the latest one already begun.
        tuning.cause_rules_updates = {{1, 0}, {2, 3}, {3, 5}};
        // Pairs of a first day and a price. A day without its own entry keeps the latest earlier
        // price, so day 2 still costs 20 and day 5 still 35.
        tuning.cryo_price = {{0, 0}, {1, 20}, {3, 35}};
    }
    GameTuning shipped;
    Protocols& tab() {
        return dynamic_cast<Protocols&>(level().get_computer().get_tab_panel(Computer::TOP_TABS::PROTOCOLS));
    }
    // Shown within the tab, whichever tab the computer has open.
    bool shown(const engine::Control& node) {
        // Climbs from the node to the tab and fails at the first hidden control. The tab itself is
        // left out, so it does not matter which tab is open. Nodes that are not controls have no
        // visibility to ask for and are passed over.
        for (const engine::Node* at = &node; at && at != &tab(); at = at->get_parent())
            if (auto* control = dynamic_cast<const engine::Control*>(at); control && !control->is_visible())
                return false;
        return true;
    }
    // The names come in the order of Protocols::BUTTONS, and the expected lists must follow it.
    std::vector<std::string> shown_buttons() {
        std::vector<std::string> out;
        for (const auto& [name, panel] : Protocols::BUTTONS)
            if (shown(tab().get_button(name))) out.push_back(name);
        return out;
    }
    // Lets a test fill in a rule in place; after that the record is shared as const.
    static std::shared_ptr<const RuleParams> rule(std::function<void(RuleParams&)> set) {
        auto out = std::make_shared<RuleParams>();
        set(*out);
        return out;
    }
};

TEST_F(ProtocolsTest, ButtonsAndDisposalSectionsOpenDayByDay) {
    // The lists grow with the days set in SetUp. On day 3, for example, Identity opens by its tab
    // day and Disposition by the disposal memos' day, while Destination and Contents wait for day
    // 4 and so first appear in the case of day 5.
    struct Case {
        int day;
        std::vector<std::string> buttons;
        std::vector<bool> sections;  // Cleaning, Disposal, Contents
    };
    const std::vector<Case> cases = {
        {0, {"Cause"}, {false, false, false}},
        {1, {"Rent", "Cause"}, {false, false, false}},
        {2, {"Rent", "Race", "Cause", "Disposal", "Cleaning"}, {true, false, false}},
        {3, {"Rent", "Race", "Cause", "Identity", "Disposal", "Cleaning", "Disposition"}, {true, true, false}},
        {5,
         {"Rent", "Race", "Cause", "Identity", "Disposal", "Cleaning", "Disposition", "Destination", "Requests"},
         {true, true, true}},
    };
    // Each case puts this copy back before start(), so nothing an earlier start did to the content
    // carries over.
    const GameContent kept = content;
    for (const Case& c : cases) {
        content = kept;
        start(c.day);
        harness->frame();
        EXPECT_EQ(shown_buttons(), c.buttons) << "day " << c.day;
        EXPECT_EQ(tab().get_rules_area().is_visible(), c.day >= 2) << "day " << c.day;
        // The button "Disposal" is there from day 2, but the sections inside its panel open one by
        // one, so they are checked apart from the buttons.
        const engine::Control& disposal = tab().get_panel("Disposal");
        std::vector<bool> sections;
        for (const char* name : {"Cleaning", "Disposal", "Contents"})
            sections.push_back(disposal.find_child_as<engine::Control>(name)->is_visible());
        EXPECT_EQ(sections, c.sections) << "day " << c.day;
    }
}

// Days between two changes are included on purpose: day 2 has no price or version of its own and
// must keep the earlier ones.
TEST_F(ProtocolsTest, RentAndCauseVersionAreThoseInForce) {
    struct Case {
        int day;
        std::string rent;
        int version;
    };
    const GameContent kept = content;
    for (const Case& c : std::vector<Case>{{0, "0$", 0}, {2, "20$", 0}, {3, "35$", 1}, {5, "35$", 2}}) {
        content = kept;
        start(c.day);
        harness->frame();
        const std::string rent = tab().get_rent_text().get_parsed_text();
        // Takes the last word of the text. Without a space rfind gives npos, and adding 1 wraps to
        // 0, so the whole text would be compared.
        EXPECT_EQ(rent.substr(rent.rfind(' ') + 1), c.rent) << "day " << c.day;
        // The raw text still holds the colour tag that the parsed text has lost, so this checks
        // the highlight as well as the amount.
        EXPECT_NE(tab().get_rent_text().get_text().find("[color=yellow]" + c.rent), std::string::npos);
        const auto& versions = tab().get_cause_versions();
        ASSERT_EQ(versions.size(), 3u);
        // Versions are counted from 0 here, and exactly one of the three may be visible.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(versions[size_t(k)]->is_visible(), k == c.version) << c.day << " " << k;
    }
}

// The disposal memos grade from their own day, which may come before the cleaning memos':
// their cards are there from that day, the cleaning memos' button still closed.
TEST_F(ProtocolsTest, DisposalMemosBeforeTheCleaningMemosAreShown) {
    // Goes back to the tuning as it came and then swaps the order of the two memo days: disposal
    // from day 2, cleaning from day 4, looked at on day 3.
    content.tuning = shipped;
    content.tuning.util_memo_day = 2;
    content.tuning.cleaning_memo_day = 4;
    const size_t content_util_memos = content.tuning.util_memo.size();
    // With an empty list the comparison of card counts below would hold even if no card were made.
    ASSERT_GT(content_util_memos, 0u);
    start(3);
    harness->frame();
    EXPECT_TRUE(tab().get_rules_area().is_visible());
    EXPECT_TRUE(shown(tab().get_button("Disposition")));
    EXPECT_FALSE(shown(tab().get_button("Cleaning")));
    // Every disposal memo must have its card on day 3, while the cleaning memos, due on day 4,
    // have none yet.
    EXPECT_EQ(tab().get_cards("Protocols").size(), content_util_memos);
    EXPECT_TRUE(tab().get_cards("Memos").empty());
}

// The fields are set in another order than the expected rows, so the rows must follow the card's
// order and not that of the assignments. Fields left alone give no row.
TEST(RuleCardRows, ConditionsAndActionsInTheCardsOrder) {
    RuleParams rule;
    rule.action.destination = Action::DESTINATION_TYPES::KEEP;
    rule.action.disposal = Action::DISPOSAL_TYPES::NO_BURIAL;
    rule.condition.damage_time = Damaged::TIME::TWO_DAYS;
    rule.condition.race = AlienParams::RACES::FARNUX;
    rule.condition.body_name = "Vell";
    // Only the name's row sets the third field to false; the other rows keep its default.
    EXPECT_EQ(condition_rows(rule),
              (std::vector<RuleRow>{{"NAME", "Vell", false}, {"RACE", "FARNUX"}, {"DAMAGE_TIME", "TWO_DAYS"}}));
    EXPECT_EQ(action_rows(rule), (std::vector<RuleRow>{{"DISPOSITION", "NO_BURIAL"}, {"CONTENTS", "KEEP"}}));

    // The word on the card may differ from the enum's own name: INVESTIGATION is shown as
    // INSTITUTE and DISPOSITION as INCINERATION, while ANY stays as it is.
    struct Case {
        Action::DESTINATION_TYPES demand;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{{Action::DESTINATION_TYPES::INVESTIGATION, "INSTITUTE"},
                                           {Action::DESTINATION_TYPES::DISPOSITION, "INCINERATION"},
                                           {Action::DESTINATION_TYPES::ANY, "ANY"}}) {
        RuleParams only;
        only.action.destination = c.demand;
        EXPECT_EQ(action_rows(only), (std::vector<RuleRow>{{"CONTENTS", c.shown}}));
    }
    EXPECT_TRUE(condition_rows(RuleParams{}).empty());
    EXPECT_TRUE(action_rows(RuleParams{}).empty());
}

// A rule without a later start of its own counts from the day its memos open: 2 for cleaning, 3
// for disposal. The second disposal rule starts on day 4, which is the day being played, so it
// alone is marked as new.
TEST_F(ProtocolsTest, CardsSayTheirFirstDayAndMarkTodaysRules) {
    content.tuning.cleaning_memo = {rule([](RuleParams& r) { r.action.cleaning = Action::CLEANING_TYPES::MANDATORY; })};
    content.tuning.util_memo = {rule([](RuleParams& r) { r.action.disposal = Action::DISPOSAL_TYPES::CREMATION; }),
                                rule([](RuleParams& r) {
                                    r.start_date = 4;
                                    r.action.disposal = Action::DISPOSAL_TYPES::BURIAL;
                                })};
    // Held before start() so that the card can be compared by pointer: it must show this very
    // record and come first.
    const auto first_disposal = content.tuning.util_memo.front();
    start(4);
    harness->frame();
    const std::vector<RuleCard*> memos = tab().get_cards("Memos");
    ASSERT_EQ(memos.size(), 1u);
    EXPECT_EQ(memos[0]->since_day(), 2);
    EXPECT_FALSE(memos[0]->find_child_as<engine::Control>("New")->is_visible());
    // Days are stored from 0 and shown from 1, so the stored day 2 reads as day 3.
    EXPECT_EQ(memos[0]->get_since().get_text(), "In force since day 3");
    const std::vector<RuleCard*> disposal = tab().get_cards("Protocols");
    ASSERT_EQ(disposal.size(), 2u);
    EXPECT_EQ(disposal[0]->data, first_disposal);
    EXPECT_EQ(disposal[0]->since_day(), 3);
    EXPECT_FALSE(disposal[0]->find_child_as<engine::Control>("New")->is_visible());
    EXPECT_EQ(disposal[1]->since_day(), 4);
    EXPECT_TRUE(disposal[1]->find_child_as<engine::Control>("New")->is_visible());
}

TEST_F(ProtocolsTest, RequestsAreCardsOrTheNoticeThatThereAreNone) {
    // The same day is played twice and only its requests differ, so the notice and the cards can
    // depend on nothing else.
    for (const bool with_requests : {false, true}) {
        if (with_requests)
            content.catalogue.DAYS.at(5).requests = {
                rule([](RuleParams& r) { r.action.cleaning = Action::CLEANING_TYPES::FORBIDDEN; })};
        else
            content.catalogue.DAYS.at(5).requests.clear();
        // Taken after the requests are set and put back after the checks, so the next round edits
        // a full content again.
        const GameContent kept = content;
        start(5);
        harness->frame();
        EXPECT_EQ(tab().get_panel("Requests").find_child_as<engine::Control>("NoRequests")->is_visible(),
                  !with_requests);
        EXPECT_EQ(tab().get_cards("Requests").size(), with_requests ? 1u : 0u);
        content = kept;
    }
}

// Day 2 has both Rent and Cleaning open, so both can be pressed.
TEST_F(ProtocolsTest, APressShowsItsPanelAloneAndTakesItsMarkAway) {
    start(2);
    harness->frame();
    Protocols& protocols = tab();
    EXPECT_TRUE(protocols.get_panel("NoData").is_visible());
    engine::Node* killed = nullptr;
    // Keeps only the last node reported, so after two presses it must be the second button.
    global().blink_killed.connect(&protocols, [&killed](engine::Node* node) { killed = node; });
    // A first press on another button, so that the second one has a pressed button to release and
    // a panel to hide.
    protocols.get_button("Rent").press();
    protocols.get_button("Cleaning").press();
    EXPECT_EQ(killed, &protocols.get_button("Cleaning"));
    EXPECT_TRUE(protocols.get_button("Cleaning").is_pressed());
    EXPECT_FALSE(protocols.get_button("Rent").is_pressed());
    // The button "Cleaning" opens the panel named "Memos". Going through every listed panel, with
    // "NoData" among them, proves that nothing else stays visible.
    for (const char* panel :
         {"Rent", "Race", "Cause", "Identity", "Disposal", "Memos", "Protocols", "Destination", "Requests", "NoData"})
        EXPECT_EQ(protocols.get_panel(panel).is_visible(), std::string(panel) == "Memos") << panel;
}

}  // namespace
