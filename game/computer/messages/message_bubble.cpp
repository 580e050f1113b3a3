/*
 * Builds the box for one feed entry and fills it in one of two ways: set_line for a line of a
 * thread, set_waiting for the pause between lines. The constructor prepares a text label and a
 * hidden skip button in a column; the fillers then use the label, hide it in favour of a picture
 * or video, or reveal the button. The background is painted by draw from the same layout, which is
 * held by reference and so must outlive the bubble.
 */
#include "game/computer/messages/message_bubble.h"

#include "engine/render/resources.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/video_player.h"

namespace xenopsy {

namespace {

constexpr float CORNER = 14;

}  // namespace

MessageBubble::MessageBubble(const MessagesLayout& layout)
    : engine::MarginContainer("MessageBubble", engine::Sides::all(layout.bubble_margin)), layout_(layout) {
    set_custom_minimum_size({layout.bubble_width, 0});
    set_mouse_filter(engine::MouseFilter::Ignore);
    body_ = make_child<engine::VBoxContainer>("Body");
    body_->set_mouse_filter(engine::MouseFilter::Ignore);
    text_ = body_->make_child<engine::Label>("Text");
    text_->set_autowrap(true);
    // set_line stores text that is already translated, so the label must not translate it again;
    // set_waiting stores a key and turns this back on.
    text_->set_auto_translate(false);
    text_->set_font_size(layout.bubble_font_size);
    text_->set_font_color(layout.text);
    text_->set_mouse_filter(engine::MouseFilter::Ignore);
    skip_ = body_->make_child<engine::Button>("Skip");
    skip_->set_text_key(keys::MESSAGE_SKIP.value());
    skip_->set_font_size(layout.bubble_font_size);
    skip_->hide();
}

void MessageBubble::set_line(const std::string& line, const Translator& tr, engine::Resources* resources) {
    add_to_group(GROUP);
    // A folder name anywhere in the line decides: "videos/a.mp4" becomes a player, "images/a.png"
    // a picture, and "HELLO_1" is looked up through tr. Videos are tested first, so a path with
    // both folder names counts as a video.
    const bool video = line.find(VIDEOS_FOLDER) != std::string::npos;
    const bool image = !video && line.find(IMAGES_FOLDER) != std::string::npos;
    if (!video && !image) {
        text_->set_text(tr(line));
        return;
    }
    text_->set_text("");
    text_->hide();
    // What cannot be loaded leaves the bubble empty; the thread goes on.
    if (video) {
        video_ = body_->add_child(std::make_unique<engine::VideoPlayer>("Video"));
        video_->set_custom_minimum_size(layout_.bubble_picture);
        video_->set_mouse_filter(engine::MouseFilter::Ignore);
        // Index 0 puts the player above the label and skip button made in the constructor.
        body_->move_child(video_, 0);
        if (resources && video_->set_stream(resources->paths(), line)) video_->play();
        return;
    }
    picture_ = body_->add_child(std::make_unique<engine::TextureRect>("Picture"));
    picture_->set_custom_minimum_size(layout_.bubble_picture);
    picture_->set_expand(true);
    picture_->set_stretch_mode(engine::StretchMode::KeepAspectCentered);
    picture_->set_mouse_filter(engine::MouseFilter::Ignore);
    body_->move_child(picture_, 0);
    if (resources) picture_->set_texture(resources->load_texture(line));
}

void MessageBubble::set_waiting() {
    set_name("Waiting");
    text_->set_text_key(keys::MESSAGE_WAITING.value());
    text_->set_auto_translate(true);
    skip_->show();
}

void MessageBubble::draw(engine::Canvas& canvas) {
    engine::StyleBox box;
    box.bg_color = layout_.bubble;
    box.border = engine::Sides::all(2);
    box.border_color = layout_.bubble_border;
    box.corner_radius = CORNER;
    box.draw(canvas, {{0, 0}, get_size()});
}

}  // namespace xenopsy
