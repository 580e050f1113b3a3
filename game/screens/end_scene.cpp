/*
 * Shows four ending pieces one by one, each a picture and a text inside a container that is faded
 * as a whole. On entry the pieces are looked up from the game manager's ending values and the
 * first fades in. Each press of the button then runs a task that fades out, swaps the content and
 * fades in again, until the last press changes the scene. The button's visibility guards the
 * sequence: it is hidden for as long as a change runs.
 */
#include "game/screens/end_scene.h"

#include "engine/core/scene_tree.h"
#include "engine/render/resources.h"
#include "engine/task/signal_awaiter.h"
#include "engine/task/task_scope.h"
#include "engine/task/waits.h"
#include "engine/time/time_service.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/records/layout_fields.h"
#include "game/singletons/data.h"
#include "game/singletons/game_manager.h"
#include "game/singletons/sound_manager.h"

namespace xenopsy {

namespace {
constexpr engine::Rect2 PICTURE{{320, 90}, {1280, 720}};
constexpr engine::Rect2 TEXT{{260, 830}, {1400, 110}};
constexpr engine::Rect2 BUTTON{{1560, 960}, {300, 84}};
const engine::Color CLEAR{1, 1, 1, 0};
const engine::Color SHOWN{1, 1, 1, 1};
}  // namespace

EndScene::EndScene() : engine::Control("EndScene") {
    const engine::Vec2 canvas = canvas_size();
    set_size(canvas);
    make_child<engine::ColorRect>("Background", engine::Color::hex("050812"))->set_size(canvas);
    container_ = make_child<engine::Control>("Ending");
    container_->set_size(canvas);
    container_->set_mouse_filter(engine::MouseFilter::Ignore);
    // Starts fully transparent so that the first piece can fade in once the scene is ready.
    container_->set_modulate(CLEAR);
    picture_ = container_->make_child<engine::TextureRect>("Picture");
    picture_->set_rect(PICTURE);
    picture_->set_expand(true);
    picture_->set_stretch_mode(engine::StretchMode::KeepAspectCentered);
    text_ = container_->make_child<engine::Label>("Text");
    text_->set_rect(TEXT);
    text_->set_autowrap(true);
    text_->set_font_size(34);
    text_->set_font_color(engine::Color::hex("48c6c9"));
    text_->set_horizontal_alignment(engine::HAlign::Center);
    // A child of the scene, not of the container, so the fades do not touch it.
    continue_ = make_child<engine::Button>("Continue");
    continue_->set_rect(BUTTON);
    continue_->set_text_key("CONTINUE");
    continue_->set_font_size(30);
    continue_->pressed.connect(this, [this] { _on_continue_pressed(); });
}

void EndScene::ready() {
    SoundManager::of(*this).pause_music(true);
    // The pieces of the four lines, in the order they are told.
    const Data& data = Data::of(*this);
    const auto& ending = GameManager::of(*this).ENDING;
    // Goes from the line's name to the finale's number in the ending, then from that number to the
    // line's own table. If either step finds nothing the piece is empty, so the scene still runs
    // through all four steps.
    const auto piece = [&ending](const std::map<DataEnums::FINALES, EndingPiece>& table, const char* line) {
        const auto value = ending.find(line);
        // The table's end doubles as "not found" for a missing line, which leaves one test for
        // both cases.
        const auto found = value == ending.end() ? table.end() : table.find(DataEnums::FINALES(value->second));
        return found == table.end() ? EndingPiece{} : found->second;
    };
    // The order must match the step numbers, since a step is used directly as an index here.
    pieces_ = {piece(data.CORP_ENDINGS, "corp"), piece(data.SPOUSE_ENDINGS, "spouse"),
               piece(data.PLAYER_ENDINGS, "player"), piece(data.WORLD_ENDINGS, "world")};
    // The content is set before the fade starts, while the container is still clear.
    show_piece(0);
    auto fade = engine::create_tween(container_);
    fade->tween_property(container_, "modulate", SHOWN, FADE_SECONDS);
}

void EndScene::show_piece(int step) {
    active_scene = step;
    const EndingPiece& piece = pieces_[std::size_t(step)];
    // An empty image name clears the picture, so the previous piece's image does not linger;
    // without a resources service the picture is left alone.
    if (auto* resources = get_tree()->find_service<engine::Resources>())
        picture_->set_texture(piece.image.empty() ? nullptr : resources->load_texture(piece.image));
    text_->set_text_key(piece.text);
}

void EndScene::_on_continue_pressed() {
    // Hidden before anything else, so a second press cannot start another change or leave the
    // scene twice.
    continue_->hide();
    // Steps 0 to 2 lead to the next one; at step 3 there is none left and the main scene follows.
    if (active_scene < STEPS - 1)
        start(change_piece(active_scene + 1));
    else {
        GameManager& manager = GameManager::of(*this);
        manager.change_scene(manager.MAIN_SCENE);
    }
}

// A change takes about 1.5 seconds: half a second to fade out, half a second empty and half a
// second to fade in.
engine::Task<> EndScene::change_piece(int step) {
    auto out = engine::create_tween(container_);
    out->tween_property(container_, "modulate", CLEAR, FADE_SECONDS);
    // The swap waits for the fade-out to end, so the new piece never appears in the old one's
    // place at sight.
    co_await engine::next(out->finished);
    show_piece(step);
    co_await engine::wait(FADE_SECONDS);
    auto in = engine::create_tween(container_);
    in->tween_property(container_, "modulate", SHOWN, FADE_SECONDS);
    co_await engine::next(in->finished);
    // Only now can the next step be asked for.
    continue_->show();
}

}  // namespace xenopsy
