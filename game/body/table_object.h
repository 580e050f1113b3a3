#pragma once
// What organs and items share on the table: they lift when the extraction tool picks
// them, take their size from the holder they lie in (full inside a body's `Organs`,
// half elsewhere), float while in an `Items` tray, and travel between holders by a
// teleport. A left click goes to the armed tool; a tool pointing at them outlines them.

#include <memory>
#include <string>

#include "engine/core/node_ref.h"
#include "engine/scene2d/node2d.h"
#include "game/records/data_enums.h"
#include "game/records/sound_paths.h"

namespace engine {
class Area2D;
class AnimationPlayer;
class Particles2D;
class Sprite2D;
struct InputEvent;
}  // namespace engine

namespace xenopsy {

class TableObject : public engine::Node2D {
public:
    static constexpr float LIFT_HEIGHT = 25;
    static constexpr double LIFT_SECONDS = 0.5;
    static constexpr double SHADOW_GROW_SECONDS = 0.25;
    static constexpr double TELEPORT_SECONDS = 0.25;
    static constexpr double FLASH_SECONDS = 0.5;
    static constexpr float FULL_SIZE = 1;
    static constexpr float TRAY_SIZE = 0.5;
    static inline const SoundPath WOOSH_SOUND{"audio/sounds/woosh-1.ogg"};
    static inline const SoundPath BONE_SOUND{"audio/sounds/bone_breaking.wav"};
    static inline const SoundPath TELEPORT_SOUND{"audio/sounds/levitating_1.wav"};
    static inline const SoundPath LOCKED_SOUND{"audio/sounds/ui_locked.wav"};
    static constexpr const char* FLOATING = "floating";

    explicit TableObject(std::string name);

    virtual DataEnums::OBJECT_TYPES object_type() const = 0;

    engine::Sprite2D* get_image() const { return image_; }
    engine::Sprite2D* get_shadow() const { return shadow_; }
    engine::Area2D* get_area() const { return area_; }

    // --- `selected`: every assignment lifts or lowers the object
    bool is_selected() const { return selected_; }
    void set_selected(bool selected);
    // --- `parent`, the holder it lies in: every assignment resizes it
    engine::Node* get_parent_holder() const { return parent_.get(); }
    void set_parent_holder(engine::Node* holder);
    engine::NodeRef<engine::Node> start_parent;
    engine::NodeRef<engine::Node> old_parent;
    bool is_teleporting = false;

    void set_lift(bool is_lifted);
    void set_size();
    void floating(bool on);
    // Into a random free slot of a drop zone (a member of "drops"), or into `target` itself.
    void teleport(engine::Node* target);
    void set_teleport_value(float value);
    void set_alpha_value(float value);
    void set_factor_value(float value);

    // Whether it lies below a holder named `name`.
    bool lies_in(const char* name) const;

    void ready() override;
    void physics_process(double delta) override;

protected:
    // An item also answers a press while the extraction tool is not armed.
    virtual void _on_pressed_unarmed() {}
    // Severed organs and a job tag in a severed limb: the extraction tool shows no outline.
    virtual bool hidden_from_extraction() const = 0;

private:
    void _on_area_input(engine::InputEvent& event);
    void _on_area_entered(engine::Area2D* other);
    void _on_area_exited(engine::Area2D* other);
    bool answers_extraction() const;
    void play(const SoundPath& sound, bool pitch);
    void arrive(engine::Node* destination, bool into_zone);
    void refuse();

    engine::Sprite2D* shadow_ = nullptr;
    engine::Sprite2D* image_ = nullptr;
    engine::Area2D* area_ = nullptr;
    engine::AnimationPlayer* animation_ = nullptr;
    engine::NodeRef<engine::Node> parent_;
    engine::NodeRef<engine::Particles2D> splash_;
    bool selected_ = false;
};

}  // namespace xenopsy
