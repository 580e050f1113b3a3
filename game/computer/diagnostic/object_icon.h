#pragma once
// The small picture of an examined limb or organ in the diagnostic list: the limb's
// schematic with its number (TORSO_1 shows "1"), or the organ's icon with the organ's
// number among the body's organs of its kind.

#include <memory>
#include <string>

#include "engine/ui/control.h"
#include "game/records/limb_params.h"

namespace engine {
class Label;
class Resources;
class TextureRect;
}  // namespace engine

namespace xenopsy {

class Catalogue;

class ObjectIcon : public engine::Control {
public:
    static constexpr const char* NUMBER_COLOR = "8ef3f2";

    ObjectIcon(const std::string& picture, std::string number, engine::Vec2 size, engine::Resources* resources);

    // The icon of a limb or organ of the body; null for anything else.
    static std::unique_ptr<ObjectIcon> of(const engine::Node& object, const Catalogue& data, engine::Vec2 size,
                                          engine::Resources* resources);

    engine::TextureRect& get_picture() const { return *picture_; }
    engine::Label& get_number() const { return *number_; }

private:
    engine::TextureRect* picture_;
    engine::Label* number_;
};

// The last character of a limb's member name: TORSO_1 gives "1".
std::string limb_number(LimbParams::LIMBS limb);

}  // namespace xenopsy
