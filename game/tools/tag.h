#pragma once
// The disposal tag on the body: the toe tag the player chose, teleported onto the
// foot of the table with a hologram of its emblem above it, and named after its
// target (`BURIAL_TAG` …). The grading reads the target; the lever wants a tag from
// the day disposal rules apply. A click takes it away: it teleports out and is gone.

#include "engine/scene2d/node2d.h"
#include "game/records/data_enums.h"
#include "game/records/sound_paths.h"
#include "game/tools/tool_layouts.h"

namespace engine {
class Area2D;
class Resources;
class Sprite2D;
struct InputEvent;
}  // namespace engine

namespace xenopsy {

class Tag : public engine::Node2D {
public:
    static constexpr const char* GROUP = "tags";
    static constexpr int ORDER = 8;
    static constexpr double TELEPORT_SECONDS = 0.3;
    static constexpr double HOLO_SECONDS = 0.1;
    static constexpr float BEAM_SIZE = 0.1f;
    static inline const SoundPath ARRIVE_SOUND{"audio/sounds/teleport_1.mp3"};
    static inline const SoundPath LEAVE_SOUND{"audio/sounds/levitating_1.wav"};

    // Pictures come from `resources` when given (tests may build without).
    Tag(DataEnums::DISPOSAL target, const TagsLayout& layout, engine::Resources* resources);

    DataEnums::DISPOSAL target;

    engine::Sprite2D* get_image() const { return image_; }
    engine::Sprite2D* get_holo() const { return holo_; }
    engine::Sprite2D* get_icon() const { return icon_; }
    engine::Sprite2D* get_holo_icon() const { return holo_icon_; }
    engine::Sprite2D* get_shadow() const { return shadow_; }
    engine::Area2D* get_area() const { return area_; }
    // Teleporting out; it has already left "tags".
    bool is_leaving() const { return leaving_; }

    // The player takes it away: out of "tags", `tag_deselected`, then the teleport out.
    void take_away();

    void enter_tree() override;
    void ready() override;

private:
    void teleport_in();
    void start_splash();
    void end_teleport();
    void _on_area_input(engine::InputEvent& event);
    void _on_hovered(bool entered);
    // No insides view is open and no tool armed.
    bool answers_pointer() const;

    engine::Sprite2D* shadow_ = nullptr;
    engine::Sprite2D* image_ = nullptr;
    engine::Sprite2D* icon_ = nullptr;
    engine::Sprite2D* holo_ = nullptr;
    engine::Sprite2D* holo_icon_ = nullptr;
    engine::Area2D* area_ = nullptr;
    bool leaving_ = false;
    bool entered_ = false;
};

}  // namespace xenopsy
