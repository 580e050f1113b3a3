#pragma once
// What every member of the group "tools" offers the rest of the game: whether it is
// armed, and a way to disarm it. A right click anywhere disarms every armed tool.

namespace engine {
class SceneTree;
}

namespace xenopsy {

class ScanningTool {
public:
    static constexpr const char* GROUP = "tools";

    // The tool is armed.
    bool scanning_mode = false;

    // Disarms the tool (its own move back to rest and its sound).
    virtual void deactivate_scanning_mode() = 0;
    // Armed, or on its way to be: a tool still rising counts, or two could end up armed at once.
    virtual bool is_arming_or_armed() const { return scanning_mode; }
    // The tool's picture stands in for the pointer: a picture of the table leaves it out.
    virtual bool follows_pointer() const { return false; }

protected:
    ScanningTool() = default;
    ~ScanningTool() = default;
};

// The first armed tool of the group in tree order, or null.
ScanningTool* first_armed_tool(engine::SceneTree& tree);
// Disarms every armed tool.
void disarm_tools(engine::SceneTree& tree);
// Sends back every tool still on its way to be armed.
void stop_arming_tools(engine::SceneTree& tree);
// Disarms every tool but `keeping` that is armed or arming: another is being armed.
void disarm_other_tools(engine::SceneTree& tree, const ScanningTool& keeping);

}  // namespace xenopsy
