// Frame cost of whole screens at 1920×1080 in the software renderer, each beside a
// bare SDL loop drawing the same pictures in the same run: a full-screen opaque
// fill; a full-screen fade (in a window, where the fade rides on the shown copy);
// a full-screen translucent dimmer; 12 bordered rounded panels with shadows and 200
// labels (the bare loop copies each panel as a ready picture, the cached way); and a
// game frame: a body of 30 limb and organ pictures, 3 holograms, sparks and a panel
// with text (the bare loop draws the holograms as tinted copies).
// Windows use SDL's dummy video driver unless SDL_VIDEODRIVER says otherwise.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bare_pictures.h"
#include "bench_report.h"
#include "engine/core/scene_tree.h"
#include "engine/render/materials/make_material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/scene2d/particles2d.h"
#include "engine/scene2d/sprite2d.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/screen_fade.h"

using namespace engine;

namespace {

// Taken from the Renderer so that the bare canvas covers exactly as many pixels as ours.
constexpr int W = Renderer::WIDTH, H = Renderer::HEIGHT;
const Color BACKDROP = Color::rgba8(24, 30, 40);

// A bare software canvas: a surface headless, or a window's own renderer.
struct BareCanvas {
    // Either this or the window is set, never both; show() and the destructor tell the two modes
    // apart by which pointer is null.
    SDL_Surface* surface = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    explicit BareCanvas(bool in_window) {
        if (in_window) {
            // Needs SDL's video subsystem, which main starts before it runs any benchmark.
            window = SDL_CreateWindow("bare", 0, 0, W, H, 0);
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        } else {
            surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
            renderer = SDL_CreateSoftwareRenderer(surface);
        }
    }
    // The renderer goes first because it draws into the surface or window released after it.
    // Textures made by upload() have to be destroyed before this runs, as the benchmarks do at
    // their ends.
    ~BareCanvas() {
        SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
    }
    // In the renderer's own format, copied without blending when every pixel is opaque.
    SDL_Texture* upload(SDL_Surface* pixels) const {
        // White is the neutral tint, so the pixels keep their colours. The caller owns the
        // returned texture and destroys it.
        bench::Picture p;
        bench::make_picture(renderer, pixels, {0, 0, pixels->w, pixels->h}, WHITE, p);
        return p.texture;
    }
    void clear(Color c) const {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.r8(), c.g8(), c.b8(), c.a8());
        SDL_RenderClear(renderer);
    }
    // Blend mode and colour are state kept by the SDL renderer, so both are set on every call;
    // otherwise a fill would inherit them from the one before. Callers pass NONE to overwrite,
    // BLEND for translucent fills and ADD for sparks.
    void fill(SDL_Rect r, Color c, SDL_BlendMode mode) const {
        SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_SetRenderDrawColor(renderer, c.r8(), c.g8(), c.b8(), c.a8());
        SDL_RenderFillRect(renderer, &r);
    }
    // Ends a frame in either mode: a window has to be presented, while a surface needs just the
    // queued commands carried out, so that their cost falls inside the timed iteration.
    void show() const {
        if (window)
            SDL_RenderPresent(renderer);
        else
            SDL_RenderFlush(renderer);
    }
};

// Our side: a tree and a renderer, warmed up so bakes and uploads are done.
struct Ours {
    // Declared before the renderer, so it is destroyed after it.
    SceneTree tree;
    std::unique_ptr<Renderer> renderer;
    explicit Ours(bool in_window) {
        renderer = in_window ? Renderer::create_window("bench", W, H) : Renderer::create_headless();
        renderer->set_clear_color(BACKDROP);
    }
    // One whole frame as the benchmarks time it: the tree's step, the drawing and the presenting,
    // in that order.
    void frame() {
        tree.step_fixed_frame();
        renderer->render(tree);
        renderer->present();
    }
    // Call it once the scene is complete and before the timed loop: nodes added later would have
    // their first-frame work counted in the measurement.
    void warm_up() {
        for (int i = 0; i < 5; ++i) frame();
    }
};

