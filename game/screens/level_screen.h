#pragma once
// The level screen of one working day. It plays the day's bodies one after another
// on the levitating table: each pull of the lever finishes the body on the table,
// sends its table off to the right and brings the next one in from the left; after
// the last body it ends the day and opens the day end. While it exists the rest of
// the day reaches the table, the tools and the level manager through it.
//
// The report tool makes the answers before anyone hears that a body has started and
// clears them only after everyone has heard that it left, and the level manager grades
// a body before anyone hears that it left: the screen calls them around those two
// signals rather than letting them listen, so no listener can come first.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/node_ref.h"
#include "engine/scene2d/node2d.h"
#include "engine/task/task.h"
#include "game/records/data_enums.h"
#include "game/records/day_params.h"
#include "game/records/level_params.h"
#include "game/records/sound_paths.h"
#include "game/records/text_keys.h"
#include "game/rules/body_on_table.h"
#include "game/rules/rule_book.h"
#include "game/screens/level_layout.h"
#include "game/singletons/body_level.h"

namespace engine {
class CanvasItem;
class CanvasLayer;
class Control;
class Label;
class Resources;
class Sprite2D;
}  // namespace engine

namespace xenopsy {

class Body;
class Computer;
class ComputerTool;
struct CaseParams;
struct DayParams;
struct LevelParams;
class FlickeringLight;
class LevelManager;
class Lever;
class AutopsyTool;
class BenchTool;
class CleaningTool;
class DamageDetector;
class Display;
class ExtractionTool;
class ReportTool;

class LevelScreen : public engine::Node2D, public BodyLevel {
public:
    static constexpr const char* NODE_NAME = "Level";
    static constexpr double PULL_OUT_SECONDS = 0.4;
    static constexpr double BRING_IN_SECONDS = 0.6;
    static constexpr double LIGHT_DELAY_SECONDS = 0.5;
    static constexpr double LIGHT_SECONDS = 0.5;
    static constexpr double DAY_END_SECONDS = 1.5;
    static constexpr double MESSAGES_DELAY_SECONDS = 0.5;
    static constexpr float LIT_ALPHA = 0.5f;
    static inline const SoundPath ARRIVAL_SOUND{"audio/sounds/levitating_1.wav"};
    static inline const SoundPath LAST_SOUND{"audio/sounds/levitating.wav"};
    static inline const SoundPath LIGHT_SOUND{"audio/sounds/light_start.ogg"};
    // The day whose desk first shows the time detector.
    static constexpr int TIME_HINT_DAY = 4;

    explicit LevelScreen(const LevelLayout& layout);

    // Today's level screen, as Global has it; null when none has been made.
    static LevelScreen* find(const engine::Node& from);

    // --- parts, from the layout
    engine::NodeRef<engine::Node2D> table;
    engine::NodeRef<engine::Node2D> drops;
    // The body on the current table, built from the level's record as it comes in.
    engine::NodeRef<Body> BODY;
    std::map<DataEnums::TOOLS, engine::NodeRef<engine::CanvasItem>> tools;
    engine::CanvasLayer* ui = nullptr;
    LevelManager* MANAGER = nullptr;
    engine::Node2D* items = nullptr;
    engine::Node2D* case_ = nullptr;
    FlickeringLight* top_light = nullptr;
    engine::Label* tutor_time = nullptr;
    engine::NodeRef<engine::Node2D> table_old;
    engine::NodeRef<engine::Node2D> drops_old;

    // --- the day
    const DayParams* current_day = nullptr;
    const LevelParams* level = nullptr;
    const LevelParams* next_level = nullptr;
    std::map<int, const LevelParams*> RANDOM_LEVELS;
    // Shared with the case files' card, so grading can compare the two by identity.
    std::shared_ptr<const CaseParams> CASE;
    bool is_tool = false;
    int active_tool = -1;
    bool is_computer = false;
    bool is_computer_open() const override { return is_computer; }
    void set_is_computer(bool open) override { is_computer = open; }
    bool is_report_shown() const override;
    const DayParams* get_current_day() const override { return current_day; }
    const LevelParams* get_level() const override { return level; }
    void set_level_case(std::shared_ptr<const CaseParams> level_case) override { CASE = std::move(level_case); }
    Body* get_body() const override;
    BodyChoices get_body_choices() const override;
    engine::Control* get_camera() const override;
    int get_active_tool() const override { return active_tool; }
    void set_active_tool(int tool) override { active_tool = tool; }
    void set_is_tool(bool value) override { is_tool = value; }
    engine::CanvasItem* get_tool(DataEnums::TOOLS kind) const override;
    LevelManager* get_manager() const override { return MANAGER; }
    bool is_cleaned = false;
    void set_is_cleaned(bool value) override { is_cleaned = value; }

