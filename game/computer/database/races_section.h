#pragma once
// The database's species: three filter menus over the list of every species, the
// description of the one pressed, and the check box that verifies it for the body on
// the table. Verified species come first whenever a body of their true species lies
// there; each new body starts with the filters off.

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/control.h"
#include "game/computer/database/database_layout.h"
#include "game/computer/database/race_filter.h"
#include "game/records/text_keys.h"

namespace engine {
class Button;
class CheckBox;
class HFlowContainer;
class Label;
class OptionButton;
class Resources;
class Texture;
class TextureRect;
class VBoxContainer;
}  // namespace engine

namespace xenopsy {

class DatapadRaceLabel;

namespace keys {
inline const TextKey DATABASE_TOOLTIP_1{"DATABASE_TOOLTIP_1"};
inline const TextKey DATABASE_TOOLTIP_6{"DATABASE_TOOLTIP_6"};
inline const TextKey DATABASE_TOOLTIP_7{"DATABASE_TOOLTIP_7"};
inline const TextKey DATABASE_TOOLTIP_8{"DATABASE_TOOLTIP_8"};
inline const TextKey TIP_BODY_PARTS{"TIP_BODY_PARTS"};
inline const TextKey DATABASE_NO_RACES{"DATABASE_NO_RACES"};
inline const TextKey DATABASE_PICK_RACE{"DATABASE_PICK_RACE"};
inline const TextKey DATABASE_NO_IMAGE{"DATABASE_NO_IMAGE"};
inline const TextKey DATABASE_RESET{"DATABASE_RESET"};
inline const TextKey DATABASE_COLOR{"DATABASE_COLOR"};
inline const TextKey DATABASE_HEIGHT{"DATABASE_HEIGHT"};
inline const TextKey DATABASE_LIMBS{"DATABASE_LIMBS"};
inline const TextKey DATABASE_SKIN{"DATABASE_SKIN"};
inline const TextKey DATABASE_VITAL{"DATABASE_VITAL"};
inline const TextKey DATABASE_LIFESPAN{"DATABASE_LIFESPAN"};
inline const TextKey DATABASE_VERIFIED{"DATABASE_VERIFIED"};
}  // namespace keys

class RacesSection : public engine::Control {
public:
    static constexpr const char* NODE_NAME = "RacesSection";
    static constexpr const char* FILTER_PARTS_ICON = "images/icons/filter_parts.png";
    static constexpr const char* MARK_ICON = "images/icons/check.png";
    static constexpr int MAX_LIMBS = 7;
    static constexpr int LIMBS_LIST_FONT = 28;
    // The days the description first shows the skin and vital limbs, then the lifespan.
    static constexpr int SKIN_DAY = 3;
    static constexpr int LIFESPAN_DAY = 10;

    RacesSection(const DatabaseLayout& layout, engine::Resources* resources);

    RaceFilter filter;

    // --- the list
    // Filters, sorts and rebuilds the rows.
    void update_race_array();
    // Every menu back to its first item, each rebuilding the list.
    void reset_filter();
    std::vector<DatapadRaceLabel*> get_rows() const;

    // --- the description and verifying
    void show_race_desc(const AlienParams* race, bool verified);
    void _on_verified_pressed();
    // The check box works from the first body of the day on.
    void enable_verify();
    const AlienParams* get_shown_race() const { return shown_race_; }

    engine::OptionButton& get_color_filter() const { return *color_filter_; }
    engine::OptionButton& get_height_filter() const { return *height_filter_; }
    engine::OptionButton& get_weight_filter() const { return *weight_filter_; }
    engine::CheckBox& get_verified() const { return *verified_; }
    engine::TextureRect& get_picture() const { return *picture_; }
    engine::Control& get_details() const { return *details_; }
    engine::Label& get_list_no_data() const { return *list_no_data_; }

    void enter_tree() override;

private:
    void build_filters();
    void build_description();
    void _on_filter_selected(int& value, int item);
    // The true species of the body on the table, when one lies there.
    std::optional<AlienParams::RACES> body_race() const;
    DatapadRaceLabel* first_row_of(AlienParams::RACES race) const;
    void _on_row_pressed(DatapadRaceLabel* row, const AlienParams* race, bool verified);
    void show_photo_of(int true_race);
    void show_no_image();
    engine::Label* add_caption(const char* name, const TextKey& key);

    DatabaseLayout layout_;
    engine::Resources* resources_;
    std::shared_ptr<engine::Texture> mark_;
    engine::OptionButton* color_filter_ = nullptr;
    engine::OptionButton* height_filter_ = nullptr;
    engine::OptionButton* weight_filter_ = nullptr;
    engine::VBoxContainer* list_ = nullptr;
    engine::Label* list_no_data_ = nullptr;
    engine::Label* desc_no_data_ = nullptr;
    engine::Control* details_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::TextureRect* picture_ = nullptr;
    engine::Label* no_image_ = nullptr;
    engine::TextureRect* color_icon_ = nullptr;
    engine::TextureRect* height_icon_ = nullptr;
    engine::Label* limbs_ = nullptr;
    engine::Label* skin_ = nullptr;
    engine::HFlowContainer* vital_ = nullptr;
    engine::Label* lifespan_ = nullptr;
    engine::CheckBox* verified_ = nullptr;
    const AlienParams* shown_race_ = nullptr;
    bool built_ = false;
};

}  // namespace xenopsy
