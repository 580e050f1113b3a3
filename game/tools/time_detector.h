#pragma once
// The dial on the desk that turns a finding into a time of death: its needle swings
// to how long ago the finding's harm happened, flashing as it goes, and returns to
// rest when the lever is pulled or the damage detector is armed again. A dial hidden
// for the day never listens. Its unit is a text, so it speaks the player's language.

#include <memory>

#include "engine/ui/control.h"
#include "game/records/damaged.h"
#include "game/records/picture_paths.h"
#include "game/records/text_keys.h"

namespace engine {
class Label;
class Resources;
class TextureRect;
class Tween;
}  // namespace engine

namespace xenopsy {

namespace keys {
inline const TextKey DIAL_DAYS{"DIAL_DAYS"};
}  // namespace keys

class TimeDetector : public engine::Control {
public:
    static inline const PicturePath IMAGE{"images/tools/time_detector.png"};
    static inline const PicturePath NEEDLE{"images/tools/time_needle.png"};
    static constexpr engine::Vec2 SIZE{280, 280};
    // The unit under the numbers, in the player's language, in the face's lower half.
    static constexpr engine::Rect2 UNIT_RECT{{80, 184}, {120, 26}};
    static constexpr int UNIT_FONT_SIZE = 18;
    // Needle angles in degrees, clockwise from straight up.
    static constexpr float REST_ANGLE = -135;
    static constexpr double TURN_SECONDS = 0.4;
    static constexpr double REST_SECONDS = 0.2;
    static constexpr engine::Color FLASH = engine::Color::rgba8(0xdf, 0x48, 0x90);
    static constexpr double FLASH_WHITE_SECONDS = 0.05;
    static constexpr double FLASH_PINK_SECONDS = 0.2;

    // The needle's angle for a finding's time.
    static float angle_of(Damaged::TIME how_long);

    // Centred on `centre`.
    TimeDetector(engine::Vec2 centre, engine::Resources* resources);

    engine::TextureRect& get_arrow() const { return *arrow_; }
    engine::Label& get_unit() const { return *unit_; }
    // The needle's angle now, in degrees.
    float get_angle() const;

    // Needle to rest.
    void reset_data();
    // Needle to the finding's time (on `time_detected`).
    void _on_cause_selected(const Damaged* finding);

    void enter_tree() override;

private:
    void turn_to(float degrees, double seconds);

    engine::TextureRect* arrow_;
    engine::Label* unit_;
    std::shared_ptr<engine::Tween> turn_;
    std::shared_ptr<engine::Tween> flash_;
    bool entered_ = false;
};

}  // namespace xenopsy
