#pragma once
// The list of the game's languages, in one order wherever it is offered; choosing
// one switches every shown text at once and keeps the choice in the settings.

#include <array>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/option_button.h"

namespace xenopsy {

class LanguageList : public engine::OptionButton {
public:
    struct Language {
        std::string_view name;
        std::string_view code;
    };
    static constexpr std::array<Language, 6> LANGUAGES{{{"English", "en"},
                                                        {"Español Lat.", "es_419"},
                                                        {"日本語", "ja"},
                                                        {"Polski", "pl"},
                                                        {"Русский", "ru"},
                                                        {"中文", "zh"}}};

    explicit LanguageList(std::string name = "LanguageList");

    // After the locale changed, with its code.
    engine::Signal<std::string> language_chosen;

    // Selects the current locale's entry, or none for a locale not in the list.
    void ready() override;

private:
    void _on_item_selected(int index);
};

}  // namespace xenopsy
