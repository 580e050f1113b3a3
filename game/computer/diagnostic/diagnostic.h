#pragma once
// The diagnostic panel of the computer: the still picture of the body as it arrived,
// and the list of what the player found on it (`AnalyzedData`), gathered by time.
// The display files every finding here once per body; a finding whose time the
// player reads moves under that time; the list empties when the body leaves.

#include <memory>
#include <string>

#include "engine/ui/panel.h"
#include "game/computer/diagnostic/diagnostic_layout.h"
#include "game/records/damaged.h"
#include "game/records/text_keys.h"

namespace engine {
class Label;
class Resources;
class Texture;
class TextureRect;
class VBoxContainer;
}  // namespace engine

namespace xenopsy {

class DiagnosticGroup;

namespace keys {
inline const TextKey UNKNOWN_TIME{"UNKNOWN_TIME"};
inline const TextKey NO_DIAGNOSTIC_DATA{"NO_DIAGNOSTIC_DATA"};
inline const TextKey DIAGNOSTIC_TUTORIAL{"DIAGNOSTIC_TUTORIAL"};
}  // namespace keys

class Diagnostic : public engine::Panel {
public:
    static constexpr const char* NODE_NAME = "Diagnostic";
    // The day whose panel carries the hint.
    static constexpr int TUTORIAL_DAY = 1;

    Diagnostic(const DiagnosticLayout& layout, engine::Resources* resources);

    // --- the list
    // One finding record on `object`, or (with `data` null) an object examined without findings.
    void add_analyzed_data(engine::Node* object, const std::string& damage, const Damaged* data);
    // Files the row of `data` under its time; the time's group exists afterwards either way.
    void add_time(const Damaged* data);
    void clear_diagnostic();
    // Groups by their keys, largest first.
    void sort_children_descending();
    // The group of that key still in the list; null when none.
    DiagnosticGroup* find_group(int key) const;

    // --- the still picture
    void set_camera_picture(std::shared_ptr<engine::Texture> picture);

    // --- parts
    engine::VBoxContainer& get_list() const { return *list_; }
    engine::TextureRect& get_camera() const { return *camera_; }
    engine::Label& get_no_data() const { return *no_data_; }
    engine::Label& get_hint() const { return *hint_; }

private:
    DiagnosticGroup* group_for(int key);
    DiagnosticGroup* make_group(int key);
    std::string title_of(int key) const;
    void show_hint(bool shown);

    DiagnosticLayout layout_;
    engine::Resources* resources_;
    engine::TextureRect* camera_;
    engine::VBoxContainer* list_;
    engine::Label* no_data_;
    engine::Label* hint_;
};

}  // namespace xenopsy
