#pragma once
// The base of every interface element: a rectangle with a minimum size, size flags
// for containers, a mouse filter, focus and a tooltip. Controls and 2D nodes nest in
// each other; a control's rectangle is in its parent canvas item's coordinates.

#include <any>
#include <memory>
#include <string>

#include "engine/scene2d/canvas_item.h"

namespace engine {

struct InputEvent;
struct Theme;

enum class MouseFilter { Stop, Pass, Ignore };
enum class FocusMode { None, Click, All };

// Size flags read by containers.
namespace SizeFlags {
constexpr int FILL = 1;
constexpr int EXPAND = 2;
constexpr int SHRINK_CENTER = 4;
constexpr int SHRINK_END = 8;
}  // namespace SizeFlags

// Where a control keeps itself in its parent's rectangle (the canvas for a control
// under a 2D node or a layer): nowhere in particular, all of it, or centred.
enum class LayoutPreset { None, FullRect, Center };

class Control : public CanvasItem {
public:
    explicit Control(std::string name = "Control");
    static uint32_t kind() {
        static const uint32_t bit = new_kind_bit();
        return bit;
    }

    // --- rectangle
    Vec2 get_position() const { return position_; }
    void set_position(Vec2 p) { set_canvas_value(position_, p); }
    Vec2 get_size() const { return size_; }
    // Never smaller than the minimum size.
    void set_size(Vec2 s);
    Rect2 get_rect() const { return {position_, size_}; }
    void set_rect(Rect2 r) {
        set_position(r.position);
        set_size(r.size);
    }
    // Bounding box on the canvas.
    Rect2 get_global_rect() const;
    Vec2 get_global_position() const { return get_global_transform().origin; }
    void set_global_position(Vec2 p);

    Vec2 get_scale() const { return scale_; }
    void set_scale(Vec2 s) { set_canvas_value(scale_, s); }
    float get_rotation() const { return rotation_; }
    void set_rotation(float radians) { set_canvas_value(rotation_, radians); }
    Vec2 get_pivot_offset() const { return pivot_; }
    void set_pivot_offset(Vec2 p) { set_canvas_value(pivot_, p); }

    // --- sizing
    Vec2 get_custom_minimum_size() const { return custom_min_; }
    void set_custom_minimum_size(Vec2 s);
    // The larger of the custom minimum and what the content needs.
    Vec2 get_combined_minimum_size() const;
    virtual Vec2 get_minimum_size() const { return {}; }
    // Content changed what it needs: containers lay out again.
    void update_minimum_size();
    int get_h_size_flags() const { return h_flags_; }
    int get_v_size_flags() const { return v_flags_; }
    void set_h_size_flags(int f) {
        h_flags_ = f;
        update_minimum_size();
    }
    void set_v_size_flags(int f) {
        v_flags_ = f;
        update_minimum_size();
    }
    void set_size_flags(int h, int v) {
        h_flags_ = h;
        v_flags_ = v;
        update_minimum_size();
    }
    float get_stretch_ratio() const { return stretch_ratio_; }
    void set_stretch_ratio(float r) {
        stretch_ratio_ = r;
        update_minimum_size();
    }

    // --- mouse
    MouseFilter get_mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter f) { set_canvas_value(mouse_filter_, f); }
    // Local point inside the control's shape.
    virtual bool has_point(Vec2 local) const { return Rect2({0, 0}, size_).has_point(local); }
    bool is_hovered() const { return hovered_; }

    // --- focus: every control starts at FocusMode::None; a screen opts in
    FocusMode get_focus_mode() const { return focus_mode_; }
    void set_focus_mode(FocusMode m) { focus_mode_ = m; }
    bool has_focus() const { return focused_; }

    // --- tooltip shown when the pointer rests on the control
    const std::string& get_tooltip_text() const { return tooltip_; }
    void set_tooltip_text(std::string t) { tooltip_ = std::move(t); }

    bool is_clipping_contents() const { return clip_contents_; }
    void set_clip_contents(bool c) { set_canvas_value(clip_contents_, c); }
    bool clips_children() const override { return clip_contents_; }
    Rect2 get_clip_rect() const override { return Rect2({0, 0}, size_); }

    Transform2D get_transform() const override;

    // --- placing in the parent: a preset is kept as the parent resizes
    void set_anchors_preset(LayoutPreset preset);
    LayoutPreset get_anchors_preset() const { return preset_; }
    // The parent's rectangle in its own coordinates (the canvas above a non-control).
    Vec2 get_parent_area_size() const;

    // --- look: the theme of the nearest control above with one, else the tree's
    void set_theme(std::shared_ptr<const Theme> theme) { theme_ = std::move(theme); }
    const Theme& get_theme() const;

    // --- drag and drop (engine/ui/drag_drop.h runs them)
    // Data to drag from a press at `local`; empty for none. May call set_drag_preview.
    virtual std::any get_drag_data(Vec2 /*local*/) { return {}; }
    // Whether `data` may be dropped at `local`; the pointer shows the refusal otherwise.
    virtual bool can_drop_data(Vec2 /*local*/, const std::any& /*data*/) { return false; }
    virtual void drop_data(Vec2 /*local*/, const std::any& /*data*/) {}
    // The picture that follows the pointer while this control's drag runs (taken over).
    void set_drag_preview(std::unique_ptr<Control> preview);
    // Starts a drag of `data` now, without waiting for the pointer to move.
    void force_drag(std::any data, std::unique_ptr<Control> preview = nullptr);

    // --- events from the input router
    // A mouse event over this control, or a key event while it has focus.
    virtual void gui_input(InputEvent& /*event*/) {}
    virtual void mouse_enter() {}
    virtual void mouse_exit() {}
    virtual void focus_enter() {}
    virtual void focus_exit() {}
    // Called by the router; keeps the flags and signals in step.
    void notify_mouse_entered();
    void notify_mouse_exited();
    void notify_focus(bool focused);

    Signal<> mouse_entered;
    Signal<> mouse_exited;
    Signal<> focus_entered;
    Signal<> focus_exited;
    Signal<> resized;
    Signal<> minimum_size_changed;
    Signal<InputEvent&> gui_input_event;

protected:
    // A child control came, went, showed, hid or changed its minimum size or flags.
    virtual void child_layout_changed() {}
    // This control's own size changed (also reported by `resized`).
    virtual void size_changed() {}

private:
    void tell_parent() const;
    void fit_preset();

    Vec2 position_;
    Vec2 size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Vec2 pivot_;
    Vec2 custom_min_;
    int h_flags_ = SizeFlags::FILL;
    int v_flags_ = SizeFlags::FILL;
    float stretch_ratio_ = 1;
    MouseFilter mouse_filter_ = MouseFilter::Stop;
    FocusMode focus_mode_ = FocusMode::None;
    std::string tooltip_;
    bool clip_contents_ = false;
    bool hovered_ = false;
    bool focused_ = false;
    LayoutPreset preset_ = LayoutPreset::None;
    std::shared_ptr<const Theme> theme_;
    ScopedConnection parent_resized_;
};

}  // namespace engine
