#pragma once
// The bus every part of the game talks through: the global signals, the game
// manager and today's level screen, the player's settings, and small helpers
// (cursor images, free slots, the screen centre, tooltips). It also disarms every
// armed tool on a right click, wherever the pointer is.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/node_ref.h"
#include "game/records/data_enums.h"

namespace engine {
class SceneTree;
}

namespace xenopsy {

class GameManager;
struct CaseParams;
struct Damaged;
struct ItemParams;

class Global : public engine::Node {
public:
    static constexpr const char* NODE_NAME = "Global";
    static Global& of(const engine::Node& from);
    static Global& of(const engine::SceneTree& tree);

    Global();

    // --- the signals of the bus; listeners run in the order they connected
    engine::Signal<> lever_pressed;
    engine::Signal<> level_finished;
    engine::Signal<> level_started;
    engine::Signal<> day_finished;
    // The damage record chosen as the cause of death.
    engine::Signal<const Damaged*> cause_selected;
    // The case file chosen as the identity.
    engine::Signal<const CaseParams*> identity_selected;
    engine::Signal<DataEnums::DISPOSAL> tag_selected;
    engine::Signal<> tag_deselected;
    // The item record uploaded from the display.
    engine::Signal<const ItemParams*> item_picked;
    engine::Signal<const Damaged*> time_showed;
    engine::Signal<const Damaged*> time_detected;
    // The tab or button whose mark is to go.
    engine::Signal<engine::Node*> blink_killed;

    // --- references
    // Set by the game manager when it enters the tree.
    engine::NodeRef<GameManager> GAME_MANAGER;
    // Today's level screen; set when one is made and never cleared.
    engine::NodeRef<engine::Node> LEVEL;

    // --- the player's settings: bus volumes in decibels, the locale
    double sound = -6;
    double music = -6;
    double ambient = -6;
    std::string language = "en";
    // The splash screen has finished.
    bool splash = false;
    // The player chose windowed mode (not stored).
    bool win_mode = false;

    // --- helpers
    // The hover cursor over clickable things, the plain one elsewhere.
    void hover_mouse(bool is_entered);
    // True when some element of `first` is also in `second`.
    template <typename T>
    static bool has_mutual_values(const std::vector<T>& first, const std::vector<T>& second) {
        return std::any_of(first.begin(), first.end(), [&](const T& value) {
            return std::find(second.begin(), second.end(), value) != second.end();
        });
    }
    // A random child of `container` that has no children of its own (a free slot); null when none.
    engine::Node* random_spot(const engine::Node* container);
    // Half the width and half the height of the visible canvas, in pixels.
    float get_screen_hor_center() const;
    float get_screen_ver_center() const;
    // One floating tooltip at a time, above the current screen.
    void show_tooltip(const std::string& text);
    void hide_tooltip();

    // A right click disarms every armed tool.
    void input(engine::InputEvent& event) override;
};

}  // namespace xenopsy
