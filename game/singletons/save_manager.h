#pragma once
// Reads and writes the player's settings and the snapshots of the playthrough.
// Until the save file is written, every start begins from the defaults.

#include "engine/core/node.h"

namespace engine {
class SceneTree;
}

namespace xenopsy {

class SaveManager : public engine::Node {
public:
    static constexpr const char* NODE_NAME = "SaveManager";
    static SaveManager& of(const engine::Node& from);
    static SaveManager& of(const engine::SceneTree& tree);

    // The settings when there is no file.
    static constexpr double DEFAULT_VOLUME_DB = -6;
    static constexpr const char* DEFAULT_LANGUAGE = "en";

    SaveManager();

    // Fills the snapshots and the settings from the save file, or from the defaults without one.
    void load_game();
    // No snapshot, every volume at -6 dB, English.
    void load_deafult();
};

}  // namespace xenopsy
