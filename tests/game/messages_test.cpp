// The computer's messages: contacts gathered from every day so far, a thread shown
// whole or revealed a line at a time with the waiting bubble between, a newer display
// stopping an older one, and an upload listed with its badge.

#include "game/computer/messages/messages.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/computer/computer.h"
#include "game/computer/messages/contact.h"
#include "game/computer/messages/message_bubble.h"
#include "game/records/message_params.h"
#include "tests/game/workday_world.h"

using namespace xenopsy;

namespace {

// Tests write their threads first, then start a day, and read the result through feed().
struct MessagesTest : WorkdayWorld {
    void SetUp() override {
        WorkdayWorld::SetUp();
        with_messages = true;
        // Removes the messages that come with the content, so that contacts and badges depend only
        // on what a test writes.
        for (DayParams& day : content.catalogue.DAYS) day.messages.clear();
    }
    // Adds one thread to a day of the content, so it has to come before start(). A day outside the
    // catalogue throws from at().
    void write(int day, const std::string& name, std::vector<std::string> lines) {
        auto record = std::make_shared<MessageParams>();
        record->contact_name = name;
        record->message = std::move(lines);
        content.catalogue.DAYS.at(size_t(day)).messages.push_back(record);
    }
    // The cast is to a reference, so a panel of another type throws instead of giving null.
    Messages& tab() {
        return dynamic_cast<Messages&>(level().get_computer().get_tab_panel(Computer::TOP_TABS::MESSAGES));
    }
    // Searches by name. A missing name is recorded as a failure, and the first contact is returned
    // because the caller needs some reference.
    Contact& contact(const std::string& name) {
        for (Contact* entry : tab().get_contacts())
            if (entry->i_name == name) return *entry;
        ADD_FAILURE() << name;
        return *tab().get_contacts().front();
    }
    // The feed as the player reads it: day separators, lines, and "[wait]" for the waiting bubble.
    std::vector<std::string> feed() {
        std::vector<std::string> out;
        for (const auto& child : tab().get_feed().get_children()) {
            // A child queued for deletion is still in the tree until it is freed; counting it
            // would mix the old thread with the new one.
            if (child->is_queued_for_deletion()) continue;
            if (auto* bubble = dynamic_cast<MessageBubble*>(child.get()))
                out.push_back(bubble->get_skip().is_visible() ? "[wait]" : bubble->get_text().get_text());
            else if (auto* separator = dynamic_cast<engine::Label*>(child.get()))
                out.push_back(separator->get_text());
        }
        return out;
    }
    // Presses the skip of the first bubble that is waiting and stops there, so one call reveals
    // one line.
    void skip() {
        for (MessageBubble* bubble : tab().get_bubbles())
            if (bubble->get_skip().is_visible()) return bubble->get_skip().press();
        ADD_FAILURE() << "no waiting bubble";
    }
    // Lets a fade finish, with slack for the last frame.
    void settle() { harness->advance(Messages::FADE_SECONDS + 0.05); }
};

// Seen from day 3, day 2 is "1 d. ago" and day 0 is "3 d. ago". Both records carry the same name
// and so share one entry, days newest first but lines within a day in written order.
TEST_F(MessagesTest, AContactOfEarlierDaysIsOneEntryWithoutBadgeShownWholeNewestFirst) {
    write(0, "Mara", {"m0"});
    write(2, "Mara", {"m2a", "m2b"});
    start(3);
    harness->advance(0.1);
    ASSERT_EQ(tab().get_contacts().size(), 1u);
    EXPECT_FALSE(contact("Mara").is_badge_shown());
    contact("Mara").press();
    // One frame is enough, since a thread of earlier days is shown without the line by line
    // reveal.
    harness->frame();
    EXPECT_EQ(feed(), (std::vector<std::string>{"1 d. ago", "m2a", "m2b", "3 d. ago", "m0"}));
}

TEST_F(MessagesTest, TodaysLinesArriveOneByOneWithTheWaitingBubbleBetweenThem) {
    // Two identical lines: the waiting bubble follows every line but the last by position.
    write(3, "Grell", {"same", "same", "last"});
    start(3);
    harness->advance(0.1);
    Contact& grell = contact("Grell");
    EXPECT_TRUE(grell.is_badge_shown());
    EXPECT_EQ(grell.get_badge_text().get_text(), "3");
    grell.press();
    settle();
    // The badge goes when the thread is opened, well before the contact counts as read.
    EXPECT_FALSE(grell.is_badge_shown());
    EXPECT_EQ(feed(), (std::vector<std::string>{"Today", "same", "[wait]"}));
    harness->advance(2);
    EXPECT_EQ(feed(), (std::vector<std::string>{"Today", "same", "[wait]"})) << "the wait lasts until the skip";
    skip();
    settle();
    EXPECT_EQ(feed(), (std::vector<std::string>{"Today", "same", "same", "[wait]"}));
    skip();
    settle();
    EXPECT_EQ(feed(), (std::vector<std::string>{"Today", "same", "same", "last"}));
    // All lines are out, but the contact becomes read only after the last line has stood for
    // LAST_LINE_SECONDS.
    EXPECT_FALSE(grell.is_read);
    harness->advance(Messages::LAST_LINE_SECONDS);
    EXPECT_TRUE(grell.is_read);
}

// Grell is interrupted after its first line of three. That already marks it read, so the second
// opening shows all three lines within one frame and no waiting bubble.
TEST_F(MessagesTest, OpeningAnotherThreadStopsTheFirstWhichThenShowsWhole) {
    write(3, "Grell", {"g1", "g2", "g3"});
    write(3, "Mara", {"m1"});
    start(3);
    harness->advance(0.1);
    contact("Grell").press();
    settle();
    contact("Mara").press();
    settle();
    EXPECT_TRUE(contact("Grell").is_read);
    EXPECT_FALSE(contact("Grell").is_pressed());
    EXPECT_EQ(feed(), (std::vector<std::string>{"Today", "m1"}));
    contact("Grell").press();
    harness->frame();
    EXPECT_EQ(feed(), (std::vector<std::string>{"Today", "g1", "g2", "g3"}));
}

// Nothing is pressed here: on day 0 the contact opens by itself and its first line appears
// although the computer is not shown.
TEST_F(MessagesTest, OnTheFirstDayTheFirstContactOpensWhileTheComputerIsStillDown) {
    write(0, "Grell", {"welcome", "more"});
    start(0);
    settle();
    EXPECT_TRUE(contact("Grell").is_pressed());
    EXPECT_EQ(feed(), (std::vector<std::string>{"Today", "welcome", "[wait]"}));
    EXPECT_FALSE(level().get_computer().shown);
}

TEST_F(MessagesTest, AnUploadAddsTheFileAtTheTopWithItsBadge) {
    start(3);
    harness->advance(0.1);
    EXPECT_TRUE(tab().get_files_no_data().is_visible());
    ItemParams file;
    file.name = "Courier log";
    file.message = {"line one", "line two"};
    // The file is stored before the signal goes out, because the signal carries a pointer to the
    // stored element and not to the local copy.
    manager().FILES[3] = {file};
    global().item_picked.emit(&manager().FILES[3].front());
    harness->frame();
    ASSERT_EQ(tab().get_files().size(), 1u);
    Contact& entry = *tab().get_files().front();
    EXPECT_EQ(entry.i_name, "Courier log");
    // The file has two lines but its badge reads 1, whereas a contact's badge above counted its
    // three lines.
    EXPECT_EQ(entry.get_badge_text().get_text(), "1");
    EXPECT_FALSE(tab().get_files_no_data().is_visible());
    EXPECT_TRUE(level().get_computer().has_mark(level().get_computer().get_tab_button(Computer::TOP_TABS::MESSAGES)));
    // An uploaded file opens like a thread of today, with its first line and then the waiting
    // bubble.
    entry.press();
    settle();
    EXPECT_EQ(feed(), (std::vector<std::string>{"Today", "line one", "[wait]"}));
}

}  // namespace
