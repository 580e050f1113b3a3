#pragma once
// A control's text that may be a translation key: shown through the tree's
// translation when auto-translating, and followed at once when the locale changes.

#include <functional>
#include <string>

#include "engine/core/signal.h"

namespace engine {

class Node;
class SceneTree;

class TranslatedText {
public:
    // --- source: the text itself, or the key when auto-translating
    // False when nothing changed.
    bool set_source(std::string source);
    const std::string& source() const { return source_; }
    bool set_auto_translate(bool on);
    bool is_auto_translating() const { return auto_; }

    // What the control shows: the key's text in the tree's locale, or the source.
    std::string shown(const SceneTree* tree) const;

    // Calls `changed` when the tree's locale changes while `owner` lives and auto-translates.
    // Called again (on entering a tree) it replaces the earlier listener.
    void follow(const Node& owner, std::function<void()> changed);

private:
    std::string source_;
    bool auto_ = false;
    ScopedConnection connection_;
};

}  // namespace engine
