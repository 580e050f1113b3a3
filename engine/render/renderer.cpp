/*
 * Builds an SDL renderer around a window or a plain surface, and carries a frame from clearing to
 * display or read-back. Both factories hand their SDL objects to one private constructor, and the
 * destructor frees them. A frame is drawn into target_, which is null when headless and then means
 * the surface itself. Fades met on the way only multiply view_kept_; present and capture apply
 * that factor afterwards, so the canvas stays undimmed and render has to come before them.
 * Picturing a region borrows the same renderer and puts the target and the fade back.
 */
#include "engine/render/renderer.h"

#include <SDL_image.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/scene_tree.h"

namespace engine {

namespace {

// All four corners are mapped because in a turned rectangle any of them can be the extreme one. A
// 10×10 square turned by 45° gives a box about 14.1 on a side.
Rect2 bounding_box(const Transform2D& t, Rect2 r) {
    Vec2 c[4] = {t.xform(r.position), t.xform({r.end().x, r.position.y}), t.xform({r.position.x, r.end().y}),
                 t.xform(r.end())};
    Vec2 lo = c[0], hi = c[0];
    for (Vec2 p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

// Reads whichever target is current, so the caller selects it first. The null rectangle asks for
// the whole target, so w and h have to be its size for the rows to fit.
SurfacePtr read_pixels(SDL_Renderer* renderer, int w, int h) {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        std::fprintf(stderr, "RENDERER: cannot read pixels: %s\n", SDL_GetError());
        return nullptr;
    }
    return out;
}

// A GPU driver shows itself as a device node; without one, asking GL costs a software
// GL's start-up for nothing.
bool gpu_device_present() {
    // With an error_code, a missing /dev/dri makes the loop empty and the answer false, where the
    // plain overload would throw.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

// The renderer's name and, for GL, the driver's, which the context just made is current for.
std::string renderer_name(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A null renderer gives an empty name, so create_window can ask before it has checked whether
    // creation worked.
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "";
    std::string name = info.name;
    if (name.starts_with("opengl")) {
        using GetString = const unsigned char* (*)(unsigned);
        constexpr unsigned GL_RENDERER_NAME = 0x1F01;
        // Looked up at run time, so nothing here needs linking against GL. Without the function or
        // a driver string, the bare SDL name is returned.
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            if (const unsigned char* driver = get(GL_RENDERER_NAME))
                name += ", " + std::string(reinterpret_cast<const char*>(driver));
    }
    return name;
}

// GL drawn by the CPU: slower than the software renderer, and slower still on few cores.
bool runs_on_software_gl(const std::string& description) {
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "lavapipe"})
        if (description.find(software) != std::string::npos) return true;
    return false;
}

// As the colour modulation of the shown copy does: every colour times `brightness`/255.
void darken(SDL_Surface* rgba, uint8_t brightness) {
    if (brightness == 255) return;
    for (int y = 0; y < rgba->h; ++y) {
        auto* p = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch;
        // Bytes 0 to 2 are red, green and blue in RGBA32 on any byte order; alpha is left alone.
        // The division rounds down: 200 at brightness 128 becomes 100.
        for (int x = 0; x < rgba->w; ++x, p += 4)
            for (int c = 0; c < 3; ++c) p[c] = uint8_t(p[c] * brightness / 255);
    }
}

}  // namespace

// Takes over all the SDL objects passed in. Window mode comes with a null surface, headless with a
// null window and target, and other methods tell the two apart by window_.
Renderer::Renderer(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* target, SDL_Surface* surface)
    : window_(window),
      renderer_(renderer),
      target_(target),
      surface_(surface),
      cache_(std::make_unique<GpuTextureCache>(renderer)) {}

Renderer::~Renderer() {
    // Uploads belong to the SDL renderer: free them while it lives.
    cache_.reset();
    // What depends on something goes before it: the texture before its renderer, the renderer
    // before the surface or window it draws to.
    if (target_) SDL_DestroyTexture(target_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

std::unique_ptr<Renderer> Renderer::create_window(const std::string& title, int width, int height, Kind kind) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::fprintf(stderr, "RENDERER: cannot open a window: %s\n", SDL_GetError());
        return nullptr;
    }
    std::string description;
    SDL_Renderer* renderer = nullptr;
    // With neither the accelerated nor the software flag, SDL picks the driver and reads
    // SDL_RENDER_DRIVER itself. If that fails, renderer stays null and the software branch below
    // takes over.
    if (kind == Kind::Automatic && SDL_getenv("SDL_RENDER_DRIVER")) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
        description = renderer_name(renderer);
    } else if (kind != Kind::Software && (kind == Kind::Accelerated || gpu_device_present())) {
        renderer = SDL_CreateRenderer(
            window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
        description = renderer_name(renderer);
        // The driver's name is known only once a context exists, so the renderer is made first and
        // dropped if GL turns out to run on the CPU. An explicit Accelerated keeps it.
        if (renderer && kind == Kind::Automatic && runs_on_software_gl(description)) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
        if (!renderer && kind == Kind::Accelerated) {
            std::fprintf(stderr, "RENDERER: no accelerated renderer: %s\n", SDL_GetError());
            SDL_DestroyWindow(window);
            return nullptr;
        }
    }
    // Reached for Software, and for Automatic when nothing above gave a renderer; a failed
    // Accelerated has already returned.
    if (!renderer) {
        // Straight from the framebuffer: SDL would otherwise show it through a GL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        description = "software, direct framebuffer";
    }
    SDL_Texture* target =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, WIDTH, HEIGHT)
                 : nullptr;
    // One check covers a refused renderer and a refused canvas texture, as target is null in both
    // cases.
    if (!target) {
        std::fprintf(stderr, "RENDERER: no renderer for the window: %s\n", SDL_GetError());
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The one scaled copy a frame is worth smoothing.
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
    // The constructor is private, so std::make_unique could not call it.
    auto made = std::unique_ptr<Renderer>(new Renderer(window, renderer, target, nullptr));
    made->description_ = description;
    return made;
}

bool Renderer::has_vsync() const {
    // SDL's software renderer reports vsync but presents without waiting (measured on 2.26).
    SDL_RendererInfo info{};
    return window_ && SDL_GetRendererInfo(renderer_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE) &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

std::unique_ptr<Renderer> Renderer::create_headless() {
    // The software renderer draws into this surface without owning it, so it must outlive the
    // renderer; the destructor frees it afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "RENDERER: no software renderer: %s\n", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(nullptr, renderer, nullptr, surface));
}

void Renderer::render(SceneTree& tree) {
    // present leaves the window selected, so the canvas is chosen again each frame.
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear_color_.r8(), clear_color_.g8(), clear_color_.b8(), clear_color_.a8());
    SDL_RenderClear(renderer_);
    // Each fade multiplies this, so without the reset they would pile up from frame to frame.
    view_kept_ = 1;
    draw_tree(tree, {}, Rect2{0, 0, WIDTH, HEIGHT}, INT_MAX);
    cache_->end_frame();
}

// Rectangles that don't meet give a size of zero, not a negative one, which clipped_out reads as
// nothing to draw. Spans 0 to 10 and 20 to 30 give a start of 20 and a width of 0.
Rect2 Renderer::intersect(Rect2 a, Rect2 b) {
    Vec2 lo{std::max(a.position.x, b.position.x), std::max(a.position.y, b.position.y)};
    Vec2 hi{std::min(a.end().x, b.end().x), std::min(a.end().y, b.end().y)};
    return {lo, Vec2{std::max(0.f, hi.x - lo.x), std::max(0.f, hi.y - lo.y)}};
}

void Renderer::apply_clip() {
    // SDL's clip is left as it was here; the drawing methods test clipped_out themselves.
    if (clipped_out()) return;
    Rect2 r = clips_.back();
    // Rounded outwards so that partly covered edge pixels stay in: 10.3 to 20.2 becomes 10 to 21.
    int x0 = int(std::floor(r.position.x)), y0 = int(std::floor(r.position.y));
    SDL_Rect rect{x0, y0, int(std::ceil(r.end().x)) - x0, int(std::ceil(r.end().y)) - y0};
    // A clip slows every software blit (plain sprites measured half again as slow), so
    // one that covers the whole target is no clip at all.
    const Rect2& b = target_bounds_;
    bool whole =
        x0 <= b.position.x && y0 <= b.position.y && rect.x + rect.w >= b.end().x && rect.y + rect.h >= b.end().y;
    SDL_RenderSetClipRect(renderer_, whole ? nullptr : &rect);
}

void Renderer::push_clip(Rect2 rect) {
    Rect2 outer = clips_.empty() ? Rect2{} : clips_.back();
    // Nested clips can only shrink. A turned rectangle clips to its upright bounding box, not to
    // its own slanted edges.
    clips_.push_back(intersect(outer, bounding_box(transform_, rect)));
    apply_clip();
}

void Renderer::pop_clip() {
    // The first entry stays however often this is called, since an empty stack counts as clipped
    // out.
    if (clips_.size() > 1) clips_.pop_back();
    apply_clip();
}

// Fades compound: two of 0.5 leave a quarter of the brightness, shown as 64 of 255. The clamp
// keeps a fade from brightening the view or turning it negative.
void Renderer::fade_view(float amount) { view_kept_ *= 1 - std::clamp(amount, 0.f, 1.f); }

uint8_t Renderer::view_brightness() const { return uint8_t(std::lround(view_kept_ * 255)); }

void Renderer::present() {
    if (!window_) {
        SDL_RenderFlush(renderer_);  // the frame is done: run what SDL has queued
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Rect2 box = letterbox(w, h);
    SDL_Rect dest{int(box.position.x), int(box.position.y), int(box.size.x), int(box.size.y)};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Black fills the bars around the canvas, and the whole window when the fade is complete.
    SDL_RenderClear(renderer_);
    // The fade rides on the one copy the frame takes anyway; a black view needs none.
    if (uint8_t shown = view_brightness()) {
        // Copied without blending, so alpha left in the canvas cannot let the black through.
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(target_, shown, shown, shown);
        SDL_RenderCopy(renderer_, target_, nullptr, &dest);
    }
    SDL_RenderPresent(renderer_);
}

SurfacePtr Renderer::capture() {
    // After present the window is the target, so the canvas has to be selected before reading.
    // Only the copy is darkened, which lets capture be repeated.
    SDL_SetRenderTarget(renderer_, target_);
    SurfacePtr frame = read_pixels(renderer_, WIDTH, HEIGHT);
    if (frame) darken(frame.get(), view_brightness());
    return frame;
}

bool Renderer::screenshot(const std::string& path) {
    SurfacePtr frame = capture();
    if (!frame || IMG_SavePNG(frame.get(), path.c_str()) != 0) {
        std::fprintf(stderr, "SCREENSHOT FAILED: %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

std::shared_ptr<Texture> Renderer::render_region(SceneTree& tree, Rect2 region) {
    // Rounded up so that a fractional region is covered whole: a width of 100.2 gives 101 pixels.
    int w = int(std::ceil(region.size.x)), h = int(std::ceil(region.size.y));
    if (unseen_ || w <= 0 || h <= 0) return nullptr;
    SDL_Texture* picture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!picture) {
        std::fprintf(stderr, "RENDERER: cannot picture a region: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderTarget(renderer_, picture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear_color_.r8(), clear_color_.g8(), clear_color_.b8(), clear_color_.a8());
    SDL_RenderClear(renderer_);
    // The world and what lies under it; interface layers and fades are not part of the picture.
    float kept = view_kept_;
    draw_tree(tree, -region.position, Rect2{0, 0, float(w), float(h)}, 0);
    // Items drawn above may have called fade_view; the old value keeps the main frame's brightness
    // as it was.
    view_kept_ = kept;
    // Has to happen while the picture is still the render target.
    SurfacePtr pixels = read_pixels(renderer_, w, h);
    SDL_SetRenderTarget(renderer_, target_);
    SDL_DestroyTexture(picture);
    return Texture::from_surface(pixels.release());
}

Rect2 Renderer::letterbox(int window_width, int window_height) {
    // The smaller ratio fits both ways. A 1280×1024 window gives 0.667 against 0.948, so the
    // canvas is 1280×720, placed 152 down.
    float scale = std::min(float(window_width) / WIDTH, float(window_height) / HEIGHT);
    float w = std::round(WIDTH * scale), h = std::round(HEIGHT * scale);
    return {std::floor((window_width - w) / 2), std::floor((window_height - h) / 2), w, h};
}

Vec2 Renderer::window_to_canvas(float x, float y) const {
    if (!window_) return {x, y};
    int w = 0, h = 0;
    // Mouse events come in window units, hence the window's size here, where present asks for
    // output pixels.
    SDL_GetWindowSize(window_, &w, &h);
    Rect2 box = letterbox(w, h);
    if (box.size.x <= 0 || box.size.y <= 0) return {x, y};
    // Undoes letterbox: in a 1280×1024 window, (640, 512) becomes (960, 540). Points on the bars
    // are not clamped, so y = 100 there gives -78.
    return {(x - box.position.x) * WIDTH / box.size.x, (y - box.position.y) * HEIGHT / box.size.y};
}

}  // namespace engine
