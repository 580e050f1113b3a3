#pragma once
// The mist wand: armed, a held press of a second on a dirt mark scrubs it away, and the
// level notes that the body was cleaned. It stays armed for the next mark, and a mark
// keeps cleaning when the button is let go anywhere but over it, so several marks can
// clean at once. Three lights on the wand count the newest cleaning down.

#include <array>
#include <vector>

#include "engine/core/node_ref.h"
#include "engine/time/timer.h"
#include "game/records/picture_paths.h"
#include "game/records/sound_paths.h"
#include "game/records/text_keys.h"
#include "game/tools/bench_tool.h"

namespace engine {
class AudioStreamPlayer;
}

namespace xenopsy {

namespace keys {
inline const TextKey CLEANING_TOOL{"CLEANING_TOOL"};
}  // namespace keys

class DamageMark;

class CleaningTool : public BenchTool {
public:
    static constexpr const char* IMAGE = "images/tools/cleaning.png";
    static inline const PicturePath LIGHT_IMAGE{"images/tools/cleaning_light.png"};
    static inline const PicturePath RAY_IMAGE{"images/tools/cleaning_ray.png"};
    static inline const SoundPath CLEAN_SOUND{"audio/sounds/tool_clean_3.mp3"};
    static constexpr double CLEAN_SECONDS = 1.0;
    static constexpr double SHRINK_SECONDS = 0.25;
    // Time left on the cleaning timer above which the first light turns, and under
    // which the second does.
    static constexpr double STARTED_LEFT = 0.66;
    static constexpr double ENDING_LEFT = 0.33;
    static constexpr engine::Color IDLE_LIGHT = engine::Color::rgba8(0x9d, 0xe9, 0xcf);
    static constexpr engine::Color STARTED_LIGHT = engine::Color::rgba8(0xf2, 0x79, 0x8a);
    static constexpr engine::Color ENDING_LIGHT = engine::Color::rgba8(0xe2, 0xdb, 0x84);
    static constexpr engine::Color DONE_LIGHT = engine::Color::rgba8(0xb1, 0xed, 0x5a);

    explicit CleaningTool(engine::Resources* resources);

    // The newest cleaning timer still running or just run out, or none.
    engine::NodeRef<engine::Timer> timer;

    // --- called by a dirt mark pressed and released while this tool is armed
    void cleanning_start(DamageMark& mark);
    void cleaning_stop(DamageMark& mark);

    engine::Sprite2D* get_light(int index) const { return lights_.at(size_t(index)); }
    engine::Sprite2D* get_ray() const { return ray_; }

    void enter_tree() override;
    void physics_process(double delta) override;

protected:
    void prepare_arming() override;
    void on_armed() override;

private:
    // One mark being scrubbed, with its own timer.
    struct Cleaning {
        engine::NodeRef<DamageMark> mark;
        engine::NodeRef<engine::Timer> timer;
        engine::NodeRef<engine::AudioStreamPlayer> sound;
    };

    void _on_timer_timeout(engine::NodeRef<DamageMark> mark);
    void forget(const DamageMark* mark);
    void forget_all();
    void discard(const Cleaning& cleaning);
    void show_lights();
    bool is_counting() const;

    std::vector<Cleaning> cleanings_;
    std::array<engine::Sprite2D*, 3> lights_{};
    engine::Sprite2D* ray_ = nullptr;
    bool connected_ = false;
};

}  // namespace xenopsy
