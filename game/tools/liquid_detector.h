#pragma once
// The sampling probe: a click picks it up and it follows the pointer; its light comes
// on over a limb, and a click there reads the body's substance changes onto the
// display. It has no key and no lift of its own; a right click or arming another
// tool puts it back.

#include <memory>
#include <vector>

#include "engine/scene2d/node2d.h"
#include "game/records/data_enums.h"
#include "game/records/picture_paths.h"
#include "game/records/text_keys.h"
#include "game/singletons/scanning_tool.h"

namespace engine {
class Area2D;
class Resources;
class Sprite2D;
class Tween;
struct InputEvent;
}  // namespace engine

namespace xenopsy {

namespace keys {
inline const TextKey LIQUID_DETECTOR{"LIQUID_DETECTOR"};
}  // namespace keys

class Display;

class LiquidDetector : public engine::Node2D, public ScanningTool {
public:
    static inline const PicturePath IMAGE{"images/tools/liquid_detector.png"};
    static inline const PicturePath LIGHT_IMAGE{"images/tools/liquid_light.png"};
    static constexpr float ARMED_SCALE = 1.2f;
    static constexpr double ARM_SECONDS = 0.5;
    static constexpr double DISARM_SECONDS = 0.2;
    // The light sits on the vial window of the picture.
    static constexpr engine::Vec2 LIGHT_AT{0, -14};
    static constexpr engine::Vec2 SHADOW_OFFSET{6, 10};

    explicit LiquidDetector(engine::Resources* resources);

    DataEnums::TOOLS tool = DataEnums::TOOLS::LIQUID;
    engine::Vec2 last_pos;

    engine::Area2D& get_area() const { return *area_; }
    engine::Sprite2D& get_light() const { return *light_; }
    engine::Sprite2D& get_shadow() const { return *shadow_; }

    void activate_scanning_mode();
    void deactivate_scanning_mode() override;
    bool follows_pointer() const override { return scanning_mode; }

    void enter_tree() override;
    void physics_process(double delta) override;

private:
    void _on_area_input(engine::InputEvent& event);
    // The light follows whether any limb lies under the probe.
    void update_light();
    std::vector<engine::Area2D*> limb_areas_over() const;
    void scan();
    void scale_to(float scale, double seconds);
    Display* display() const;

    engine::Sprite2D* shadow_;
    engine::Sprite2D* image_;
    engine::Sprite2D* light_;
    engine::Area2D* area_;
    std::shared_ptr<engine::Tween> scale_;
    bool entered_ = false;
};

}  // namespace xenopsy
