#pragma once
// The drag of a record that an item starts when it is pressed without the tongs: the
// application's icon follows the pointer under the no-drop cursor. The day's computer
// runs the drag once it exists, so that its panels may take the record; before that the
// drag starts from this node's own interface layer. Nothing takes a record yet, so a
// drag that ends without a taker flies its icon back to the item and fades out there:
// the record is seen to stay where it was.

#include <any>
#include <memory>

#include "engine/scene2d/canvas_layer.h"

namespace engine {
class Texture;
class TextureRect;
}  // namespace engine

namespace xenopsy {

class CopyData : public engine::CanvasLayer {
public:
    static constexpr const char* NODE_NAME = "CopyData";
    static constexpr const char* ICON = "images/icon.png";
    static constexpr const char* NO_DROP_CURSOR = "cursor.png";
    static constexpr float PREVIEW_SIZE = 50;
    static constexpr int PREVIEW_ORDER = 10;
    // Above the body's views, below the engine's interface overlay.
    static constexpr int LAYER = 900;
    static constexpr double RETURN_SECONDS = 0.3;

    explicit CopyData(std::any data);

    std::any data;

    void enter_tree() override;
    void process(double delta) override;

private:
    // The icon at the preview's size, centred on its position.
    std::unique_ptr<engine::TextureRect> make_icon() const;
    void _on_drag_ended(bool dropped);

    std::shared_ptr<engine::Texture> icon_;
    bool started_ = false;
    bool ended_ = false;
};

}  // namespace xenopsy
