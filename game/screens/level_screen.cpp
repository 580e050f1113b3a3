#include "game/screens/level_screen.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/resources.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/task/task_scope.h"
#include "engine/task/waits.h"
#include "engine/time/time_service.h"
#include "engine/time/timer.h"
#include "engine/time/tween.h"
#include "engine/ui/label.h"
#include "game/body/body.h"
#include "game/computer/computer.h"
#include "game/computer/computer_tool.h"
#include "game/effects/flickering_light.h"
#include "game/records/day_params.h"
#include "game/screens/table_set.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/global.h"
#include "game/singletons/level_generator.h"
#include "game/singletons/scanning_tool.h"
#include "game/singletons/sound_manager.h"
#include "game/tools/autopsy_tool.h"
#include "game/tools/cleaning_tool.h"
#include "game/tools/damage_detector.h"
#include "game/tools/display.h"
#include "game/tools/extraction_tool.h"
#include "game/tools/lever.h"
#include "game/tools/liquid_detector.h"
#include "game/tools/report_tool.h"
#include "game/tools/time_detector.h"
#include "game/tools/toe_tag.h"
#include "game/workday/level_manager.h"

namespace xenopsy {

namespace {

// Draw order of the world: the room at the back, the table's light behind it, the desk in front.
constexpr int ROOM_Z = -20;
constexpr int LIGHT_Z = -10;
constexpr int DESK_Z = 10;
constexpr int TOOL_Z = 11;
constexpr int LEVER_Z = 20;
constexpr int UI_LAYER = 10;

engine::Sprite2D* add_picture(engine::Node* parent, const char* name, engine::Resources* resources,
                              const PlacedPicture& picture, int z) {
    auto* sprite = parent->make_child<engine::Sprite2D>(name);
    if (resources) sprite->set_texture(resources->load_texture(picture.image));
    sprite->set_position(picture.position);
    sprite->set_z_index(z);
    return sprite;
}

engine::Node2D* add_marker(engine::Node* parent, const std::string& name, engine::Vec2 at) {
    auto* marker = parent->make_child<engine::Node2D>(name);
    marker->set_position(at);
    return marker;
}

}  // namespace

LevelScreen::LevelScreen(const LevelLayout& layout) : engine::Node2D(NODE_NAME), layout_(layout) {}

LevelScreen* LevelScreen::find(const engine::Node& from) {
    return dynamic_cast<LevelScreen*>(Global::of(from).LEVEL.get());
}

void LevelScreen::enter_tree() {
    if (built_) return;
    built_ = true;
    GameManager& manager = GameManager::of(*this);
    // Creation: before any part of the screen sees the tree, it is today's level.
    Global::of(*this).LEVEL = this;
    manager.CURRENT_LEVEL = -1;
    manager.DAY_PROGRESS.clear();
    // 1. Today.
    const Data& data = Data::of(*this);
    const int day = manager.CURRENT_DAY;
    if (day >= 0 && size_t(day) < data.DAYS.size())
        current_day = &data.DAYS[size_t(day)];
    else
        std::fprintf(stderr, "NO DAY %d IN THE CONTENT: THE DAY ENDS AT THE FIRST PULL\n", day);
    resources_ = get_tree()->find_service<engine::Resources>();
    build();
    // 2. The order of play.
    order_levels();
}

void LevelScreen::ready() {
    const int day = GameManager::of(*this).CURRENT_DAY;
    // 4. The lever drives the day.
    Global::of(*this).lever_pressed.connect(this, [this] { _on_lever_pressed(); });
    // 5. The first day starts with a new track.
    if (day == 0) {
        SoundManager& sound = SoundManager::of(*this);
        sound.pause_music(true);
        sound.shuffle_songs();
    }
    // 6. The time detector's hint on the day it arrives.
    if (day == TIME_HINT_DAY) tutor_time->show();
    // 7. Tools locked for the day; a tool the screen lacks is passed over.
    if (current_day)
        for (ToolParams::TYPES locked : current_day->locked_tools) {
            const auto found = tools.find(DataEnums::TOOLS(int(locked)));
            if (found == tools.end()) continue;
            if (engine::CanvasItem* tool = found->second.get()) tool->hide();
        }
    // 8. A day with messages raises the computer on them.
    if (current_day && !current_day->messages.empty()) start(show_messages());
}

engine::Task<> LevelScreen::show_messages() {
    co_await engine::wait(MESSAGES_DELAY_SECONDS);
    computer_->current_tab = Computer::TOP_TABS::MESSAGES;
    computer_->_update_top_tabs();
    computer_->show_computer();
}

void LevelScreen::build() {
    const bool items_shown = !current_day || current_day->items;
    add_picture(this, "Room", resources_, layout_.room, ROOM_Z);
    top_light = make_child<FlickeringLight>("TopLight");
    if (resources_) top_light->set_texture(resources_->load_texture(layout_.top_light.image));
    top_light->set_position(layout_.top_light.position);
    top_light->set_z_index(LIGHT_Z);
    top_light->set_modulate(engine::Color(1, 1, 1, 0));
    auto* flicker = top_light->make_child<engine::Timer>("Flicker");
    flicker->set_wait_time(FlickeringLight::MIN_WAIT_SECONDS);
    flicker->set_autostart(true);
    top_light->set_timer(flicker);

    // 3. The empty table stands in the middle; the first one waits off screen.
    case_ = make_child<engine::Node2D>("Case");
    table_old = case_->add_child(make_table(layout_, resources_, layout_.table_middle));
    table_old->set_name("TableOld");
    drops_old = case_->add_child(make_drops(layout_, resources_, layout_.drops_middle, items_shown));
    drops_old->set_name("DropsOld");
    old_table = table_old;
    old_drop = drops_old;
    table = next_table = case_->add_child(make_table(layout_, resources_, layout_.table_start));
    drops = next_drop = case_->add_child(make_drops(layout_, resources_, layout_.drops_start, items_shown));

    items = add_picture(this, "Items", resources_, layout_.items, 0);
    for (size_t i = 0; i < layout_.item_slots.size(); ++i)
        add_marker(items, "Slot" + std::to_string(i + 1), layout_.item_slots[i]);
    add_picture(this, "Desk", resources_, layout_.desk, DESK_Z);
    auto* homes = make_child<engine::Node2D>("ToolHomes");
    for (const auto& [tool, at] : layout_.tool_homes) add_marker(homes, std::string(enum_name(tool)), at);
    add_bench_tool(std::make_unique<AutopsyTool>(resources_));
    add_bench_tool(std::make_unique<ExtractionTool>(resources_));
    add_bench_tool(std::make_unique<CleaningTool>(resources_));
    build_detectors();
    add_toe_tags();
    add_marker(this, "ComputerSpot", layout_.computer);
    add_marker(this, "InsidesPosition", layout_.insides_position);
    auto* camera = make_child<engine::Control>("Camera");
    camera->set_rect(layout_.camera);
    camera->set_mouse_filter(engine::MouseFilter::Ignore);

    lever_ = make_child<Lever>(layout_.lever, resources_);
    lever_->set_z_index(LEVER_Z);
    MANAGER = make_child<LevelManager>();

    ui = make_child<engine::CanvasLayer>("UI", UI_LAYER);
    // The form slides over the desk, so it draws above the tool that raises it.
    auto* report = ui->make_child<engine::Control>("Report");
    report->set_z_index(1);
    report_ = ui->make_child<ReportTool>(layout_.report, report, resources_);

    // The computer on the desk, and its screen over everything of the day.
    computer_tool_ = make_child<ComputerTool>(layout_.computer_screen.prop, layout_.computer, resources_);
    computer_tool_->set_z_index(TOOL_Z);
    computer_ = ui->make_child<Computer>(layout_.computer_screen, resources_);
    computer_->set_prop(computer_tool_);
    computer_tool_->set_computer(computer_);
}

ComputerLink* LevelScreen::get_computer_link() const { return computer_; }

bool LevelScreen::is_report_shown() const { return report_ && report_->shown; }

void LevelScreen::order_levels() {
    RANDOM_LEVELS.clear();
    if (!current_day) return;
    std::vector<const LevelParams*> left;
    for (const auto& [key, params] : current_day->levels) left.push_back(&params);
    if (!current_day->random_order) {
        for (size_t i = 0; i < left.size(); ++i) RANDOM_LEVELS[int(i)] = left[i];
        return;
    }
    for (int position = 0; !left.empty(); ++position) {
        const auto index = size_t(get_tree()->random().pick_index(left));
        RANDOM_LEVELS[position] = left[index];
        left.erase(left.begin() + std::ptrdiff_t(index));
    }
}

void LevelScreen::populate_day() {
    if (!current_day || !current_day->levels.empty()) return;
    DayParams filled = *current_day;
    LevelGenerator& generator = LevelGenerator::of(*this);
    const int day = GameManager::of(*this).CURRENT_DAY;
    for (int key = 0; key < POPULATED_LEVELS; ++key)
        filled.levels[key] = generator.create_level(filled.day_aliens, day);
    populated_day_ = std::move(filled);
    current_day = &*populated_day_;
    order_levels();
}

int LevelScreen::level_count() const { return current_day ? int(current_day->levels.size()) : 0; }

void LevelScreen::play(const SoundPath& sound) { SoundManager::of(*this).play_sound(sound, false); }

void LevelScreen::start_level() {
    if (report_) report_->_on_level_started();
    if (MANAGER) MANAGER->_on_level_started(get_current_body());
    Global::of(*this).level_started.emit();
}

void LevelScreen::finish_level() {
    // The grade reads the answers and the table before any listener changes them.
    if (MANAGER) {
        GameManager& manager = GameManager::of(*this);
        const DayProgress& graded =
            MANAGER->_on_level_finished(rule_book(), read_table(), manager.CURRENT_LEVEL, manager.QUEST_PROGRESS);
        manager.DAY_PROGRESS[graded.CURRENT_LEVEL] = std::make_shared<DayProgress>(graded);
    }
    Global::of(*this).level_finished.emit();
    if (report_) report_->_on_level_finished();
}

void LevelScreen::_on_lever_pressed() {
    GameManager& manager = GameManager::of(*this);
    // 1. The body on the table is finished; the waiting table becomes the current one.
    if (manager.CURRENT_LEVEL > -1) {
        finish_level();
        old_table = table;
        old_drop = drops;
        table = next_table;
        drops = next_drop;
    }
    is_cleaned = false;
    manager.CURRENT_LEVEL += 1;
    const auto found = RANDOM_LEVELS.find(manager.CURRENT_LEVEL);
    next_level = manager.CURRENT_LEVEL <= level_count() - 1 && found != RANDOM_LEVELS.end() ? found->second : nullptr;
    level = next_level;

    // The old table and its containers leave to the right and are freed there.
    const float width = 2 * Global::of(*this).get_screen_hor_center();
    auto out = engine::create_tween(this);
    out->set_parallel(true).set_trans(engine::Trans::Quad).set_ease(engine::Ease::In);
    for (engine::Node2D* leaving : {old_table.get(), old_drop.get()})
        if (leaving)
            out->tween_property(leaving, "position", leaving->get_position() + engine::Vec2{width, 0},
                                PULL_OUT_SECONDS);
    out->chain().tween_callback([old = std::vector{old_table, old_drop}] {
        for (const auto& node : old)
            if (engine::Node2D* gone = node.get()) gone->queue_free();
    });
    if (!level) {
        play(LAST_SOUND);
        out->tween_callback([this] { start(end_day()); });
        return;
    }
    play(ARRIVAL_SOUND);
    lay_body();
    // The current table and containers come to the middle together.
    const float middle = Global::of(*this).get_screen_hor_center();
    auto in = engine::create_tween(this);
    in->set_parallel(true).set_trans(engine::Trans::Back).set_ease(engine::Ease::InOut);
    for (engine::Node2D* coming : {table.get(), drops.get()})
        if (coming)
            in->tween_property(coming, "position", engine::Vec2{middle, coming->get_position().y}, BRING_IN_SECONDS);
    in->chain().tween_callback([this] { start(arrive()); });
}

void LevelScreen::lay_body() {
    // A level the content left without a body gets one before the body is built, so the
    // table never arrives empty and the case files find a body to make the case from.
    if (!level->body) {
        const int position = GameManager::of(*this).CURRENT_LEVEL;
        LevelParams& made = generated_levels_[position] = *level;
        made.body = LevelGenerator::of(*this).create_level_body(made);
        level = next_level = RANDOM_LEVELS[position] = &made;
    }
    engine::Node* parent = table ? table->find_child(BODY_PARENT, false) : nullptr;
    if (!parent || !level->body) return;
    auto body = std::make_unique<Body>();
    body->body_resource = level->body;
    BODY = parent->add_child(std::move(body))->ref<Body>();
}

void LevelScreen::wait_next_table() {
    const bool items_shown = !current_day || current_day->items;
    next_drop = case_->add_child(make_drops(layout_, resources_, layout_.drops_start, items_shown));
    next_table = case_->add_child(make_table(layout_, resources_, layout_.table_start));
}

engine::Task<> LevelScreen::arrive() {
    // 1. A spare table waits off screen, after the last body too.
    if (GameManager::of(*this).CURRENT_LEVEL <= level_count() - 1) wait_next_table();
    // 2. The ceiling light comes on with the first body.
    if (!top_light->is_on) {
        play(LIGHT_SOUND);
        co_await engine::wait(LIGHT_DELAY_SECONDS);
        auto light = engine::create_tween(top_light);
        light->set_trans(engine::Trans::Elastic).set_ease(engine::Ease::Out);
        light->tween_property(top_light, "modulate", engine::Color(1, 1, 1, LIT_ALPHA), LIGHT_SECONDS);
        top_light->is_on = true;
    }
    // 3. The body is on the table.
    start_level();
}

// A tool on its home spot of the desk.
void LevelScreen::add_bench_tool(std::unique_ptr<BenchTool> tool) {
    const auto home = layout_.tool_homes.find(tool->tool);
    if (home != layout_.tool_homes.end()) tool->set_position(home->second);
    tool->set_z_index(TOOL_Z);
    const DataEnums::TOOLS kind = tool->tool;
    add_desk_piece(kind, std::move(tool));
}

// A piece of the desk, in the map the rest of the day reaches it by. One the day locks
// enters the tree already hidden: the time detector listens only when it enters shown.
engine::CanvasItem* LevelScreen::add_desk_piece(DataEnums::TOOLS kind, std::unique_ptr<engine::CanvasItem> piece) {
    if (current_day && std::find(current_day->locked_tools.begin(), current_day->locked_tools.end(),
                                 ToolParams::TYPES(int(kind))) != current_day->locked_tools.end())
        piece->hide();
    engine::CanvasItem* placed = add_child(std::move(piece));
    tools[kind] = placed->ref<engine::CanvasItem>();
    return placed;
}

// The damage and liquid detectors, the dial that reads a finding's time, and the display on the wall.
void LevelScreen::build_detectors() {
    add_bench_tool(std::make_unique<DamageDetector>(resources_));
    auto probe = std::make_unique<LiquidDetector>(resources_);
    probe->set_position(layout_.tool_homes[DataEnums::TOOLS::LIQUID]);
    probe->set_z_index(TOOL_Z);
    add_desk_piece(DataEnums::TOOLS::LIQUID, std::move(probe));
    auto dial = std::make_unique<TimeDetector>(layout_.tool_homes[DataEnums::TOOLS::TIME], resources_);
    dial->set_z_index(TOOL_Z);
    add_desk_piece(DataEnums::TOOLS::TIME, std::move(dial));
    auto display = std::make_unique<Display>(layout_.display, layout_.tool_homes[DataEnums::TOOLS::DISPLAY],
                                             layout_.tutor_time, resources_);
    display->set_z_index(DESK_Z);
    tutor_time = &display->tutor_time();
    add_desk_piece(DataEnums::TOOLS::DISPLAY, std::move(display));
}

engine::CanvasItem* LevelScreen::get_tool(DataEnums::TOOLS kind) const {
    const auto found = tools.find(kind);
    return found == tools.end() ? nullptr : found->second.get();
}

// The three toe tags lie together on their spot of the desk, locked or shown as one.
void LevelScreen::add_toe_tags() {
    auto toe_tags = std::make_unique<engine::Node2D>(std::string(enum_name(DataEnums::TOOLS::TAGS)));
    toe_tags->set_position(layout_.tool_homes[DataEnums::TOOLS::TAGS]);
    toe_tags->set_z_index(TOOL_Z);
    for (DataEnums::DISPOSAL disposal : engine::enum_members<DataEnums::DISPOSAL>())
        toe_tags->add_child(std::make_unique<ToeTag>(disposal, layout_.tags, resources_));
    add_desk_piece(DataEnums::TOOLS::TAGS, std::move(toe_tags));
}

engine::Task<> LevelScreen::end_day() {
    std::printf("END OF THE DAY!\n");
    std::fflush(stdout);
    disarm_tools(*get_tree());
    if (top_light->is_on) {
        play(LIGHT_SOUND);
        co_await engine::wait(LIGHT_DELAY_SECONDS);
        auto light = engine::create_tween(top_light);
        light->set_trans(engine::Trans::Elastic).set_ease(engine::Ease::In);
        light->tween_property(top_light, "modulate", engine::Color(1, 1, 1, 0), LIGHT_SECONDS);
        top_light->is_on = false;
    }
    Global::of(*this).day_finished.emit();
    co_await engine::wait(DAY_END_SECONDS);
    GameManager& manager = GameManager::of(*this);
    manager.PLAYED_LEVELS.clear();
    for (const auto& [position, level] : RANDOM_LEVELS)
        if (level) manager.PLAYED_LEVELS[position] = *level;
    manager.change_scene(manager.DAYEND_SCENE);
}

}  // namespace xenopsy