// Takes a path below the content's images folder, such as "limbs/arm_1.svg".
std::shared_ptr<Texture> picture(const std::string& file) {
    return Texture::from_svg_file(std::string(XENOPSY_CONTENT_DIR) + "/images/" + file);
}

// --- full-screen fills

void BM_OursOpaqueFill(benchmark::State& state) {
    Ours ours(false);
    // The rectangle covers the whole screen and is opaque, so nothing of the backdrop shows
    // through it.
    ours.tree.root()->make_child<ColorRect>("Fill", Color::rgba8(40, 60, 80))->set_rect({0, 0, W, H});
    ours.warm_up();
    for (auto _ : state) ours.frame();
}

void BM_BareOpaqueFill(benchmark::State& state) {
    BareCanvas bare(false);
    for (auto _ : state) {
        // The bare side pays for the clear as well as the fill, although the fill then overwrites
        // every pixel of it.
        bare.clear(BACKDROP);
        bare.fill({0, 0, W, H}, Color::rgba8(40, 60, 80), SDL_BLENDMODE_NONE);
        bare.show();
    }
}

void BM_OursDimmer(benchmark::State& state) {
    Ours ours(false);
    // Half-transparent black halves what lies beneath: the backdrop of 24, 30, 40 ends near 12,
    // 15, 20.
    ours.tree.root()->make_child<ColorRect>("Dim", Color(0, 0, 0, 0.5f))->set_rect({0, 0, W, H});
    ours.warm_up();
    for (auto _ : state) ours.frame();
}

void BM_BareDimmer(benchmark::State& state) {
    BareCanvas bare(false);
    for (auto _ : state) {
        bare.clear(BACKDROP);
        // BLEND makes SDL read and mix each pixel below, unlike the plain overwrite in
        // BM_BareOpaqueFill.
        bare.fill({0, 0, W, H}, Color(0, 0, 0, 0.5f), SDL_BLENDMODE_BLEND);
        bare.show();
    }
}

// A screen of a few pictures under a half-done fade, shown in a window.
constexpr int FADED_PICTURES = 12;

void BM_OursFade(benchmark::State& state) {
    // Unlike the other benchmarks of our side this one opens a window, and BM_BareFade does too,
    // so the two still compare like with like.
    Ours ours(true);
    auto texture = picture("demo/specimen.svg");
    for (int i = 0; i < FADED_PICTURES; ++i) {
        auto* s = ours.tree.root()->make_child<Sprite2D>();
        s->set_texture(texture);
        // Centres go from 150 to 1690 in steps of 140; BM_BareFade repeats these numbers, so
        // change both together.
        s->set_position({float(150 + 140 * i), 540});
    }
    // The fade sits on a canvas layer of its own, numbered 100, to cover the sprites, which hang
    // directly from the root.
    auto* layer = ours.tree.root()->make_child<CanvasLayer>("Loading", 100);
    layer->make_child<ScreenFade>()->set_modulate(Color(1, 1, 1, 0.5f));
    ours.warm_up();
    for (auto _ : state) ours.frame();
}

void BM_BareFade(benchmark::State& state) {
    BareCanvas bare(true);
    auto svg = picture("demo/specimen.svg");
    Vec2 size = svg->size();
    // Rasterised once, outside the timed loop, at the picture's own size cut to whole pixels, so
    // that the loop does nothing but copy.
    SurfacePtr pixels = svg->render_region_at({{}, size}, int(size.x), int(size.y));
    SDL_Texture* texture = bare.upload(pixels.get());
    for (auto _ : state) {
        bare.clear(BACKDROP);
        for (int i = 0; i < FADED_PICTURES; ++i) {
            SDL_Rect d{150 + 140 * i - int(size.x) / 2, 540 - int(size.y) / 2, int(size.x), int(size.y)};
            SDL_RenderCopy(bare.renderer, texture, nullptr, &d);
        }
        // Here the fade is a blended fill over all 1920×1080 pixels, drawn last so that it darkens
        // the pictures too.
        bare.fill({0, 0, W, H}, Color(0, 0, 0, 0.5f), SDL_BLENDMODE_BLEND);
        bare.show();
    }
    // Must come before bare goes out of scope, since its destructor takes the renderer away.
    SDL_DestroyTexture(texture);
}

