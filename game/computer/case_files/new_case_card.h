#pragma once
// One case file on the case-files tab: a card that shows what the day lets the player
// know of a missing person (photo, species, its looks, a feature, age, time since
// death, occupation) and a Select button that makes the case the identity answer.
// Its contents are fixed when it enters the tree, the one readable characteristic of
// a characteristics day included. A press on the card outside the button and a move
// drags its case record; nothing takes the drop, and nothing is lost.

#include <memory>
#include <string>

#include "engine/ui/panel.h"
#include "game/computer/case_files/case_files_layout.h"
#include "game/computer/case_files/record_drag.h"
#include "game/records/text_keys.h"

namespace engine {
class Button;
class Label;
class Resources;
class TextureRect;
}  // namespace engine

namespace xenopsy {

struct CaseParams;
struct DayParams;

class NewCaseCard : public engine::Panel {
public:
    static constexpr const char* SELECT_GROUP = "select_btn";
    static constexpr const char* HIDDEN_TEXT = "???";
    static constexpr const char* NO_FEATURE_TEXT = "\u2014";
    static constexpr const char* TOOLTIP_SEPARATOR = " \u2014 ";
    // The pointer while a dragged case is over a place that does not take it.
    static constexpr const char* REFUSED_CURSOR = RecordDrag::REFUSED_CURSOR;

    // --- texts the card shows
    static inline const TextKey Y_O{"Y_O"};
    static inline const TextKey FEATURE{"FEATURE"};
    static inline const TextKey NO_FEATURE{"NO_FEATURE"};
    static inline const TextKey OCCUPATION{"OCCUPATION"};
    static inline const TextKey NO_PHOTO{"NO_PHOTO"};
    static inline const TextKey SELECT{"SELECT"};
    static inline const TextKey CASE_SPECIES{"CASE_SPECIES"};
    static inline const TextKey CASE_COLOR{"CASE_COLOR"};
    static inline const TextKey CASE_HEIGHT{"CASE_HEIGHT"};
    static inline const TextKey CASE_SKIN{"CASE_SKIN"};
    static inline const TextKey CASE_LIMBS{"CASE_LIMBS"};
    static inline const TextKey CASE_AGE{"CASE_AGE"};
    static inline const TextKey CASE_LOST{"CASE_LOST"};

    // `tab` gives the copy marker a drag shows; pictures come from `resources` when given.
    NewCaseCard(const CaseFilesLayout& tab, engine::Resources* resources);

    // --- the case: set `resource` before the card enters the tree
    std::shared_ptr<const CaseParams> resource;
    // The same record once the card is built: what it hands on when selected or dragged.
    std::shared_ptr<const CaseParams> scanned_data;

    engine::Button& get_select_button() const { return *select_; }
    // The card's look follows its button: pressed, it shows as the chosen one.
    bool is_selected() const;

    // --- choosing and dragging
    void _on_select_pressed();
    void enter_tree() override;
    void gui_input(engine::InputEvent& event) override;

private:
    // --- filling, once, by the day's hints
    void fill(const DayParams* day);
    void fill_feature(const DayParams* day);
    void fill_species(const DayParams* day);
    void fill_age_time_occupation(const DayParams* day);
    void hide_species_details();
    void show_characteristics();

    void start_drag();
    void update_look();

    engine::Label* label(const std::string& name) const;
    engine::TextureRect* picture(const std::string& name) const;
    void set_picture(const std::string& name, const std::string& path);

    CaseCardLayout layout_;
    std::string preview_image_;
    engine::Vec2 preview_size_;
    engine::Resources* resources_;
    engine::Button* select_ = nullptr;
    bool filled_ = false;
    bool pressing_ = false;
    engine::Vec2 press_at_;
};

}  // namespace xenopsy
