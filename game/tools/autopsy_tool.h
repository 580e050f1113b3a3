#pragma once
// The scalpel: armed, a click on a limb opens that limb's insides view and the tool
// goes back to the bench. Arming it closes any open view first.

#include <vector>

#include "game/records/text_keys.h"
#include "game/tools/bench_tool.h"

namespace xenopsy {

namespace keys {
inline const TextKey AUTOPSY_TOOL{"AUTOPSY_TOOL"};
}  // namespace keys

class Insides;
class Limb;

class AutopsyTool : public BenchTool {
public:
    static constexpr const char* IMAGE = "images/tools/autopsy.png";
    static constexpr const char* OPENED_SOUND = "audio/sounds/insides_opened.wav";

    explicit AutopsyTool(engine::Resources* resources);

    // An insides view is open.
    bool insides_opened = false;
    // The limbs under the scan area.
    std::vector<Limb*> t_limb_arr;

    // A limb clicked while this tool is armed, with the limb's view.
    void _on_scan_completed(Insides& view);

    void enter_tree() override;

protected:
    void prepare_arming() override;
    void on_armed() override;

private:
    void _on_scan_area_entered(engine::Area2D* other);
    void _on_scan_area_exited(engine::Area2D* other);

    bool connected_ = false;
};

}  // namespace xenopsy
