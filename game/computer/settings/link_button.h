#pragma once
// A button that opens one of the maker's pages in the system browser. The address
// is a setting of the build; without one, or with one that is no web page, the
// button is not shown, so there is never a dead link.

#include <string>

#include "engine/ui/button.h"

namespace xenopsy {

class LinkButton : public engine::Button {
public:
    LinkButton(std::string name, const std::string& text_key, std::string url);

    const std::string& get_url() const { return url_; }
    // Whether the build gave this button an address it may open.
    bool has_link() const;

private:
    void _on_pressed();

    std::string url_;
};

}  // namespace xenopsy
