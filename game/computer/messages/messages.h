#pragma once
// The computer's messages: the people who write to the player, newest first, and
// the data files the player uploaded, over a feed that shows one thread. Today's
// unread lines arrive one at a time, each fading in with a sound, with a waiting
// bubble between them that the player skips; opening any thread stops an earlier
// display at its next check. It lives for one day, like the computer.

#include <map>
#include <string>
#include <vector>

#include "engine/core/node_ref.h"
#include "engine/task/task.h"
#include "engine/ui/control.h"
#include "game/computer/messages/messages_layout.h"
#include "game/records/sound_paths.h"
#include "game/records/text_keys.h"

namespace engine {
class Label;
class Resources;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace xenopsy {

class Contact;
class MessageBubble;

namespace keys {
inline const TextKey TODAY{"TODAY"};
inline const TextKey MESSAGES_CONTACTS{"MESSAGES_CONTACTS"};
inline const TextKey MESSAGES_FILES{"MESSAGES_FILES"};
inline const TextKey MESSAGES_NO_FILES{"MESSAGES_NO_FILES"};
inline const TextKey MESSAGES_PICK{"MESSAGES_PICK"};
}  // namespace keys

class Messages : public engine::Control {
public:
    static constexpr const char* NODE_NAME = "Messages";
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr double LAST_LINE_SECONDS = 1.0;
    static inline const SoundPath MESSAGE_SOUND{"audio/sounds/message.mp3"};

    Messages(const MessagesLayout& layout, engine::Resources* resources);

    // A contact's or a file's name to its lines by day.
    std::map<std::string, std::map<int, std::vector<std::string>>> messages_dic;
    // Each thread opened takes the next value; a display stops once it has moved on.
    int session_id = 0;

    // --- building, with the day, and an upload
    void display_contacts();
    void display_files();
    void update_files();

    // --- threads
    // Presses `entry` as the player does: lit, badge gone, the others released.
    void open(Contact& entry);
    engine::Task<> display_messages(Contact* entry);

    std::vector<Contact*> get_contacts() const;
    std::vector<Contact*> get_files() const;
    std::vector<MessageBubble*> get_bubbles() const;
    engine::Label& get_caption() const { return *caption_; }
    engine::Label& get_files_no_data() const { return *files_no_data_; }
    engine::VBoxContainer& get_feed() const { return *feed_; }

    void enter_tree() override;
    void ready() override;

private:
    void connect_entry(Contact& entry);
    void clear_feed();
    MessageBubble* add_bubble();
    void fade_in(engine::Control& bubble);
    void scroll_down();

    MessagesLayout layout_;
    engine::Resources* resources_;
    engine::VBoxContainer* contacts_;
    engine::VBoxContainer* files_;
    engine::Control* files_list_;
    engine::Label* files_no_data_;
    engine::Label* caption_;
    engine::ScrollContainer* feed_scroll_;
    engine::VBoxContainer* feed_;
    engine::Label* feed_no_data_;
    std::vector<engine::NodeRef<Contact>> connected_;
    // Counts presses of any waiting bubble's skip button.
    int skips_ = 0;
    bool built_ = false;
};

}  // namespace xenopsy
