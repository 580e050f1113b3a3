#pragma once
// Draws the scene tree with SDL's software renderer. Every frame is drawn 1:1 on a
// 1920×1080 canvas (scaled blits cost milliseconds in software): in a window that
// canvas is a target texture copied once, letterboxed, to the window; headless it is
// a plain surface, drawn by the same code, that screenshots and tests read back.
// Reached through the tree as a service, so game code can picture a region.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/gpu_texture_cache.h"
#include "engine/render/texture.h"

namespace engine {

class SceneTree;

class Renderer : public Canvas {
public:
    static constexpr int WIDTH = 1920;
    static constexpr int HEIGHT = 1080;

    // --- making one; null (after one error line) when SDL refuses
    // How a window draws. Automatic takes an accelerated renderer where a real GPU
    // driver is present, else software presenting straight from its framebuffer (a GL
    // texture on a software GL costs more than all the drawing); SDL_RENDER_DRIVER wins.
    enum class Kind { Automatic, Software, Accelerated };
    // A resizable window of `width`×`height` (video must be initialised).
    static std::unique_ptr<Renderer> create_window(const std::string& title, int width, int height,
                                                   Kind kind = Kind::Automatic);
    // No window: the canvas is a surface (needs no video driver at all).
    static std::unique_ptr<Renderer> create_headless();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool is_headless() const { return window_ == nullptr; }
    // SDL's name of the renderer and what it runs on, e.g. "software, direct framebuffer".
    const std::string& description() const { return description_; }
    // True when presenting waits for the display: the caller need not pace frames.
    bool has_vsync() const;
    SDL_Window* window() const { return window_; }
    void set_clear_color(Color c) { clear_color_ = c; }
    // A run whose frames nobody will look at (headless, no screenshot to write) makes
    // no offscreen pictures: they would only ever be drawn.
    void set_unseen(bool unseen) { unseen_ = unseen; }
    bool is_unseen() const { return unseen_; }

    // --- frames
    // Draws every visible item of the tree on the canvas, in draw order.
    void render(SceneTree& tree);
    // Shows the canvas in the window (letterboxed), darkened by the frame's fades;
    // headless it finishes the frame.
    void present();
    // The last frame as shown, fades included, as a new 1920×1080 RGBA32 surface.
    SurfacePtr capture();
    // Writes the last frame as PNG; false (after one error line) when it cannot.
    bool screenshot(const std::string& path);
    // Draws the world once into an offscreen picture of `region` (canvas units); null when unseen.
    std::shared_ptr<Texture> render_region(SceneTree& tree, Rect2 region);

    // --- mapping between the window and the canvas
    // Where the canvas lands in a window of that size: as large as fits, centred.
    static Rect2 letterbox(int window_width, int window_height);
    // A window point (mouse event) on the canvas; headless it is the identity.
    Vec2 window_to_canvas(float x, float y) const;
    // Uploads and baked looks, for tests and benches.
    const GpuTextureCache& texture_cache() const { return *cache_; }
    GpuTextureCache& texture_cache() { return *cache_; }

    // --- Canvas
    void draw_texture(const std::shared_ptr<Texture>& texture, Rect2 dest,
                      const DrawTextureOptions& options = {}) override;
    void draw_rect(Rect2 rect, Color color, bool filled = true, float width = 1) override;
    void draw_rects(const std::vector<Rect2>& rects, Color color) override;
    void draw_line(Vec2 from, Vec2 to, Color color, float width = 1) override;
    void draw_polygon(const std::vector<Vec2>& points, Color color) override;
    void draw_polyline(const std::vector<Vec2>& points, Color color, float width = 1, bool closed = false) override;
    void draw_circle(Vec2 center, float radius, Color color, bool filled = true, float width = 1) override;
    void draw_mesh(const std::shared_ptr<Texture>& texture, const std::vector<MeshVertex>& vertices,
                   const std::vector<int>& indices, BlendMode blend = BlendMode::Mix) override;
    void fade_view(float amount) override;
    void push_clip(Rect2 rect) override;
    void pop_clip() override;

private:
    Renderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* target, SDL_Surface* surface);

    // Draws the tree's items on layers up to `max_layer`, shifted by `offset`, within `bounds`
    // (engine/scene2d/renderer_tree.cpp).
    void draw_tree(SceneTree& tree, Vec2 offset, Rect2 bounds, int max_layer);
    static Rect2 intersect(Rect2 a, Rect2 b);
    void apply_clip();
    uint8_t view_brightness() const;
    bool clipped_out() const { return clips_.empty() || clips_.back().size.x <= 0 || clips_.back().size.y <= 0; }
    // Canvas pixels of the current item's local rectangle, when it stays axis aligned.
    bool pixel_rect(Rect2 local, SDL_FRect& out) const;
    void fill_triangles(const std::vector<Vec2>& points, const std::vector<int>& indices, Color color);
    void draw_thick_polyline(const std::vector<Vec2>& points, Color color, float width, bool closed);
    void copy_with_mods(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest, double angle,
                        SDL_RendererFlip flip, Color tint, BlendMode blend);
    void draw_texture_skewed(const std::shared_ptr<Texture>& texture, Rect2 dest, Rect2 source,
                             const DrawTextureOptions& options);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* target_;   // window mode: the canvas
    SDL_Surface* surface_;  // headless: the canvas
    bool unseen_ = false;
    std::unique_ptr<GpuTextureCache> cache_;
    Color clear_color_ = BLACK;
    std::vector<Rect2> clips_;  // target pixels; the innermost is last
    Rect2 target_bounds_;       // the whole of what is drawn into
    float view_kept_ = 1;       // what the frame's fades leave of its brightness
    std::string description_ = "software, headless";
};

}  // namespace engine
