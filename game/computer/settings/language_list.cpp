/*
 * Fills an option button from the fixed language table and selects the current locale's entry once
 * ready. A choice goes to the translation service first, then to the settings, and is announced
 * last.
 */
#include "game/computer/settings/language_list.h"

#include "engine/core/scene_tree.h"
#include "engine/text/translation.h"
#include "game/singletons/global.h"

namespace xenopsy {

LanguageList::LanguageList(std::string name) : engine::OptionButton(std::move(name)) {
    // Each language is written in its own script and words, so the names must not be translated.
    set_auto_translate(false);
    // The item's id is its table index, which _on_item_selected uses to find the code.
    for (size_t i = 0; i < LANGUAGES.size(); ++i) add_item(std::string(LANGUAGES[i].name), int(i));
    item_selected.connect(this, [this](int index) { _on_item_selected(index); });
}

void LanguageList::ready() {
    const auto* translation = get_tree()->find_service<engine::Translation>();
    const std::string locale = translation ? translation->get_locale() : Global::of(*this).language;
    int chosen = -1;
    for (size_t i = 0; i < LANGUAGES.size(); ++i)
        if (LANGUAGES[i].code == locale) chosen = int(i);
    select(chosen);
}

void LanguageList::_on_item_selected(int index) {
    const int id = get_item_id(index);
    if (id < 0 || id >= int(LANGUAGES.size())) return;
    const std::string code(LANGUAGES[size_t(id)].code);
    if (auto* translation = get_tree()->find_service<engine::Translation>()) translation->set_locale(code);
    Global::of(*this).language = code;
    language_chosen.emit(code);
}

}  // namespace xenopsy
