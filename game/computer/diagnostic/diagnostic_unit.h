#pragma once
// A finding row of the diagnostic list: a toggle button with the examined limb's or
// organ's icon and the harm's name, whose tooltip is the finding's full name.
// Pressing it chooses the finding as the cause of death, as a unit of the display
// does.

#include <string>

#include "engine/core/node_ref.h"
#include "engine/ui/button.h"
#include "game/tools/cause_button.h"

namespace engine {
class AutoSizeLabel;
class Resources;
}  // namespace engine

namespace xenopsy {

class Catalogue;
struct Damaged;
class ObjectIcon;

class DiagnosticUnit : public engine::Button, public CauseButton {
public:
    static constexpr float ICON_GAP = 10;

    // `object` is the limb or organ examined; null (or another node) for a substance finding.
    DiagnosticUnit(engine::Node* object, std::string content, const Damaged& scanned_data, const Catalogue& data,
                   engine::Vec2 size, int font_size, engine::Resources* resources);

    engine::NodeRef<engine::Node> object;
    std::string content;
    const Damaged* scanned_data;

    engine::AutoSizeLabel& get_label() const { return *label_; }
    // Null for an object that is neither a limb nor an organ.
    ObjectIcon* get_icon() const { return icon_; }

    const Damaged* get_finding() const override { return scanned_data; }
    void set_pressed(bool pressed) override { engine::Button::set_pressed(pressed); }

    // A row of the cause already chosen comes pressed.
    void enter_tree() override;

protected:
    void on_pressed() override;
    void size_changed() override;

private:
    void recolour();

    engine::AutoSizeLabel* label_ = nullptr;
    ObjectIcon* icon_ = nullptr;
};

}  // namespace xenopsy
