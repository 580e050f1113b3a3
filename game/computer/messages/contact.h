#pragma once
// An entry of the messages tab: a contact who writes to the player, or a data file
// the player uploaded. It shows a picture, a name and, while it holds new lines, a
// badge with their number; pressing it opens its thread. The node takes the name.

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "game/computer/messages/messages_layout.h"

namespace engine {
class Label;
class Panel;
class Texture;
}  // namespace engine

namespace xenopsy {

class Contact : public engine::Button {
public:
    static constexpr const char* GROUP = "contacts";
    // Contacts and files the thread display listens to (the bot reads these too).
    static constexpr const char* NON_BOT_GROUP = "non_bot_contacts";
    static constexpr const char* TEXT_COLOR = "48c6c9";
    static constexpr const char* SELECTED_COLOR = "c9bc53";

    // `number` above 0 shows the badge and starts the entry unread.
    Contact(std::string name, std::shared_ptr<engine::Texture> icon, int number, const MessagesLayout& layout);

    const std::string i_name;
    const int number;
    bool is_read = true;

    bool is_badge_shown() const;
    engine::Label& get_badge_text() const { return *badge_text_; }
    // Name lit and pressed, or back to normal.
    void set_chosen(bool chosen);

    engine::Signal<Contact*> messages_showed;

protected:
    void on_pressed() override;
    void size_changed() override;

private:
    engine::Label* name_label_ = nullptr;
    engine::Panel* badge_ = nullptr;
    engine::Label* badge_text_ = nullptr;
    engine::Control* icon_ = nullptr;
};

}  // namespace xenopsy
