#pragma once
// One of the three toe tags on the desk: cremation, burial or cryonics. Pressed while
// a body lies on the table and no insides view is open, it puts its disposal tag on
// the body in place of any tag already there. On hover it names its disposal.

#include "engine/scene2d/node2d.h"
#include "game/records/data_enums.h"
#include "game/records/picture_paths.h"
#include "game/records/text_keys.h"
#include "game/tools/tool_layouts.h"

namespace engine {
class Area2D;
class Resources;
class Sprite2D;
struct InputEvent;
}  // namespace engine

namespace xenopsy {

// What each toe tag's hover name says.
namespace keys {
inline const TextKey TAG_CREMATION{"TAG_CREMATION"};
inline const TextKey TAG_BURIAL{"TAG_BURIAL"};
inline const TextKey TAG_CRYONICS{"TAG_CRYONICS"};
}  // namespace keys

class ToeTag : public engine::Node2D {
public:
    // --- the look of a disposal: the toe tag, its disposal tag and their holograms share it
    static engine::Color tint_of(DataEnums::DISPOSAL target);
    static const PicturePath& icon_of(DataEnums::DISPOSAL target);

    // Pictures come from `resources` when given (tests may build without).
    ToeTag(DataEnums::DISPOSAL target, const TagsLayout& layout, engine::Resources* resources);

    DataEnums::DISPOSAL target;

    engine::Sprite2D* get_image() const { return image_; }
    engine::Sprite2D* get_icon() const { return icon_; }
    engine::Area2D* get_area() const { return area_; }

    void _on_pressed();

private:
    void _on_area_input(engine::InputEvent& event);

    TagsLayout layout_;
    engine::Resources* resources_ = nullptr;
    engine::Sprite2D* image_ = nullptr;
    engine::Sprite2D* icon_ = nullptr;
    engine::Area2D* area_ = nullptr;
};

}  // namespace xenopsy
