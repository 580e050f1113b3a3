#pragma once
// A species in the database's list: its name, a check mark once the player has
// verified it, and a highlight while the body on the table is of the true species
// it was verified for. Pressing it asks the database for the species' description.
// The node takes the species' name.

#include <memory>

#include "engine/core/signal.h"
#include "engine/ui/button.h"

namespace engine {
class Texture;
class TextureRect;
}  // namespace engine

namespace xenopsy {

struct AlienParams;

class DatapadRaceLabel : public engine::Button {
public:
    static constexpr const char* GROUP = "datapad_race_labels";
    static constexpr const char* TEXT_COLOR = "48c6c9";
    static constexpr const char* SELECTED_COLOR = "c9bc53";
    static constexpr const char* CURRENT_COLOR = "ff91b8";
    static constexpr const char* CURRENT_BACKGROUND = "113740";
    static constexpr float CURRENT_BORDER = 3;
    static constexpr float CURRENT_MARGIN = 10;

    DatapadRaceLabel(const AlienParams& race, engine::Vec2 size, int font_size, std::shared_ptr<engine::Texture> mark);

    const AlienParams* race_data;
    bool selected = false;

    bool is_verified() const { return verified_; }
    void set_verified(bool verified);
    bool is_current() const { return current_; }
    void set_current(bool current);
    // Selected, pressed and lit; or back to its standing colour.
    void set_selected(bool on);
    engine::Color get_text_color() const;

    engine::Signal<const AlienParams*, bool> showed_race_desc;

protected:
    void on_pressed() override;
    void size_changed() override;

private:
    void recolour(engine::Color color);

    engine::TextureRect* mark_ = nullptr;
    bool verified_ = false;
    bool current_ = false;
};

}  // namespace xenopsy
