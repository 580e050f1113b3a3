#pragma once
// The computer prop on the desk: a click raises the computer's screen, or lowers it.
// Above it short hologram clouds appear: a notice when the player uploads a data file
// from the display, and the verdict on a body the lever has sent away. One cloud at
// a time; a new one replaces the old at once.

#include <memory>
#include <string>

#include "engine/core/node_ref.h"
#include "engine/task/task.h"
#include "engine/ui/control.h"
#include "game/computer/computer_layout.h"
#include "game/records/text_keys.h"

namespace engine {
class AutoSizeLabel;
class Resources;
}  // namespace engine

namespace xenopsy {

class Computer;
class Hologram;

namespace keys {
inline const TextKey COMPUTER{"COMPUTER"};
inline const TextKey HOLO_MESSAGE_1{"HOLO_MESSAGE_1"};
}  // namespace keys

class ComputerTool : public engine::Control {
public:
    static constexpr const char* NODE_NAME = "ComputerTool";
    static constexpr const char* CAPTION_COLOR = "48c6c9";
    static constexpr const char* CAPTION_HOVER_COLOR = "c9bc53";
    static constexpr double VERDICT_SECONDS = 5;
    // The clouds draw over the insides views and under the interface.
    static constexpr int HOLO_LAYER = 5;

    // `center` is where the prop stands on the desk.
    ComputerTool(const ComputerPropLayout& layout, engine::Vec2 center, engine::Resources* resources);

    void set_computer(Computer* computer);

    // --- clouds
    // `HoloPos`: the holder of the clouds, where their tails point.
    engine::Control& get_holo_pos() const { return *holo_pos_; }
    // The cloud shown, or null.
    Hologram* get_holo() const;
    // Removes and frees every cloud at once.
    void clear_holos();
    // Hides the cloud when it still exists.
    void dismiss_holo(const engine::NodeRef<Hologram>& cloud);
    // The rising screen takes the first cloud away.
    void remove_first_holo();
    // Replaces any cloud by one with `content`, growing in.
    Hologram* show_holo(const std::string& content);
    // A verdict cloud, dismissed after VERDICT_SECONDS unless replaced first.
    void show_verdict(const std::string& content);
    // The verdict on the body the lever just sent away, from its stored grade.
    void _on_level_finished();

    engine::AutoSizeLabel& get_caption() const { return *caption_; }

    void enter_tree() override;
    void ready() override;
    void gui_input(engine::InputEvent& event) override;
    void mouse_enter() override;
    void mouse_exit() override;

private:
    engine::Task<> dismiss_later(engine::NodeRef<Hologram> cloud);
    bool is_tool_armed() const;

    ComputerPropLayout layout_;
    engine::Resources* resources_;
    engine::AutoSizeLabel* caption_;
    engine::Control* holo_pos_;
    engine::NodeRef<Computer> computer_;
};

}  // namespace xenopsy
