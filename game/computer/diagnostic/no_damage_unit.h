#pragma once
// A chip in the diagnostic list for a limb or organ the player examined and found
// nothing on: its picture and number, and a tooltip that names it.

#include "engine/core/node_ref.h"
#include "engine/ui/control.h"
#include "game/records/limb_params.h"

namespace engine {
class Resources;
}

namespace xenopsy {

class Catalogue;
class ObjectIcon;

class NoDamageUnit : public engine::Control {
public:
    // `object` is a limb or organ of the body; `no_damage` the translation of "NO_DAMAGE".
    NoDamageUnit(engine::Node& object, const Catalogue& data, const std::string& no_damage, engine::Vec2 size,
                 engine::Resources* resources);

    // A bare limb slot, as the database lists a species' vital limbs.
    NoDamageUnit(LimbParams::LIMBS limb, const Catalogue& data, engine::Vec2 size, engine::Resources* resources);

    engine::NodeRef<engine::Node> object;

    // Null when the object is neither a limb nor an organ.
    ObjectIcon* get_icon() const { return icon_; }

private:
    ObjectIcon* icon_ = nullptr;
};

}  // namespace xenopsy
