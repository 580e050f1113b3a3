/*
 * Fills two lists of entries from the day records and the uploads, and plays the thread of a
 * pressed entry into the feed. Building the lists also fills messages_dic, which display_messages
 * later reads by the entry's name, so the lists must be built before a thread is opened. A
 * connected entry's messages_showed signal lights that entry and starts display_messages as a
 * task. Tasks can overlap, since they wait between lines; session_id tells an older one to leave,
 * and skips_ carries button presses to the one that is waiting.
 */
#include "game/computer/messages/messages.h"

#include <algorithm>

#include "engine/render/resources.h"
#include "engine/task/task_scope.h"
#include "engine/task/waits.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/computer/database/field_nodes.h"
#include "game/computer/messages/contact.h"
#include "game/computer/messages/message_bubble.h"
#include "game/records/day_params.h"
#include "game/records/message_params.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/sound_manager.h"

namespace xenopsy {

namespace {

constexpr int ENTRY_SEPARATION = 8;
constexpr int BUBBLE_SEPARATION = 14;

// Entries in list order, without those already queued for deletion: a queued node can still be
// among the children, so right after a rebuild old and new entries may stand side by side.
std::vector<Contact*> entries_of(const engine::VBoxContainer& list) {
    std::vector<Contact*> out;
    for (const auto& child : list.get_children())
        if (auto* entry = dynamic_cast<Contact*>(child.get()); entry && !entry->is_queued_for_deletion())
            out.push_back(entry);
    return out;
}

}  // namespace

Messages::Messages(const MessagesLayout& layout, engine::Resources* resources)
    : engine::Control(NODE_NAME), layout_(layout), resources_(resources) {
    set_mouse_filter(engine::MouseFilter::Ignore);
    add_field_label(this, "ContactsCaption", layout_.field("ContactsCaption"), layout_.caption)
        ->set_text_key(keys::MESSAGES_CONTACTS.value());
    contacts_ = add_field_column(this, "Contacts", layout_.field("Contacts"), ENTRY_SEPARATION);
    add_field_label(this, "FilesCaption", layout_.field("FilesCaption"), layout_.caption)
        ->set_text_key(keys::MESSAGES_FILES.value());
    files_ = add_field_column(this, "Files", layout_.field("Files"), ENTRY_SEPARATION);
    // add_field_column returns the inner column, so its parent is what has to be hidden or
    // scrolled. The cast is unchecked and relies on that nesting.
    files_list_ = static_cast<engine::Control*>(files_->get_parent());
    files_no_data_ = add_field_label(this, "FilesNoData", layout_.field("FilesNoData"), layout_.caption);
    files_no_data_->set_text_key(keys::MESSAGES_NO_FILES.value());
    caption_ = add_field_label(this, "Caption", layout_.field("Caption"), layout_.text);
    caption_->set_auto_translate(false);
    feed_ = add_field_column(this, "Feed", layout_.field("Feed"), BUBBLE_SEPARATION);
    feed_scroll_ = static_cast<engine::ScrollContainer*>(feed_->get_parent());
    feed_no_data_ = add_field_label(this, "FeedNoData", layout_.field("FeedNoData"), layout_.caption);
    feed_no_data_->set_text_key(keys::MESSAGES_PICK.value());
}

void Messages::enter_tree() {
    if (built_) return;
    built_ = true;
    display_contacts();
    display_files();
    // On the first day the first contact opens by itself, while the computer is still down,
    // once the tab is in the tree so its bubbles can fade.
    if (GameManager::of(*this).CURRENT_DAY == 0)
        call_deferred([this] {
            if (const auto contacts = get_contacts(); !contacts.empty()) open(*contacts.front());
        });
}

void Messages::ready() {
    Global::of(*this).item_picked.connect(this, [this](const ItemParams*) { update_files(); });
}

// --- the lists

void Messages::display_contacts() {
    for (Contact* entry : get_contacts()) entry->queue_free();
    clear_feed();
    const Data& data = Data::of(*this);
    const int today = GameManager::of(*this).CURRENT_DAY;
    // Newest day first, so a contact's entry is made from their latest record, with its avatar and
    // place in the list. The start is capped to the last day with records: with 10 days and today
    // at 12 it begins at 9, and with none at -1, which skips the loop. Casting the size before
    // subtracting keeps that -1 from wrapping round.
    for (int day = std::min(today, int(data.DAYS.size()) - 1); day >= 0; --day) {
        for (const auto& record : data.DAYS[size_t(day)].messages) {
            if (!messages_dic.contains(record->contact_name)) {
                auto icon = resources_ && !record->avatar.empty() ? resources_->load_texture(record->avatar) : nullptr;
                // Only today's lines count as new. Someone who last wrote yesterday gets 0, thus
                // no badge and a thread shown at once.
                const int number = day == today ? int(record->message.size()) : 0;
                auto* entry = contacts_->add_child(
                    std::make_unique<Contact>(record->contact_name, std::move(icon), number, layout_));
                entry->set_text("");
                connect_entry(*entry);
                messages_dic[record->contact_name];
            }
            messages_dic[record->contact_name][day] = record->message;
        }
    }
}

void Messages::display_files() {
    for (Contact* entry : get_files()) entry->queue_free();
    const GameManager& manager = GameManager::of(*this);
    const bool any = std::any_of(manager.FILES.begin(), manager.FILES.end(), [&](const auto& day) {
        return day.first <= manager.CURRENT_DAY && !day.second.empty();
    });
    files_no_data_->set_visible(!any);
    files_list_->set_visible(any);
    if (!any) return;
    for (auto day = manager.FILES.rbegin(); day != manager.FILES.rend(); ++day) {
        if (day->first > manager.CURRENT_DAY) continue;
        for (const ItemParams& item : day->second) {
            auto icon = resources_ && !item.image.empty() ? resources_->load_texture(item.image) : nullptr;
            const int number = day->first == manager.CURRENT_DAY ? 1 : 0;
            auto* entry = files_->add_child(std::make_unique<Contact>(item.name, std::move(icon), number, layout_));
            entry->set_text("");
            messages_dic[item.name] = {{day->first, item.message}};
        }
    }
}

void Messages::update_files() {
    display_files();
    for (Contact* entry : get_files()) connect_entry(*entry);
}

void Messages::connect_entry(Contact& entry) {
    // A second connection on the same entry would start two displays for one press, so entries
    // already connected are skipped.
    const bool known = std::any_of(connected_.begin(), connected_.end(),
                                   [&](const engine::NodeRef<Contact>& ref) { return ref.get() == &entry; });
    if (known) return;
    connected_.push_back(entry.ref<Contact>());
    entry.messages_showed.connect(this, [this](Contact* shown) {
        for (Contact* other : get_contacts()) other->set_chosen(other == shown);
        for (Contact* other : get_files()) other->set_chosen(other == shown);
        start(display_messages(shown));
    });
}

std::vector<Contact*> Messages::get_contacts() const { return entries_of(*contacts_); }
std::vector<Contact*> Messages::get_files() const { return entries_of(*files_); }

std::vector<MessageBubble*> Messages::get_bubbles() const {
    std::vector<MessageBubble*> out;
    for (const auto& child : feed_->get_children())
        if (auto* bubble = dynamic_cast<MessageBubble*>(child.get()); bubble && !bubble->is_queued_for_deletion())
            out.push_back(bubble);
    return out;
}

void Messages::open(Contact& entry) { entry.press(); }

// --- the thread

void Messages::clear_feed() {
    for (const auto& child : feed_->get_children()) child->queue_free();
}

MessageBubble* Messages::add_bubble() {
    auto* bubble = feed_->add_child(std::make_unique<MessageBubble>(layout_));
    // Each bubble's button feeds the one counter, though it is visible only on waiting bubbles;
    // display_messages watches the counter and needs no link to a particular button.
    bubble->get_skip().pressed.connect(this, [this] { ++skips_; });
    return bubble;
}

void Messages::fade_in(engine::Control& bubble) {
    auto tween = engine::create_tween(&bubble);
    tween->set_trans(engine::Trans::Circ).set_ease(engine::Ease::Out);
    tween->tween_property(&bubble, "modulate:a", 1.0f, FADE_SECONDS);
    SoundManager::of(*this).play_sound(MESSAGE_SOUND, true);
}

void Messages::scroll_down() {
    feed_scroll_->set_v_scroll(feed_scroll_->get_size().y + feed_scroll_->get_max_scroll());
}

engine::Task<> Messages::display_messages(Contact* shown) {
    // Taking a new number makes every earlier display stale at once. Those still suspended notice
    // it through moved_on when they resume.
    const int session = ++session_id;
    // Held as a reference that can be checked, because an upload frees the file entries while this
    // display may be waiting; stop then has nothing to mark.
    engine::NodeRef<Contact> entry = shown->ref<Contact>();
    const auto moved_on = [this, session] { return session != session_id; };
    const auto stop = [&entry] {
        // Also run when the display is cut short, so a thread left halfway counts as read and its
        // lines appear all at once when the entry is pressed again.
        if (Contact* contact = entry.get()) contact->is_read = true;
    };
    clear_feed();
    feed_no_data_->hide();
    const Data& data = Data::of(*this);
    caption_->set_text(data.tr(shown->i_name));
    // A copy: an upload may rebuild the map while this display waits.
    const std::map<int, std::vector<std::string>> days = messages_dic[shown->i_name];
    const int today = GameManager::of(*this).CURRENT_DAY;
    int shown_lines = 0;
    for (auto day = days.rbegin(); day != days.rend(); ++day) {
        if (day->first > today) continue;
        if (moved_on()) co_return stop();
        auto* separator = feed_->make_child<engine::Label>("DaySeparator");
        // With today at 5, the lines of day 3 are headed by "2 " and the translated D_AGO text.
        separator->set_text(day->first == today
                                ? data.tr(keys::TODAY.value())
                                : std::to_string(today - day->first) + " " + data.tr(keys::D_AGO.value()));
        separator->set_auto_translate(false);
        separator->set_custom_minimum_size({0, layout_.separator_height});
        separator->set_font_size(layout_.separator_font_size);
        separator->set_font_color(layout_.caption);
        separator->set_horizontal_alignment(engine::HAlign::Center);
        separator->set_vertical_alignment(engine::VAlign::Center);
        separator->set_mouse_filter(engine::MouseFilter::Ignore);
        const std::vector<std::string>& lines = day->second;
        // Only today's lines of an unread entry are played one by one. Older days, and a thread
        // read before, are laid out without suspending.
        const bool animated = day->first == today && entry.get() && !entry.get()->is_read;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (moved_on()) co_return stop();
            MessageBubble* bubble = add_bubble();
            // "Line1", "Line2" … down the thread, so each can be found by name.
            bubble->set_name("Line" + std::to_string(++shown_lines));
            bubble->set_line(lines[i], data.tr, resources_);
            if (!animated) {
                scroll_down();
                continue;
            }
            // The fade runs from the present alpha to 1, so without this the bubble would simply
            // appear.
            bubble->set_modulate({1, 1, 1, 0});
            fade_in(*bubble);
            co_await engine::wait(FADE_SECONDS);
            // After a wait the bubbles may belong to a feed that has been cleared, so the session
            // is checked before the feed or a bubble is touched again.
            if (moved_on()) co_return stop();
            scroll_down();
            if (i + 1 < lines.size()) {
                MessageBubble* waiting = add_bubble();
                waiting->set_waiting();
                waiting->set_modulate({1, 1, 1, 0});
                fade_in(*waiting);
                scroll_down();
                // Remembers the count so that only a later press ends the wait: 4 here, 5 after
                // the press. The session is tested too, as otherwise a display whose bubble was
                // cleared would stay suspended until skip was pressed in another thread.
                const int skips = skips_;
                co_await engine::wait_until(
                    [this, skips, session] { return skips_ != skips || session != session_id; });
                if (moved_on()) co_return stop();
                waiting->queue_free();
            } else {
                // No waiting bubble follows the last line, so a fixed pause takes the place of the
                // press before the thread is marked read.
                co_await engine::wait(LAST_LINE_SECONDS);
                if (moved_on()) co_return stop();
            }
        }
        if (animated) stop();
    }
}

}  // namespace xenopsy
