#pragma once
// One line of a thread in the feed: a text, a picture or a playing video in a
// rounded box. The waiting bubble between today's lines is one with its skip
// button shown, which the player presses for the next line.

#include <string>

#include "engine/ui/margin_container.h"
#include "game/computer/messages/messages_layout.h"
#include "game/records/text_keys.h"
#include "game/records/translator.h"

namespace engine {
class Button;
class ContentPaths;
class Label;
class Resources;
class TextureRect;
class VBoxContainer;
class VideoPlayer;
}  // namespace engine

namespace xenopsy {

namespace keys {
inline const TextKey MESSAGE_WAITING{"MESSAGE_WAITING"};
inline const TextKey MESSAGE_SKIP{"MESSAGE_SKIP"};
}  // namespace keys

class MessageBubble : public engine::MarginContainer {
public:
    // The bubbles that hold a line, not the waiting one.
    static constexpr const char* GROUP = "message_bubbles";
    static constexpr const char* VIDEOS_FOLDER = "videos/";
    static constexpr const char* IMAGES_FOLDER = "images/";

    explicit MessageBubble(const MessagesLayout& layout);

    // A line naming a video or a picture shows it; any other line is a key of its text.
    void set_line(const std::string& line, const Translator& tr, engine::Resources* resources);
    // The waiting bubble: its placeholder text and the skip button.
    void set_waiting();

    engine::Label& get_text() const { return *text_; }
    engine::Button& get_skip() const { return *skip_; }
    engine::TextureRect* get_picture() const { return picture_; }
    engine::VideoPlayer* get_video() const { return video_; }

    void draw(engine::Canvas& canvas) override;

private:
    const MessagesLayout& layout_;
    engine::VBoxContainer* body_;
    engine::Label* text_;
    engine::Button* skip_;
    engine::TextureRect* picture_ = nullptr;
    engine::VideoPlayer* video_ = nullptr;
};

}  // namespace xenopsy
