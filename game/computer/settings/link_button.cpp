/*
 * A button whose address is fixed at construction and handed to the platform service on a press.
 */
#include "game/computer/settings/link_button.h"

#include "engine/core/scene_tree.h"
#include "engine/platform/platform.h"

namespace xenopsy {

LinkButton::LinkButton(std::string name, const std::string& text_key, std::string url)
    : engine::Button(std::move(name)), url_(std::move(url)) {
    set_text_key(text_key);
    // Deciding this once is enough, because `url_` does not change after construction.
    set_visible(has_link());
    pressed.connect(this, [this] { _on_pressed(); });
}

bool LinkButton::has_link() const { return engine::Platform::is_web_url(url_); }

void LinkButton::_on_pressed() {
    if (auto* platform = get_tree()->find_service<engine::Platform>()) platform->open_url(url_);
}

}  // namespace xenopsy
