#pragma once
// The hand scanner: armed, a click on a limb, organ or item reads the harms the body
// record gives for it and shows them on the display, and the time detector turns to
// the time of a single finding. It stays armed for the next object. On the first day
// a hint keeps pointing from it toward the table until the player scans something.

#include "game/records/picture_paths.h"
#include "game/records/sound_paths.h"
#include "game/records/text_keys.h"
#include "game/tools/bench_tool.h"
#include "game/tools/scan_findings.h"

namespace engine {
class Timer;
}

namespace xenopsy {

namespace keys {
inline const TextKey DAMAGE_DETECTOR{"DAMAGE_DETECTOR"};
}  // namespace keys

struct BodyParams;
class Display;
class TimeDetector;

class DamageDetector : public BenchTool {
public:
    static inline const PicturePath IMAGE{"images/tools/damage_detector.png"};
    static inline const PicturePath TUTOR_IMAGE{"images/tools/tutor_arrow.png"};
    static inline const SoundPath HUM_SOUND{"audio/sounds/tool_hum.wav"};
    static constexpr int TUTOR_DAY = 0;
    static constexpr int TIME_DAY = 4;
    static constexpr double HINT_SECONDS = 5;
    static constexpr double HINT_MOVE_SECONDS = 1;
    static constexpr engine::Vec2 HINT_TO{48, -32};
    // The arrow is drawn above the tool's nose, clear of its picture.
    static constexpr engine::Vec2 HINT_OFFSET{40, -90};

    explicit DamageDetector(engine::Resources* resources);

    engine::Sprite2D& get_tutor() const { return *tutor_; }

    // The findings the body record gives for `object`, in the order the display shows them.
    static ScanFindings findings_of(const BodyParams& body, const engine::Node& object);

    // --- a scan
    // A limb, organ or item clicked while this tool is armed.
    void _on_scan_completed(const BodyParams* body, engine::Node& object);
    // Files the findings' times and, for a single one, shows it on the dial.
    void show_death_time(const ScanFindings& list);

    void enter_tree() override;
    void physics_process(double delta) override;

protected:
    void prepare_arming() override;

private:
    Display* display() const;
    TimeDetector* time_detector() const;
    bool hint_wanted() const;
    void play_hint();

    engine::Sprite2D* tutor_;
    engine::Timer* hint_timer_;
    bool timer_started_ = false;
};

}  // namespace xenopsy
