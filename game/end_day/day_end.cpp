/*
 * Settles a finished day when the screen enters the tree, and charges the rent when the player
 * closes it. ready() updates the quests, pays the bodies and then decides whether the game is
 * over, each step leaving results for the last. The close button takes the rent, saves if the game
 * goes on, and changes the scene after a wait. Credits, quests and endings live in GameManager and
 * are changed in place, so a second run of ready() would pay the same day again.
 */
#include "game/end_day/day_end.h"

#include <iostream>

#include "engine/core/scene_tree.h"
#include "engine/render/resources.h"
#include "engine/task/task_scope.h"
#include "engine/task/waits.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "game/computer/computer.h"
#include "game/end_day/day_end_keys.h"
#include "game/end_day/quest_completion.h"
#include "game/records/content_file.h"
#include "game/records/layout_fields.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/save_manager.h"
#include "game/singletons/sound_manager.h"

namespace xenopsy {

namespace {

std::string money(Money amount) { return std::to_string(amount) + "$"; }

engine::Label* label(engine::Control& parent, const std::string& name, engine::Rect2 rect, int size,
                     engine::Color colour = BodyResult::RIGHT) {
    auto* shown = parent.make_child<engine::Label>(name);
    shown->set_rect(rect);
    shown->set_font_size(size);
    shown->set_font_color(colour);
    shown->set_horizontal_alignment(engine::HAlign::Center);
    return shown;
}

}  // namespace

DayEndLayout load_day_end_layout(const engine::ContentPaths& paths, engine::FaultLog& log) {
    DayEndLayout layout;
    engine::ContentReader record(read_content_file(paths, DayEndLayout::FILE, log), DayEndLayout::FILE, log);
    // Without a valid record the caller still gets a layout, with every field at its default.
    if (!record.valid()) return layout;
    record.read("background", layout.background);
    // Naming the first pair's type fixes it for the whole list, and the pointers let one loop fill
    // the fields in place.
    for (auto [key, rect] : {std::pair{"day_label", &layout.day_label},
                             {"rows", &layout.rows},
                             {"income_label", &layout.income_label},
                             {"total_label", &layout.total_label},
                             {"difference_label", &layout.difference_label},
                             {"rent_label", &layout.rent_label},
                             {"rent_description", &layout.rent_description},
                             {"progress_bar", &layout.progress_bar},
                             {"progress_number", &layout.progress_number},
                             {"rate_label", &layout.rate_label},
                             {"close_button", &layout.close_button}})
        read_rect(record, key, *rect);
    record.read("row_separation", layout.row_separation, engine::between(0, 200));
    // The row's own values go into layout.row, the style that on_day_finished() copies and
    // completes with the day's numbers.
    record.read("row_size", layout.row.size, SCREEN_PLACE);
    record.read("row_font_size", layout.row.font_size, engine::between(8, 120));
    record.read("font_size", layout.font_size, engine::between(8, 160));
    record.read("check_icon", layout.row.check_icon);
    record.read("cross_icon", layout.row.cross_icon);
    record.read("cleaning_icon", layout.row.cleaning_icon);
    record.read("disposal_icon", layout.row.disposal_icon);
    record.read("destination_icon", layout.row.destination_icon);
    return layout;
}

// Builds the elements and the texts that need only a key. What depends on the game's state waits
// for ready(), since the singletons are looked up from a node.
DayEnd::DayEnd(const DayEndLayout& layout) : engine::Control("DayEnd"), layout_(layout) {
    const engine::Vec2 canvas = canvas_size();
    set_size(canvas);
    make_child<engine::ColorRect>("Background", layout.background)->set_size(canvas);
    const int size = layout.font_size;
    day_label_ = label(*this, "DayLabel", layout.day_label, size);
    list_ = make_child<engine::VBoxContainer>("Rows");
    list_->set_rect(layout.rows);
    list_->set_separation(layout.row_separation);
    // Puts a smaller caption right above an element. With font size 40 and an element at y = 300,
    // the caption's box starts at 260, is 40 high and holds text of size 40 * 3 / 5 = 24.
    const auto caption = [this, size](const char* name, const TextKey& key, engine::Rect2 under) {
        engine::Label* shown =
            label(*this, name, {{under.position.x, under.position.y - size}, {under.size.x, float(size)}}, size * 3 / 5,
                  BodyResult::INDIRECT);
        shown->set_text_key(key.value());
    };
    caption("IncomeCaption", keys::DAY_INCOME, layout.income_label);
    caption("TotalCaption", keys::CREDITS_TOTAL, layout.total_label);
    caption("ProgressCaption", keys::STORY_PROGRESS, layout.progress_bar);
    income_ = label(*this, "Income", layout.income_label, size);
    total_ = label(*this, "Total", layout.total_label, size * 5 / 4);
    difference_ = label(*this, "Difference", layout.difference_label, size, BodyResult::WRONG);
    rent_label_ = label(*this, "Rent", layout.rent_label, size);
    rent_description_ = make_child<engine::RichTextLabel>("RentDescription");
    rent_description_->set_rect(layout.rent_description);
    progress_ = make_child<engine::ProgressBar>("Progress");
    progress_->set_rect(layout.progress_bar);
    // The bar counts in percent, so on_day_finished() can hand it the overall percentage unscaled.
    progress_->set_max(100);
    progress_number_ = label(*this, "ProgressNumber", layout.progress_number, size * 3 / 4);
    rate_ = label(*this, "Rate", layout.rate_label, size * 3 / 4, BodyResult::INDIRECT);
    close_ = make_child<engine::Button>("Close");
    close_->set_rect(layout.close_button);
    close_->set_text_key(keys::CLOSE_DAY.value());
    close_->set_font_size(size * 3 / 4);
    pay_mark_ = close_->make_child<engine::Control>("Pay");
    close_->pressed.connect(this, [this] { _on_close_pressed(); });
}

std::string DayEnd::tr(const std::string& key) const { return Data::of(*this).tr(key); }

void DayEnd::ready() {
    const GameManager& manager = GameManager::of(*this);
    // Rent and rate in force, and the rent's texts.
    rent = value_of_day(manager.cryo_price, manager.CURRENT_DAY);
    percentage = value_of_day(manager.progress, manager.CURRENT_DAY);
    rent_label_->set_text(money(rent));
    rent_description_->set_text("[center]" + tr(keys::DAILY_COST.value()) + " [b]" + money(rent) + "[/b][/center]");
    // The order matters: is_game_over() reads the ending_quest set by the first call and the
    // credits raised by the second, and compares them with the rent set above.
    quest_manager();
    on_day_finished();
    is_game_over();
}

void DayEnd::quest_manager() {
    GameManager& manager = GameManager::of(*this);
    // The qualified name reaches the free function, which the method of the same name would
    // otherwise hide. It works on the manager's own quests, progress and ending.
    ending_quest =
        xenopsy::quest_manager(manager.quests, manager.QUEST_PROGRESS, manager.CURRENT_DAY, manager.ENDING, std::cout);
}

void DayEnd::on_day_finished() {
    GameManager& manager = GameManager::of(*this);
    const Data& data = Data::of(*this);
    // CURRENT_DAY counts from 0, so day 0 is shown as 1.
    day_label_->set_text("- " + tr(keys::DAY.value()) + " " + std::to_string(manager.CURRENT_DAY + 1) + " -");
    BodyResultStyle style = layout_.row;
    style.day = manager.CURRENT_DAY;
    style.cleaning_memo_day = manager.cleaning_memo_day;
    style.util_memo_day = manager.util_memo_day;
    style.item_memo_day = manager.item_memo_day;
    auto* resources = get_tree() ? get_tree()->find_service<engine::Resources>() : nullptr;
    const auto translate = [&data](const std::string& key) { return data.tr(key); };

    // Each body in the day's order, with the level that was played at its position.
    Money income = 0;
    for (const auto& [position, result] : manager.DAY_PROGRESS) {
        // A position without a result gets neither a row nor pay.
        if (!result) continue;
        const auto played = manager.PLAYED_LEVELS.find(position);
        // A body whose position has no played level is still paid and shown; pay_body() then
        // receives a null level.
        const LevelParams* level = played != manager.PLAYED_LEVELS.end() ? &played->second : nullptr;
        const BodyPay pay = pay_body(*result, level, manager, manager.CURRENT_DAY, data);
        income += pay.b_income;
        rows_.push_back(list_->make_child<BodyResult>(pay, style, translate, resources));
    }
    income_->set_text(money(income));
    // The income is credited at once, while the rent waits for the button. The total shown until
    // then is the one before rent.
    manager.CREDITS += income;
    total_->set_text(money(manager.CREDITS));
    const double overall = get_overall_percentage(manager.CURRENT_DAY, manager.progress);
    progress_->set_value(overall);
    progress_number_->set_text(str_percentage(overall) + "%");
    // The bar shows the progress up to this day, while the rate is the share in force on this day
    // alone.
    rate_->set_text("+" + str_percentage(percentage) + "%");
}

void DayEnd::is_game_over() {
    GameManager& manager = GameManager::of(*this);
    // Decided before the rent is taken: the credits hold today's income but not yet the deduction,
    // which is why the rent is passed along.
    why_over = xenopsy::is_game_over(manager.CURRENT_DAY, ending_quest, manager.CREDITS, rent);
    game_over = why_over != GameOver::no;
    // Bankruptcy replaces the whole ending with a fixed set of finales. For any other outcome
    // ENDING stays as it is.
    if (why_over == GameOver::bankrupt) {
        using F = DataEnums::FINALES;
        manager.ENDING = {{"spouse", int(F::SPOUSE_DISABLE)},
                          {"player", int(F::PLAYER_PAIN)},
                          {"corp", int(F::CORP_KEEP)},
                          {"world", int(F::WORLD_KEEP)}};
    }
}

// Takes the rent even when the credits do not cover it. With 100 credits and a rent of 150, the
// difference reads "-150$" and the total "-50$", in the wrong colour. Credits of exactly 0
// afterwards still count as paid.
void DayEnd::pay_rent() {
    GameManager& manager = GameManager::of(*this);
    manager.CREDITS -= rent;
    difference_->set_text("-" + money(rent));
    if (manager.CREDITS < 0) {
        SoundManager::of(*this).play_sound(RENT_OVERDRAWN_SOUND, false);
        total_->set_font_color(BodyResult::WRONG);
        total_->set_outline(2, BodyResult::WRONG);
    } else {
        SoundManager::of(*this).play_sound(RENT_PAID_SOUND, false);
    }
    total_->set_text(money(manager.CREDITS));
}

void DayEnd::_on_close_pressed() {
    // The first press disables the button below, so the rent cannot be charged again during the
    // wait before the scene changes.
    if (close_->is_disabled()) return;
    // The rent has to come off before close_day() starts, because that is where the snapshot is
    // taken.
    pay_rent();
    close_->set_disabled(true);
    pay_mark_->hide();
    rent_label_->set_text(tr(keys::SAVING.value()));
    start(close_day());
}

engine::Task<> DayEnd::close_day() {
    // A day that ends the game saves nothing: the file keeps the start of this day.
    if (!game_over) SaveManager::of(*this).take_snapshot();
    co_await engine::wait(CLOSE_WAIT);
    GameManager& manager = GameManager::of(*this);
    // The ending scene reads as the counterpart of the skipped snapshot: both depend on the
    // game_over that ready() settled, not on the credits left after the rent.
    manager.change_scene(game_over ? manager.ENDING_SCENE : manager.LEVEL_SCENE);
}

}  // namespace xenopsy
