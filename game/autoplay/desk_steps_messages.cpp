/*
 * Builds the steps that read a message thread with the pointer: show the messages tab, press a
 * contact, press the waiting bubble's button for a further line, then wait until the contact
 * counts as read. The first three pair an act, which queues a click or returns false to be tried
 * again, with a check of what the tab shows. Contacts are held as node references and looked up
 * anew on each call, so one that is gone reads as not ready.
 */
#include <algorithm>

#include "engine/ui/button.h"
#include "game/autoplay/aim.h"
#include "game/autoplay/bench_view.h"
#include "game/autoplay/desk_steps.h"
#include "game/autoplay/pointer_driver.h"
#include "game/computer/computer.h"
#include "game/computer/messages/contact.h"
#include "game/computer/messages/message_bubble.h"
#include "game/computer/messages/messages.h"

namespace xenopsy {

namespace {

// Null without a computer or when the panel is of another type; the checks below take null as "not
// yet".
Messages* messages_of(const BenchView& view) {
    Computer* screen = view.computer();
    return screen ? dynamic_cast<Messages*>(&screen->get_tab_panel(Computer::TOP_TABS::MESSAGES)) : nullptr;
}

// The bubbles that hold a line, not the waiting one.
size_t lines_shown(const Messages& tab) {
    const auto bubbles = tab.get_bubbles();
    // With three bubbles of which the last still shows its button, the count is 2.
    return size_t(std::count_if(bubbles.begin(), bubbles.end(),
                                [](const MessageBubble* bubble) { return !bubble->get_skip().is_visible(); }));
}

}  // namespace

AutoplayStep DeskSteps::open_messages() {
    return {"open the messages", "the messages tab to show",
            [this] {
                Computer* screen = view_.computer();
                if (!screen || !view_.is_computer_up()) return false;
                // Already there: nothing is queued, and the runner goes on to the outcome check.
                if (screen->current_tab == Computer::TOP_TABS::MESSAGES) return true;
                const auto at = aim_.at_control(screen->get_tab_button(Computer::TOP_TABS::MESSAGES));
                if (at) driver_.click(*at);
                return bool(at);
            },
            [this] {
                const Messages* tab = messages_of(view_);
                return tab && tab->is_visible_in_tree();
            }};
}

AutoplayStep DeskSteps::open_thread(engine::NodeRef<Contact> entry) {
    // Read while the step is built, because the step's texts are fixed then; a contact already
    // gone leaves the name empty.
    const std::string name = entry.get() ? entry.get()->i_name : "";
    return {"open the thread of " + name, "its first line in the feed",
            [this, entry] {
                Contact* contact = entry.get();
                if (!contact) return false;
                const auto at = aim_.at_control(*contact);
                if (at) driver_.click(*at);
                return bool(at);
            },
            [this, entry] {
                const Messages* tab = messages_of(view_);
                return tab && entry.get() && entry.get()->is_pressed() && lines_shown(*tab) >= 1;
            }};
}

AutoplayStep DeskSteps::next_line(engine::NodeRef<Contact> entry, size_t lines) {
    const std::string name = entry.get() ? entry.get()->i_name : "";
    return {"ask " + name + " for line " + std::to_string(lines), "line " + std::to_string(lines) + " in the feed",
            [this] {
                const Messages* tab = messages_of(view_);
                if (!tab) return false;
                for (MessageBubble* bubble : tab->get_bubbles()) {
                    engine::Button& skip = bubble->get_skip();
                    // A bubble still below full opacity is passed over, so its button is not
                    // clicked until a later try.
                    if (!skip.is_visible_in_tree() || bubble->get_modulate().a < 1) continue;
                    const auto at = aim_.at_control(skip);
                    if (at) driver_.click(*at);
                    return bool(at);
                }
                return false;
            },
            [this, lines] {
                const Messages* tab = messages_of(view_);
                // `lines` is the total in the feed, not the number to add; a feed that is already
                // further along also passes.
                return tab && lines_shown(*tab) >= lines;
            }};
}

AutoplayStep DeskSteps::finish_thread(engine::NodeRef<Contact> entry) {
    const std::string name = entry.get() ? entry.get()->i_name : "";
    // With no act the runner starts at once on the wait, which the timeout bounds.
    return {"read " + name + " to the end", "the thread to count as read", nullptr,
            [entry] { return entry.get() && entry.get()->is_read; }};
}

}  // namespace xenopsy
