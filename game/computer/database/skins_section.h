#pragma once
// The database's skins: one button per skin, by name; the skin pressed shows its
// surface, what it is like and the harms it resists.

#include <vector>

#include "engine/ui/control.h"
#include "game/computer/database/database_layout.h"
#include "game/records/skin_params.h"
#include "game/records/text_keys.h"

namespace engine {
class Button;
class Label;
class Resources;
class TextureRect;
class VBoxContainer;
}  // namespace engine

namespace xenopsy {

namespace keys {
inline const TextKey DATABASE_TOOLTIP_4{"DATABASE_TOOLTIP_4"};
inline const TextKey DATABASE_PICK_SKIN{"DATABASE_PICK_SKIN"};
inline const TextKey DATABASE_RESIST{"DATABASE_RESIST"};
}  // namespace keys

class SkinsSection : public engine::Control {
public:
    static constexpr const char* NODE_NAME = "SkinsSection";
    static constexpr const char* GROUP = "skin_btns";

    SkinsSection(const DatabaseLayout& layout, engine::Resources* resources);

    void show_skin(engine::Button& button, const SkinParams& skin);
    std::vector<engine::Button*> get_buttons() const;
    engine::Control& get_details() const { return *details_; }
    engine::VBoxContainer& get_resist() const { return *resist_; }

    void enter_tree() override;

private:
    DatabaseLayout layout_;
    engine::Resources* resources_;
    engine::VBoxContainer* list_;
    engine::Label* no_data_;
    engine::Control* details_;
    engine::Label* name_;
    engine::TextureRect* picture_;
    engine::Label* desc_;
    engine::VBoxContainer* resist_;
    bool built_ = false;
};

}  // namespace xenopsy
