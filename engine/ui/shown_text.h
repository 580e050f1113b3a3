#pragma once
// The text a control shows: its own text, or a translation key shown through the
// tree's translation, in capitals when asked. Labels, rich text and buttons share
// it, and hear of every change of what is shown, a locale switch included.

#include <functional>
#include <string>

#include "engine/core/signal.h"

namespace engine {

class Node;

class ShownText {
public:
    // `owner` is the control that holds this; `changed` runs whenever what is shown changes.
    ShownText(const Node& owner, std::function<void()> changed);
    ShownText(const ShownText&) = delete;
    ShownText& operator=(const ShownText&) = delete;

    // --- source: the text itself, or the key when auto-translating
    void set_text(std::string text);
    // Turns auto-translation on and shows the key's text.
    void set_key(std::string key);
    void set_auto_translate(bool on);
    void set_uppercase(bool on);
    const std::string& source() const { return source_; }
    bool is_auto_translating() const { return auto_; }

    // What is shown: translated when auto-translating, in capitals when asked.
    const std::string& shown() const { return shown_; }

    // From the owner's enter_tree: follows the tree's locale from now on and shows the text in it.
    void enter_tree();

private:
    void update();

    const Node& owner_;
    std::function<void()> changed_;
    std::string source_;
    std::string shown_;
    bool auto_ = false;
    bool uppercase_ = false;
    ScopedConnection connection_;
};

}  // namespace engine
