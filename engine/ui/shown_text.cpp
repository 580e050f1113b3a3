/*
 * Keeps the source string apart from the result derived from it. Each setter changes its inputs
 * and calls update(), which works the result out afresh from the source, translating before
 * capitalising, and runs the callback only when the result differs. Outside a tree, or without a
 * translation, a key shows as itself.
 */
#include "engine/ui/shown_text.h"

#include "engine/core/scene_tree.h"
#include "engine/core/utf8.h"
#include "engine/text/translation.h"
#include "engine/ui/text_textures.h"

namespace engine {

ShownText::ShownText(const Node& owner, std::function<void()> changed) : owner_(owner), changed_(std::move(changed)) {}

void ShownText::set_text(std::string text) {
    if (text == source_) return;
    source_ = std::move(text);
    update();
}

void ShownText::set_key(std::string key) {
    // No early return for an equal key: auto_ may have just changed, which can alter the result.
    auto_ = true;
    source_ = std::move(key);
    update();
}

void ShownText::set_auto_translate(bool on) {
    if (on == auto_) return;
    auto_ = on;
    update();
}

void ShownText::set_uppercase(bool on) {
    if (on == uppercase_) return;
    uppercase_ = on;
    update();
}

void ShownText::enter_tree() {
    // Dereferences the tree, so the owner must already be in one.
    SceneTree& tree = *owner_.get_tree();
    // The text textures follow the locale before any text does, so a text that
    // changes with the locale is drawn with the new locale's fonts.
    TextTextures::of(tree);
    // Reset first, so that a tree without a translation leaves no connection to an earlier one.
    connection_ = {};
    if (Translation* translation = tree.find_service<Translation>())
        connection_ = translation->locale_changed.connect(&owner_, [this](const std::string&) {
            if (auto_) update();
        });
    update();
}

void ShownText::update() {
    std::string shown = source_;
    const SceneTree* tree = owner_.get_tree();
    if (auto_ && tree)
        if (const Translation* translation = tree->find_service<Translation>()) shown = translation->tr(source_);
    if (uppercase_) shown = utf8_to_upper(shown);
    // Compares results, not sources: with capitals on, going from "ok" to "OK" notifies nobody.
    // shown_ is stored before the callback, which can therefore read the new text.
    if (shown == shown_) return;
    shown_ = std::move(shown);
    changed_();
}

}  // namespace engine
