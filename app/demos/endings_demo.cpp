// `--demo endings [--page 1-4] [--locale L]`: the endings of a game that kept the new
// game's finales, moved on to piece N (1 the corporation, 2 the spouse, 3 the player,
// 4 the world) by its continue button, for looking at each piece by eye
// (`--headless --seconds 6 --screenshot FILE` writes it).
#include <algorithm>

#include "app/demos/demos.h"
#include "app/game_start.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/button.h"
#include "game/screens/end_scene.h"
#include "game/singletons/game_manager.h"

namespace app {

namespace {
// Long enough for a piece to fade out and in.
constexpr double PRESS_EVERY = 1.8;

// Presses the continue button of the endings, once it shows, until the page is reached.
class EndingPager : public engine::Node {
public:
    explicit EndingPager(int presses) : engine::Node("EndingPager"), presses_(presses) {}
    void process(double delta) override {
        waited_ += delta;
        auto* endings = dynamic_cast<xenopsy::EndScene*>(xenopsy::GameManager::of(*this).get_current_scene());
        if (!endings || presses_ == 0 || waited_ < PRESS_EVERY || !endings->get_continue_button().is_visible()) return;
        endings->get_continue_button().pressed.emit();
        waited_ = 0;
        --presses_;
    }

private:
    int presses_;
    double waited_ = 0;
};
}  // namespace

bool build_endings_demo(engine::SceneTree& tree, const Options& options) {
    if (!start_game(tree, options.locale, 0)) return false;
    xenopsy::GameManager& manager = xenopsy::GameManager::of(tree);
    manager.ENDING = xenopsy::GameManager::start_ending();
    manager.change_scene(manager.ENDING_SCENE, false);
    tree.root()->make_child<EndingPager>(std::clamp(options.page.value_or(1), 1, xenopsy::EndScene::STEPS) - 1);
    return true;
}

}  // namespace app