// --- panels and labels

constexpr int PANEL_COLUMNS = 4, PANEL_ROWS = 3, LABELS = 200;

// The one source of the panel's look: our panels use it directly, and panel_picture() renders the
// bare loop's copy from it, so a change reaches both sides.
StyleBox panel_style() {
    StyleBox s;
    s.bg_color = Color::rgba8(12, 22, 34);
    s.border = Sides::all(2);
    s.border_color = Color::rgba8(70, 190, 200);
    s.corner_radius = 12;
    s.shadow_color = Color(0, 0, 0, 0.6f);
    s.shadow_size = 8;
    s.shadow_offset = {4, 4};
    return s;
}

// Fills the grid row by row: panel 5 is column 1 of row 1, at (500, 380). The last column ends at
// x = 1880 and the last row at y = 1050, so all 12 panels fit on the screen.
Rect2 panel_rect(int i) {
    float w = 440, h = 320;
    return {30 + float(i % PANEL_COLUMNS) * 470, 30 + float(i / PANEL_COLUMNS) * 350, w, h};
}

// Labels spread over the panels, 17 a panel, in two columns.
Vec2 label_position(int i) {
    // Labels are dealt out one to each panel in turn, and the slot counts the rounds. Label 30
    // lands on panel 6 in slot 2, the left column's second row, at (986, 428). The highest slot is
    // 16, whose row starts 286 px down a panel 320 px high.
    Rect2 r = panel_rect(i % (PANEL_COLUMNS * PANEL_ROWS));
    int slot = i / (PANEL_COLUMNS * PANEL_ROWS);
    return {r.position.x + 16 + float(slot % 2) * 210, r.position.y + 14 + float(slot / 2) * 34};
}

// Shared by both sides so that they draw the same words and the same number of glyphs.
std::string label_text(int i) { return "Organ " + std::to_string(i) + " found"; }

constexpr int LABEL_SIZE = 20;

void BM_OursPanels(benchmark::State& state) {
    Ours ours(false);
    // Panels and labels are siblings under this one control, with the labels added after the
    // panels; label_position() therefore gives screen positions, not offsets inside a panel.
    auto* screen = ours.tree.root()->make_child<Control>("Screen");
    for (int i = 0; i < PANEL_COLUMNS * PANEL_ROWS; ++i) {
        auto* p = screen->make_child<Panel>();
        p->set_style(panel_style());
        p->set_rect(panel_rect(i));
    }
    for (int i = 0; i < LABELS; ++i) {
        auto* l = screen->make_child<Label>("L", label_text(i));
        l->set_font_size(LABEL_SIZE);
        l->set_position(label_position(i));
    }
    ours.warm_up();
    for (auto _ : state) ours.frame();
}

// One panel's look with its shadow, on a clear picture: what a cache of panels would hold.
SurfacePtr panel_picture(Rect2& where) {
    // Uses a tree and a renderer of its own, so the panel is drawn by our code but apart from any
    // scene being measured.
    SceneTree tree;
    auto renderer = Renderer::create_headless();
    // A transparent clear keeps the alpha of the rounded corners and of the soft shadow, which the
    // bare loop then blends over its backdrop.
    renderer->set_clear_color(TRANSPARENT);
    StyleBox style = panel_style();
    // Room for the shadow on every side: its size of 8 plus its offset of 4 makes 12 px, so the
    // picture of a 440×320 panel is 464×344.
    float margin = style.shadow_size + 4;
    auto* p = tree.root()->make_child<Panel>();
    p->set_style(style);
    p->set_rect({margin, margin, panel_rect(0).size.x, panel_rect(0).size.y});
    where = {{-margin, -margin}, panel_rect(0).size + Vec2{2 * margin, 2 * margin}};
    // By now `where` holds the picture's place relative to the panel's corner, (-12, -12), and its
    // full size; callers add it to a panel's position.
    tree.step_fixed_frame();
    auto texture = renderer->render_region(tree, {{}, where.size});
    // The rendered texture is local to this function, so the caller gets a copy of the pixels that
    // it owns.
    return SurfacePtr(SDL_DuplicateSurface(texture->surface()));
}

