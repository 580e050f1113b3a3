#pragma once
// The tongs: armed, a click on an organ or item in an open view or the tray picks it
// (it lifts and the drop zones it could go to light up), a second click puts it down,
// and a click on a lit zone sends it there. The tool stays armed for the next object;
// disarming it puts every picked object down.

#include "game/records/text_keys.h"
#include "game/tools/bench_tool.h"

namespace xenopsy {

namespace keys {
inline const TextKey EXTRACTION_TOOL{"EXTRACTION_TOOL"};
}  // namespace keys

class ExtractionTool : public BenchTool {
public:
    static constexpr const char* IMAGE = "images/tools/extraction.png";
    static constexpr const char* HOLO = "Holo";
    static constexpr float LIT_ALPHA = 1.0f;
    static constexpr float REST_ALPHA = 0.5f;

    explicit ExtractionTool(engine::Resources* resources);

    // An organ or item is picked and waits for a destination.
    bool item_picked = false;

    // --- with the `Area` of the organ or item clicked
    void pick_object(engine::Area2D& area);
    void drop_object(engine::Area2D& area);
    // With the `Area` of the drop zone clicked.
    void teleport_object(engine::Area2D& area);

protected:
    void on_disarmed() override;

private:
    void reset_zones();
};

}  // namespace xenopsy
