#pragma once
// The screen on the wall beside the table where the detectors' findings appear. A
// scan clears it and shows a header (what was scanned) and a row of results: each
// finding a unit the player can press to choose it as the cause, a data file a unit
// that uploads it, anything else plain text. Every finding, and every object examined
// without one, also goes once per body to the computer's diagnostic list.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "game/records/data_enums.h"
#include "game/records/picture_paths.h"
#include "game/records/sound_paths.h"
#include "game/records/text_keys.h"
#include "game/tools/scan_findings.h"
#include "game/tools/tool_layouts.h"

namespace engine {
class HFlowContainer;
class Label;
class Resources;
class TextureRect;
}  // namespace engine

namespace xenopsy {

class Organ;
class Limb;
class Item;

namespace keys {
inline const TextKey WAS{"WAS"};
inline const TextKey HAS{"HAS"};
inline const TextKey NO_DAMAGE{"NO_DAMAGE"};
inline const TextKey NO_SCAN_DATA{"NO_SCAN_DATA"};
inline const TextKey CHANGE_WAS_IN{"Change was in:"};
inline const TextKey NO_CHANGES{"No changes in substances"};
inline const TextKey TUTOR_DISPLAY{"TUTOR_DISPLAY"};
inline const TextKey TUTOR_TIME{"TUTOR_TIME"};
inline const TextKey TUTOR_TIME_START{"TUTOR_TIME_START"};
inline const TextKey UPLOAD{"UPLOAD"};
inline const TextKey UPLOADED{"UPLOADED"};
// The kinds of change of a body substance.
inline const TextKey SUB_0{"SUB_0"};
inline const TextKey SUB_LESS_NORM{"SUB_LESS_NORM"};
inline const TextKey SUB_MORE_NORM{"SUB_MORE_NORM"};
inline const TextKey HARM_ADDED{"HARM_ADDED"};
inline const TextKey SAFE_ADDED{"SAFE_ADDED"};
}  // namespace keys

class Display : public engine::Control {
public:
    static inline const PicturePath IMAGE{"images/tools/display.png"};
    static inline const SoundPath NO_FINDING_SOUND{"audio/sounds/computer_beep.wav"};
    static inline const SoundPath RESULT_SOUND{"audio/sounds/purchase_2.wav"};
    static constexpr int PLAIN_FONT_SIZE = 50;
    static constexpr engine::Color PLAIN_COLOR = engine::Color::rgba8(0x81, 0xd8, 0xff);
    // A result's fade in: opaque, a dip, opaque again.
    static constexpr double FADE_SECONDS = 0.2;
    static constexpr double DIP_SECONDS = 0.05;
    static constexpr float DIP_ALPHA = 0x9e / 255.0f;
    static constexpr int TUTOR_DAY = 0;
    static constexpr int TIME_DAY = 4;
    static constexpr int TIME_START_LEVEL = 3;

    // Centred on `centre`; `time_hint` is where the time hints go on the canvas.
    Display(const DisplayLayout& layout, engine::Vec2 centre, engine::Rect2 time_hint, engine::Resources* resources);

    // A result is on the screen.
    bool displayed = false;
    // Findings, and objects examined without one, already in the computer's list for
    // this body; the computer empties it when the body leaves.
    std::vector<const void*> analyzed_data;

    // --- showing results
    // A scan's results: the damage detector's findings on `object`, or (LIQUID, no
    // object) the body's substance changes.
    void display_data(DataEnums::TOOLS tool, const ScanFindings& data, engine::Node* object);
    // A detector was armed.
    void scanning_mode() { clear_results(); }
    void clear_results();
    // Adds a result to the row, fading it in.
    void show_on_display(std::unique_ptr<engine::Control> result);
    // Files a finding (or, with none, the object) in the computer's list, once per body.
    void show_on_diagnostic(engine::Node* object, const std::string& preposition, const std::string& content,
                            const Damaged* finding);

    // --- parts
    engine::HFlowContainer& get_list() const { return *list_; }
    engine::Label& get_header() const { return *header_; }
    engine::Label& get_preposition() const { return *preposition_; }
    engine::TextureRect& get_icon() const { return *icon_; }
    engine::Control& get_data() const { return *data_; }
    engine::Label& get_no_data() const { return *no_data_; }
    engine::Label& get_tutor() const { return *tutor_; }
    engine::Label& tutor_time() const { return *tutor_time_; }
    engine::Label& tutor_time_start() const { return *tutor_time_start_; }
    // --- the day-4 hints
    // A scan found something to read the time of.
    void show_time_found();
    // A pressed finding: its time is on the dial now.
    void show_time_read();

    void ready() override;

private:
    void show_organ(const ScanFindings& data, Organ& organ);
    void show_limb(const ScanFindings& data, Limb& limb);
    void show_item(const ScanFindings& data, Item& item);
    void show_liquids(const ScanFindings& data);
    void add_unit(const ScanEntry& finding, const std::string& content, const std::string& second_line = {});
    void add_plain(const std::string& text);
    void set_header(const std::string& text, const std::string& preposition);
    void play(const SoundPath& sound);
    void hide_time_hints();
    int day() const;
    std::string tr(const TextKey& key) const;

    DisplayLayout layout_;
    engine::Resources* resources_;
    engine::Control* data_ = nullptr;
    engine::Label* header_ = nullptr;
    engine::Label* preposition_ = nullptr;
    engine::TextureRect* icon_ = nullptr;
    engine::HFlowContainer* list_ = nullptr;
    engine::Label* no_data_ = nullptr;
    engine::Label* tutor_ = nullptr;
    engine::Label* tutor_time_ = nullptr;
    engine::Label* tutor_time_start_ = nullptr;
};

}  // namespace xenopsy