void BM_BarePanels(benchmark::State& state) {
    BareCanvas bare(false);
    Rect2 where;
    SurfacePtr panel = panel_picture(where);
    SDL_Texture* panel_texture = bare.upload(panel.get());
    // SDL_ttf has to be started before a font can be opened.
    TTF_Init();
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", LABEL_SIZE);
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> labels;
    for (int i = 0; i < LABELS; ++i) {
        // Each text is rasterised once, ahead of the timed loop, so the loop measures copying
        // ready-made labels and not laying out text.
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, label_text(i).c_str(), {220, 230, 240, 255});
        Vec2 at = label_position(i);
        // The surface's width and height are read here because it is freed on the next line; from
        // then on the rectangle carries the size.
        labels.push_back({bare.upload(text), {int(at.x), int(at.y), text->w, text->h}});
        SDL_FreeSurface(text);
    }
    for (auto _ : state) {
        bare.clear(BACKDROP);
        for (int i = 0; i < PANEL_COLUMNS * PANEL_ROWS; ++i) {
            Rect2 r = panel_rect(i);
            // Shifted by the shadow's margin: panel 0 at (30, 30) is copied to (18, 18), at the
            // picture's own 464×344, so nothing is scaled.
            SDL_Rect d{int(r.position.x + where.position.x), int(r.position.y + where.position.y), int(where.size.x),
                       int(where.size.y)};
            SDL_RenderCopy(bare.renderer, panel_texture, nullptr, &d);
        }
        // After the panels, because SDL draws in call order and the labels have to end up on top.
        for (auto& [texture, d] : labels) SDL_RenderCopy(bare.renderer, texture, nullptr, &d);
        bare.show();
    }
    for (auto& [texture, d] : labels) SDL_DestroyTexture(texture);
    SDL_DestroyTexture(panel_texture);
    // The font is closed while SDL_ttf is still running, so this has to stay ahead of TTF_Quit.
    TTF_CloseFont(font);
    TTF_Quit();
}

// --- a game frame

struct BodyPart {
    std::string file;
    Vec2 position;
    // The width isn't stored: both sides derive it from the picture's proportions.
    float height;   // drawn height in pixels
    float degrees;  // held on the table
    bool hologram;
};

