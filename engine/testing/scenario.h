#pragma once
// A scenario replays a short piece of play on a harness: inputs, frame advances
// and checks of what the player would see, under a watchdog of game time. The
// engine knows nothing of the game here: a scenario names nodes by path and
// texts as shown. Tests run every scenario file; `xenopsy --scenario` runs one.
//
// A scenario file is JSON (comments allowed), an object with the steps in order
// and an optional watchdog in game seconds (default 60):
//
//   {
//       "watchdog": 20,
//       "steps": [
//           {"advance": 1.5},                      // seconds of fixed 60 Hz frames
//           {"move": [960, 540]},                  // the pointer, in canvas points
//           {"click": [960, 540]},                 // left press and release there
//           {"right_click": [960, 540]},
//           {"click_node": "/root/Menu/Exit"},     // the centre of a shown node
//           {"key": "Escape"},                     // press and release: Space, Tab, Escape, Enter, 1-4, F11
//           {"hold_key": "Space", "frames": 20},   // pressed for that many frames, then released
//           {"hold": [960, 540], "frames": 20, "release_at": [100, 100]},  // the left button; released
//                                                  // where it was pressed unless release_at says elsewhere
//           {"drag": [[100, 100], [900, 500]], "frames": 10},  // press, move over the frames, release
//           {"wait_for": "/root/Menu", "timeout": 5},  // frame by frame until shown (timeout default 5)
//           {"expect_node": "/root/Menu"},         // there and shown
//           {"expect_no_node": "/root/Splash"},    // not in the tree at all
//           {"expect_hidden": "/root/Menu/Popup"}, // in the tree but not shown
//           {"expect_text": ["/root/Menu/Exit", "Exit"]},  // a Label's or Button's shown text
//           {"expect_value": ["/root/Menu/Logo", "scale:x", 0.5]},  // a number a tween could animate, within 0.01
//           {"expect_animation": ["/root/Menu/AnimationPlayer", "pulse"]},  // what it plays; "" for nothing
//           {"expect_quit": true},                 // whether the game asked to quit
//           {"expect_group": ["enemies", 2]},      // how many nodes the group holds
//           {"screenshot": "menu.png"}             // skipped when no renderer is attached
//       ]
//   }
//
// Each step holds exactly one kind; any other field (but wait_for's timeout, the
// frames of a hold or drag, and a hold's release_at) is refused when loading. Steps
// count from 1 in every message.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace engine {

class Harness;

struct ScenarioStep {
    enum class Kind {
        Advance,
        Move,
        Click,
        RightClick,
        ClickNode,
        Key,
        HoldKey,
        Hold,
        Drag,
        WaitFor,
        ExpectNode,
        ExpectNoNode,
        ExpectHidden,
        ExpectText,
        ExpectValue,
        ExpectAnimation,
        ExpectQuit,
        ExpectGroup,
        Screenshot
    };
    static constexpr double DEFAULT_TIMEOUT = 5;
    static constexpr int DEFAULT_FRAMES = 10;
    static constexpr float VALUE_TOLERANCE = 0.01f;

    Kind kind = Kind::Advance;
    double seconds = 0;           // advance; wait_for's timeout
    Vec2 point;                   // move, click, right_click; where a hold or drag presses
    Vec2 release_point;           // where a hold or drag releases
    int frames = DEFAULT_FRAMES;  // hold_key, hold, drag
    std::string path;             // a node path; the screenshot's file
    std::string text;             // expect_text; expect_value's property; expect_animation's name
    float value = 0;              // expect_value
    Key key = Key::None;
    bool quit = false;  // expect_quit
    int count = 0;      // expect_group

    // The kind as the file writes it.
    static const char* kind_name(Kind kind);
};

struct Scenario {
    static constexpr double DEFAULT_WATCHDOG = 60;

    std::string file;  // as messages name it
    double watchdog = DEFAULT_WATCHDOG;
    std::vector<ScenarioStep> steps;
};

struct ScenarioResult {
    // One line naming the file, the step and what was expected against what was found; empty on a pass.
    std::string failure;
    bool passed() const { return failure.empty(); }
};

// --- loading; nullopt with `error` set to one line naming the file, the step and the field
std::optional<Scenario> load_scenario(const std::filesystem::path& file, std::string& error);
std::optional<Scenario> parse_scenario(std::string_view text, const std::string& file, std::string& error);

// --- playing: the steps in order on the harness's tree, stopping at the first failure
ScenarioResult run_scenario(const Scenario& scenario, Harness& harness);

}  // namespace engine