    // --- what the body on the table asks of the level (level_screen_body.cpp)
    bool is_tool_armed() const override { return is_tool; }
    engine::Node2D* get_item_tray() const override { return items; }
    engine::Vec2 get_item_slot_size() const override { return layout_.item_slot_size; }
    float get_insides_rest_height() const override { return layout_.insides_position.y; }
    // The level's own partial case: CASE still holds the previous body's while a body is laid.
    const CaseParams* get_level_case() const override { return level ? level->case_.get() : nullptr; }
    const BodyParams* get_current_body() const override;
    bool is_insides_opened() const override;
    void set_insides_opened(bool opened) override;
    void autopsy_scan(Insides& view) override;
    void damage_scan(const BodyParams* body, engine::Node& object) override;
    void pick_object(engine::Area2D& area) override;
    void drop_object(engine::Area2D& area) override;
    void cleanning_start(DamageMark& mark) override;
    void cleaning_stop(DamageMark& mark) override;
    const engine::Node* get_extraction_tool() const override;
    engine::NodeRef<engine::Node2D> old_table;
    engine::NodeRef<engine::Node2D> old_drop;
    engine::NodeRef<engine::Node2D> next_table;
    engine::NodeRef<engine::Node2D> next_drop;

    Lever& get_lever() const { return *lever_; }
    Computer& get_computer() const { return *computer_; }
    ComputerTool& get_computer_tool() const { return *computer_tool_; }
    ComputerLink* get_computer_link() const override;
    ReportTool& get_report_tool() const { return *report_; }
    const LevelLayout& get_layout() const { return layout_; }

    // Creation, then the start of the day.
    void enter_tree() override;
    void ready() override;

    // --- what the rules read (level_screen_rules.cpp)
    // The body on the table and what lies around it.
    BodyOnTable read_table() const;
    // The rules in force today.
    RuleBook rule_book() const;

    // A pull that went through: finish the body, bring the next or end the day.
    void _on_lever_pressed();

    // Fills a day without levels with POPULATED_LEVELS generated ones, keyed from 0, of
    // today's species; a day with levels is left as it is. The day's order is made again.
    static constexpr int POPULATED_LEVELS = 3;
    void populate_day();

private:
    void build();
    void add_bench_tool(std::unique_ptr<BenchTool> tool);
    engine::CanvasItem* add_desk_piece(DataEnums::TOOLS kind, std::unique_ptr<engine::CanvasItem> piece);
    void build_detectors();
    void add_toe_tags();
    void order_levels();
    void wait_next_table();
    void lay_body();
    void finish_level();
    void start_level();
    engine::Task<> arrive();
    // The computer up on the messages, a moment after the day is built.
    engine::Task<> show_messages();
    engine::Task<> end_day();
    void play(const SoundPath& sound);
    int level_count() const;
    AutopsyTool* autopsy_tool() const;
    ExtractionTool* extraction_tool() const;
    CleaningTool* cleaning_tool() const;
    DamageDetector* damage_detector() const;

    LevelLayout layout_;
    // Today, when populate_day filled it.
    std::optional<DayParams> populated_day_;
    // Levels the content left without a body, by position, with the body made for them.
    std::map<int, LevelParams> generated_levels_;
    engine::Resources* resources_ = nullptr;
    Lever* lever_ = nullptr;
    ReportTool* report_ = nullptr;
    Computer* computer_ = nullptr;
    ComputerTool* computer_tool_ = nullptr;
    bool built_ = false;
};

}  // namespace xenopsy
