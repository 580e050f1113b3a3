/*
 * Holds a control's source text, translates it on each call to shown() instead of storing the
 * result, and tells the control through a callback when the locale changes.
 */
#include "engine/ui/translated_text.h"

#include "engine/core/scene_tree.h"
#include "engine/text/translation.h"

namespace engine {

bool TranslatedText::set_source(std::string source) {
    if (source == source_) return false;
    source_ = std::move(source);
    return true;
}

bool TranslatedText::set_auto_translate(bool on) {
    if (on == auto_) return false;
    auto_ = on;
    return true;
}

std::string TranslatedText::shown(const SceneTree* tree) const {
    if (!auto_ || !tree) return source_;
    const Translation* translation = tree->find_service<Translation>();
    return translation ? translation->tr(source_) : source_;
}

void TranslatedText::follow(const Node& owner, std::function<void()> changed) {
    // The old listener is dropped first, so entering a tree without a translation leaves none
    // behind.
    connection_ = {};
    Translation* translation = owner.get_tree() ? owner.get_tree()->find_service<Translation>() : nullptr;
    if (!translation) return;
    connection_ = translation->locale_changed.connect(&owner, [this, changed = std::move(changed)](const std::string&) {
        // Tested when the locale changes, so switching auto-translation needs no new follow().
        if (auto_) changed();
    });
}

}  // namespace engine