// A body laid out on the table (limbs round a torso, organs beside it), 30 pictures.
std::vector<BodyPart> body_parts() {
    const char* limbs[] = {"limbs/torso_1.svg", "limbs/head_1.svg", "limbs/arm_1.svg",       "limbs/arm_2.svg",
                           "limbs/leg_1.svg",   "limbs/leg_2.svg",  "limbs/appendage_1.svg", "limbs/tail_1.svg"};
    std::vector<std::string> organs;
    for (const auto& entry : std::filesystem::directory_iterator(XENOPSY_CONTENT_DIR "/images/organs"))
        if (entry.path().extension() == ".svg") organs.push_back("organs/" + entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted to have the same
    // organs in the same places on every run.
    std::sort(organs.begin(), organs.end());
    std::vector<BodyPart> parts;
    // Both sides call this function separately, and the fixed seed makes them tilt the same limbs
    // by the same angles.
    Random random(11);
    for (int i = 0; i < 30; ++i) {
        // The first 16 parts are limbs, the eight pictures used twice over; the other 14 are
        // organs, repeated if there are fewer files than that.
        bool limb = i < 16;
        std::string file = limb ? limbs[i % 8] : organs[size_t(i) % organs.size()];
        // Limbs stand in a grid of 4 by 4 and organs in rows of five to their right: part 6 is at
        // (940, 370), part 22 at (1360, 400).
        Vec2 at = limb ? Vec2{700 + float(i % 4) * 120, 200 + float(i / 4) * 170}
                       : Vec2{1250 + float((i - 16) % 5) * 110, 250 + float((i - 16) / 5) * 150};
        // Tilts the limbs 1, 4, 7, 10 and 13 and leaves the others upright. The random number is
        // drawn for those five alone, so changing the condition also changes the angles that
        // follow.
        float degrees = limb && i % 3 == 1 ? float(random.range_float(-40, 40)) : 0;
        // The last three parts, all of them organs, are the holograms.
        parts.push_back({file, at, limb ? 220.f : 110.f, degrees, i >= 27});
    }
    return parts;
}

const Rect2 NOTE_PANEL{60, 700, 520, 320};
// Both game-frame benchmarks loop over exactly five lines, so a line added here needs both loops
// changed.
const std::string NOTE_LINES[] = {"Cause: blunt trauma", "Organs: 4 of 5 found", "Limbs: all attached", "Spots: 2",
                                  "Time of death: 3 d. ago"};

void BM_OursGameFrame(benchmark::State& state) {
    Ours ours(false);
    auto* table = ours.tree.root()->make_child<Node2D>("Table");
    for (const BodyPart& part : body_parts()) {
        auto texture = picture(part.file);
        auto* s = table->make_child<Sprite2D>();
        s->set_texture(texture);
        // Scales by height and keeps the proportions: a limb picture 440 px high gets 0.5 to be
        // drawn 220 high.
        float scale = part.height / texture->size().y;
        s->set_scale({scale, scale});
        s->set_position(part.position);
        s->set_rotation_degrees(part.degrees);
        if (part.hologram) s->material = make_material("hologram");
    }
    auto* sparks = table->make_child<Particles2D>();
    // BM_BareGameFrame scatters its squares around this same point.
    sparks->set_position({1000, 600});
    sparks->amount = 40, sparks->lifetime = 1, sparks->initial_velocity_min = 60, sparks->initial_velocity_max = 200;
    sparks->blend = BlendMode::Add;
    sparks->set_emitting(true);
    auto* ui = ours.tree.root()->make_child<CanvasLayer>("Ui", 10);
    auto* note = ui->make_child<Panel>();
    note->set_style(panel_style());
    note->set_rect(NOTE_PANEL);
    for (int i = 0; i < 5; ++i) {
        auto* l = note->make_child<Label>("Line", NOTE_LINES[i]);
        l->set_font_size(24);
        l->set_position({20, 20 + 56 * float(i)});
    }
    ours.warm_up();
    for (auto _ : state) ours.frame();
}

void BM_BareGameFrame(benchmark::State& state) {
    BareCanvas bare(false);
    struct Drawn {
        SDL_Texture* texture;
        SDL_Rect dest;
        float degrees;
        bool hologram;
    };
    std::vector<Drawn> drawn;
    for (const BodyPart& part : body_parts()) {
        auto svg = picture(part.file);
        float scale = part.height / svg->size().y;
        // Rounded to whole pixels so that the picture can be rasterised at the size it is drawn:
        // one of 200×400 at height 110 becomes 55×110.
        int w = int(std::round(svg->size().x * scale)), h = int(std::round(part.height));
        SurfacePtr pixels = svg->render_region_at({{}, svg->size()}, w, h);
        // Part positions are centres, while an SDL rectangle starts at its top left corner.
        SDL_Rect d{int(part.position.x) - w / 2, int(part.position.y) - h / 2, w, h};
        drawn.push_back({bare.upload(pixels.get()), d, part.degrees, part.hologram});
    }
    Rect2 where;
    SurfacePtr panel = panel_picture(where);
    SDL_Texture* panel_texture = bare.upload(panel.get());
    TTF_Init();
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 24);
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> lines;
    for (int i = 0; i < 5; ++i) {
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, NOTE_LINES[i].c_str(), {220, 230, 240, 255});
        SDL_Rect d{int(NOTE_PANEL.position.x) + 20, int(NOTE_PANEL.position.y) + 20 + 56 * i, text->w, text->h};
        lines.push_back({bare.upload(text), d});
        SDL_FreeSurface(text);
    }
    // Lives outside the loop, so the sparks land on new spots in each frame, yet the sequence is
    // the same on every run.
    Random random(3);
    for (auto _ : state) {
        bare.clear(BACKDROP);
        for (const Drawn& d : drawn) {
            if (d.hologram) {
                // The modulation multiplies the picture's colours, so white turns into (80, 220,
                // 255), and an alpha of 180 out of 255 leaves it about 71% opaque.
                SDL_SetTextureColorMod(d.texture, 80, 220, 255);
                SDL_SetTextureAlphaMod(d.texture, 180);
            }
            // Only tilted parts take the rotating copy, which costs more than a plain one. With no
            // centre given, SDL turns the picture about the middle of its rectangle.
            if (d.degrees != 0)
                SDL_RenderCopyEx(bare.renderer, d.texture, nullptr, &d.dest, d.degrees, nullptr, SDL_FLIP_NONE);
            else
                SDL_RenderCopy(bare.renderer, d.texture, nullptr, &d.dest);
        }
        // Stands in for our 40 particles: squares of 6 px scattered over 200 px each way around
        // (1000, 600), added to what is below.
        for (int i = 0; i < 40; ++i)
            bare.fill({900 + int(random.range_int(0, 200)), 500 + int(random.range_int(0, 200)), 6, 6},
                      Color(1, 0.9f, 0.6f, 0.8f), SDL_BLENDMODE_ADD);
        SDL_Rect d{int(NOTE_PANEL.position.x + where.position.x), int(NOTE_PANEL.position.y + where.position.y),
                   int(where.size.x), int(NOTE_PANEL.size.y - where.position.y * 2)};
        SDL_RenderCopy(bare.renderer, panel_texture, nullptr, &d);
        for (auto& [texture, dest] : lines) SDL_RenderCopy(bare.renderer, texture, nullptr, &dest);
        bare.show();
    }
    for (const Drawn& d : drawn) SDL_DestroyTexture(d.texture);
    for (auto& [texture, dest] : lines) SDL_DestroyTexture(texture);
    SDL_DestroyTexture(panel_texture);
    TTF_CloseFont(font);
    TTF_Quit();
}

// The pairs in main refer to these benchmarks by their exact function names, so a rename has to be
// made in both places.
BENCHMARK(BM_OursOpaqueFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareOpaqueFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursDimmer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDimmer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursFade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareFade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursPanels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePanels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursGameFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareGameFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // SDL picks its video driver during SDL_Init, so the hint must be set before it. It is set
    // only if the environment names no driver, which leaves the choice to whoever runs the
    // benchmark.
    if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    bench::RatioReporter reporter;
    int code = bench::run(argc, argv,
                          {{"Full-screen opaque fill", "BM_OursOpaqueFill", "BM_BareOpaqueFill"},
                           {"Full-screen translucent dimmer", "BM_OursDimmer", "BM_BareDimmer"},
                           {"Full-screen fade, in a window", "BM_OursFade", "BM_BareFade"},
                           {"12 panels and 200 labels", "BM_OursPanels", "BM_BarePanels"},
                           {"Game frame", "BM_OursGameFrame", "BM_BareGameFrame"}},
                          reporter);
    // Comes after the run, when the benchmarks have released their windows and renderers; the
    // run's own code is kept for the exit status.
    SDL_Quit();
    return code;
}
