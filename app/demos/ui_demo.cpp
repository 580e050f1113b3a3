// A gallery of the interface controls in their states: buttons, boxes, lists,
// sliders that set the three bus volumes over a sound on each, pictures in every
// stretch mode, rich text with every tag, a fitting label whose text grows, a
// panel in every locale, and a drag with its preview under way.
#include <any>
#include <cmath>
#include <string>

#include "app/demos/demos.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_stream_player.h"
#include "engine/audio/decibels.h"
#include "engine/core/restrict_false_positive.h"
#include "engine/core/scene_tree.h"
#include "engine/render/resources.h"
#include "engine/scene2d/canvas_layer.h"
#include "engine/text/translation.h"
#include "engine/time/timer.h"
#include "engine/ui/auto_size_label.h"
#include "engine/ui/box_container.h"
#include "engine/ui/check_box.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/drag_drop.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/input_router.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/option_button.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/theme.h"

namespace app {

using namespace engine;

namespace {

// Each build function fills one titled panel, and the entry point calls them in turn on a shared
// interface layer. Two of them hand back controls, the list from the buttons panel and the source
// and target from the drag panel, which go to a node that plays the pointer on a timetable.
// Everything that moves afterwards is driven by the tree's clock, by a timer or by signals from
// the controls. Services are looked up through the tree: the audio and translation ones may be
// absent, while the resources one is required.
constexpr const char* LOCALES[][2] = {{"en", "English"}, {"es_419", "Español"}, {"ja", "日本語"},
                                      {"pl", "Polski"},  {"ru", "Русский"},     {"zh", "中文"}};
constexpr const char* KEYS[] = {"LANGUAGE", "SETTINGS", "BACK", "TORSO", "D_AGO", "Y_O"};

// A titled panel at a fixed place, its content in a column.
VBoxContainer* section(Node* parent, const char* title, Rect2 rect) {
    // The rectangles passed in are absolute on a 1920 by 1080 page. They form three columns, from
    // 40 to 800, 840 to 1360 and 1400 to 1880, with gaps of 20 between panels, so resizing one
    // panel means moving its neighbours by hand.
    auto* panel = parent->make_child<Panel>(title);
    panel->set_rect(rect);
    auto* margin = panel->make_child<MarginContainer>("Margin", Sides{20, 14, 20, 14});
    margin->set_anchors_preset(LayoutPreset::FullRect);
    auto* column = margin->make_child<VBoxContainer>("Column");
    auto* heading = column->make_child<Label>("Title", title);
    heading->set_font_size(26);
    heading->set_uppercase(true);
    heading->set_font_color(panel->get_theme().font_hover_color);
    // Callers get the column and not the panel, so what they add lines up under the title and
    // inside the margins.
    return column;
}

template <typename T = Label>
T* small(Node* parent, std::string text, int size = 24) {
    // T needs a constructor taking a name and a text, and a set_font_size. The typed pointer is
    // returned so that calls can be chained, as with set_pressed on a CheckBox.
    auto* l = parent->make_child<T>("Text", std::move(text));
    l->set_font_size(size);
    return l;
}

// A picture that can be dragged away, with a smaller copy of itself as the preview.
class DragSource : public TextureRect {
public:
    using TextureRect::TextureRect;
    std::any get_drag_data(Vec2) override {
        auto preview = std::make_unique<TextureRect>("Preview", get_texture());
        preview->set_expand(true);
        preview->set_stretch_mode(StretchMode::KeepAspectCentered);
        // Centred on the preview's own origin: 80 by 80, starting 40 to the left and 40 above.
        preview->set_rect({-40, -40, 80, 80});
        preview->set_modulate({1, 1, 1, 0.8f});
        set_drag_preview(std::move(preview));
        // The payload must be a std::string and not a bare literal, because DropTarget asks the
        // std::any for exactly that type and a const char* would be refused.
        return std::string("specimen");
    }
};

// A place that takes a drop, or refuses every one; it lights up while a drag is over it.
class DropTarget : public Panel {
public:
    DropTarget(std::string name, bool accepts) : Panel(std::move(name)), accepts_(accepts) {}
    // The pointer form of any_cast gives null for another type instead of throwing, so a foreign
    // payload is simply refused.
    bool can_drop_data(Vec2, const std::any& data) override { return accepts_ && std::any_cast<std::string>(&data); }
    // Relies on can_drop_data having accepted the same data, which guarantees that the cast finds
    // a string.
    void drop_data(Vec2, const std::any& data) override { dropped = *std::any_cast<std::string>(&data); }
    void draw(Canvas& canvas) override {
        // A copy, so the changed border lasts for this one draw and the panel's own style stays as
        // it was.
        StyleBox box = get_style();
        DragDrop& drag = DragDrop::of(*get_tree());
        if (drag.is_dragging() && is_hovered())
            box.border_color = accepts_ ? get_theme().font_hover_color : Color::hex("c94f4f");
        box.draw(canvas, Rect2({}, get_size()));
    }
    std::string dropped;

private:
    bool accepts_;
};

// Grows the fitting label's text by a word every few frames, starting over when long.
class GrowingText : public Node {
public:
    explicit GrowingText(AutoSizeLabel* label) : Node("GrowingText"), label_(label) {}
    XENOPSY_RESTRICT_FALSE_POSITIVE_BEGIN
    void process(double) override {
        static constexpr const char* WORDS[] = {"Specimen", "of",    "a",       "very", "long", "and",   "most",
                                                "unusual",  "alien", "species", "from", "the",  "outer", "rim"};
        // Steps six times a second through 0 to 27, and a word is added on every second step, so
        // the text runs from 1 to 14 words and restarts after about 4.7 seconds. At one second n
        // is 6 and the text is "Specimen of a very". Taking the clock rather than counting frames
        // keeps the pace the same at any frame rate.
        int n = int(get_tree()->time_seconds() * 6) % 28;
        std::string text;
        for (int i = 0; i <= n / 2; ++i) text += (i ? " " : "") + std::string(WORDS[i % 14]);
        label_->set_text(text);
    }
    XENOPSY_RESTRICT_FALSE_POSITIVE_END

private:
    AutoSizeLabel* label_;
};

// The player's hand for the picture: drags the specimen onto the accepting place
// and opens a list, as a player would, so the still frame shows both under way.
class ScriptedPointer : public Node {
public:
    ScriptedPointer(Control* from, Control* to, OptionButton* list)
        : Node("ScriptedPointer"), from_(from), to_(to), list_(list) {}
    // A small state machine in step_: 0 waits to press, 1 drags, 2 opens the list, and 3 does
    // nothing more. The tests follow one another without else, so a late first frame, say at two
    // seconds, presses, reaches the target and opens the list in a single call. No release is ever
    // sent, which is what keeps the drag under way.
    void process(double) override {
        double t = get_tree()->time_seconds();
        InputRouter& router = InputRouter::of(*get_tree());
        // Read again on each call, so the path follows the controls if the layout moves them.
        Vec2 a = from_->get_global_rect().center(), b = to_->get_global_rect().center();
        if (step_ == 0 && t > 0.5) {
            // The pointer is brought over the source before the press, so that the button goes
            // down on the picture.
            router.push(InputEvent::mouse_motion(a, {}));
            router.push(
                InputEvent::mouse_button(a, MouseButton::Left, true, InputEvent::button_bit(MouseButton::Left)));
            ++step_;
        }
        if (step_ == 1 && t > 0.6) {
            // Runs from 0 to 1 between 0.6 and 1.4 seconds: at 1.0 the pointer is halfway. The cap
            // stops it at the target's centre when a frame comes late.
            float k = float(std::min(1.0, (t - 0.6) / 0.8));
            Vec2 at = a + (b - a) * k;
            // The left button's bit goes with every motion, marking it as a move with the button
            // held.
            router.push(InputEvent::mouse_motion(at, {}, InputEvent::button_bit(MouseButton::Left)));
            if (k >= 1) ++step_;
        }
        // Opened last: a press while it is open would close it.
        if (step_ == 2 && t > 1.6) list_->show_popup(), ++step_;
    }

private:
    Control *from_, *to_;
    OptionButton* list_;
    int step_ = 0;
};

OptionButton* build_buttons(Node* ui, Resources& resources) {
    auto* col = section(ui, "Buttons", {40, 40, 760, 470});
    auto* states = col->make_child<HFlowContainer>("States");
    const char* names[] = {"Normal", "Hover", "Pressed", "Disabled", "Focus"};
    // Each pass makes one button and then forces the look its name promises. The index ties the
    // tests below to the order of names, so reordering the names means renumbering the tests.
    for (int i = 0; i < 5; ++i) {
        auto* b = states->make_child<Button>(names[i], names[i]);
        b->set_font_size(26);
        b->set_tooltip_text("A button in its " + std::string(names[i]) + " look");
        const Theme& theme = b->get_theme();
        if (i == 1) b->set_style(ButtonState::Normal, theme.button_hover);  // the pointer is busy elsewhere
        if (i == 1) b->set_font_color(ButtonState::Normal, theme.font_hover_color);
        if (i == 2) b->set_toggle_mode(true), b->set_pressed(true);
        if (i == 3) b->set_disabled(true);
        // Focus is asked for in a deferred call and not while the page is still being built. The
        // router is looked up through the button's tree when that call runs.
        if (i == 4)
            b->set_focus_mode(FocusMode::All), b->call_deferred([b] { InputRouter::of(*b->get_tree()).grab_focus(b); });
    }
    auto* more = col->make_child<HFlowContainer>("More");
    auto* flat = more->make_child<Button>("Flat", "Flat");
    flat->set_flat(true);
    flat->set_font_size(26);
    auto* icon = more->make_child<Button>("Icon", "Jar");
    icon->set_icon(resources.load_texture("images/demo/jar.png"));
    icon->set_expand_icon(true);
    icon->set_font_size(26);
    auto* symbols = more->make_child<Button>("Symbols", "❌ 🔽 🔼 ➕");
    symbols->set_font_size(26);
    auto* checks = col->make_child<HBoxContainer>("Checks");
    small<CheckBox>(checks, "Off");
    small<CheckBox>(checks, "On")->set_pressed(true);
    small<CheckBox>(checks, "Disabled")->set_disabled(true);

    auto* lists = col->make_child<HBoxContainer>("Lists");
    auto* organ = lists->make_child<OptionButton>("Organs");
    organ->set_font_size(24);
    organ->set_list_font_size(24);
    organ->add_icon_item(resources.load_texture("images/demo/jar.png"), "Jar", 10);
    organ->add_icon_item(resources.load_texture("images/demo/specimen.png"), "Specimen", 20);
    organ->add_icon_item(resources.load_texture("images/demo/tile.png"), "Tile", 30);
    // Selects by position, which gives "Specimen"; the numbers 10, 20 and 30 given to the items
    // play no part here.
    organ->select(1);
    auto* progress = lists->make_child<ProgressBar>("Progress");
    progress->set_h_size_flags(SizeFlags::FILL | SizeFlags::EXPAND);
    progress->set_size_flags(SizeFlags::FILL | SizeFlags::EXPAND, SizeFlags::SHRINK_CENTER);
    progress->set_custom_minimum_size({0, 24});
    progress->set_value(0.62);
    // Handed back so that the scripted pointer can open this list at the end of its run.
    return organ;
}

// One slider per bus, each over a sound that keeps playing on it.
void build_sound(Node* ui, SceneTree& tree) {
    auto* col = section(ui, "Sound", {40, 530, 760, 250});
    auto* grid = col->make_child<GridContainer>("Buses", 3);
    // The first string serves as the label, the slider's name and the name of the bus, so it has
    // to match a bus exactly.
    const char* buses[][2] = {
        {"Sound", "audio/demo/chime.ogg"}, {"Music", "audio/demo/loop.ogg"}, {"Ambient", "audio/demo/hum.ogg"}};
    const double start[] = {0.8, 0.55, 0.35};
    for (int i = 0; i < 3; ++i) {
        small(grid, buses[i][0])->set_custom_minimum_size({150, 0});
        auto* slider = grid->make_child<HSlider>(buses[i][0]);
        slider->set_h_size_flags(SizeFlags::FILL | SizeFlags::EXPAND);
        slider->set_step(0.05);
        auto* value = small(grid, "");
        value->set_custom_minimum_size({110, 0});
        value->set_horizontal_alignment(HAlign::Right);
        std::string bus = buses[i][0];
        // Connected before set_value below, so that the starting value can reach the handler and
        // set both the bus and the text. The bus name is captured by copy because the local string
        // ends with each pass, while the tree is captured by reference and must outlive the
        // slider.
        slider->value_changed.connect(slider, [&tree, bus, value](double v) {
            double db = linear_to_db(v);
            // Without an audio service the volume is skipped, but the text still follows the
            // slider.
            if (Audio* audio = tree.find_service<Audio>()) audio->set_bus_volume_db(bus, db);
            // Zero is handled apart because its level is minus infinity, which cannot be rounded
            // to an integer. Otherwise the level is rounded to whole decibels: 0.8 is about -1.94
            // and reads "-2 dB".
            value->set_text(v <= 0 ? "-inf dB" : std::to_string(int(std::lround(db))) + " dB");
        });
        slider->set_value(start[i]);
        auto* player = slider->make_child<AudioStreamPlayer>("Player");
        player->set_stream_path(buses[i][1]);
        player->set_bus(bus);
        // The music and the ambient sound loop. The first sound is a single shot, started again
        // every 1.5 seconds by the timer below.
        player->set_loop(i > 0);
        player->play();
        if (i == 0) {
            // The effect repeats, as one-shot sounds do in play.
            auto* again = slider->make_child<Timer>("Again");
            again->set_wait_time(1.5);
            again->set_autostart(true);
            again->timeout.connect(player, [player] { player->play(); });
        }
    }
}

void build_pictures(Node* ui, Resources& resources) {
    auto* col = section(ui, "Pictures", {40, 800, 760, 240});
    auto* row = col->make_child<HBoxContainer>("Modes");
    const std::pair<const char*, StretchMode> modes[] = {
        {"scale", StretchMode::Scale},       {"tile", StretchMode::Tile},
        {"keep", StretchMode::Keep},         {"centred", StretchMode::KeepCentered},
        {"aspect", StretchMode::KeepAspect}, {"aspect c.", StretchMode::KeepAspectCentered}};
    auto tile = resources.load_texture("images/demo/tile.png");
    auto specimen = resources.load_texture("images/demo/specimen.png");
    for (auto& [name, mode] : modes) {
        auto* cell = row->make_child<VBoxContainer>(name);
        auto* frame = cell->make_child<Panel>("Frame");
        frame->set_custom_minimum_size({108, 108});
        // Modes that leave the picture at its own size get the tile, and those that resize it get
        // the specimen.
        bool tiled = mode == StretchMode::Tile || mode == StretchMode::Keep || mode == StretchMode::KeepCentered;
        auto* picture = frame->make_child<TextureRect>("Picture", tiled ? tile : specimen);
        picture->set_expand(true);
        picture->set_stretch_mode(mode);
        // Keeps a picture that is drawn at its own size from spilling over the frame.
        picture->set_clip_contents(true);
        // The frame is 108 wide, which leaves 4 on each side of the 100. The scale mode gets a
        // height of 60, so its stretching out of proportion can be told from the modes that keep
        // the aspect.
        picture->set_rect({4, 4, 100, mode == StretchMode::Scale ? 60.f : 100.f});
        small(cell, name, 20)->set_horizontal_alignment(HAlign::Center);
    }
}

void build_texts(Node* ui) {
    auto* col = section(ui, "Rich text", {840, 40, 520, 470});
    auto* rich = col->make_child<RichTextLabel>("Rich");
    rich->set_fit_content(true);
    rich->set_font_size(26);
    // The text also covers the less usual markup: colours by name and by hex with or without the
    // hash, brackets written as [lb] and [rb], and an unknown tag.
    rich->set_text(
        "[center][b]Autopsy report[/b][/center]\nCause: [color=yellow]blunt trauma[/color], "
        "[u]confirmed[/u].\nOrgans: [color=#c9bc53]4[/color] of [color=c94f4f]5[/color] found.\n"
        "[wave amp=50 freq=4]The specimen is still warm…[/wave]\nBrackets: [lb]b[rb] stay text; "
        "[bogus] too. A long line wraps at the width of the label without cutting any words.");

    auto* fit = section(ui, "Fitting label", {840, 530, 520, 250});
    auto* growing = fit->make_child<AutoSizeLabel>("Growing");
    growing->set_custom_minimum_size({0, 60});
    growing->set_vertical_alignment(VAlign::Center);
    // Holds a plain pointer to the label and writes to it on each frame, so the label has to live
    // as long as this node does.
    fit->make_child<GrowingText>(growing);
    // Three lengths under the same size cap of 46, to compare how far each one has to shrink.
    for (const char* text : {"Short", "A somewhat longer name", "An extremely long name that has to shrink a lot"}) {
        auto* l = fit->make_child<AutoSizeLabel>("Fixed", text);
        l->set_max_font_size(46);
    }
}

// The same keys in whichever locale the list picks.
void build_locales(Node* ui, SceneTree& tree) {
    auto* col = section(ui, "Language", {1400, 40, 480, 470});
    auto* pick = col->make_child<OptionButton>("Locale");
    pick->set_font_size(26);
    Translation* translation = tree.find_service<Translation>();
    // Items are added in the order of LOCALES, so an item's index is also its row in the table,
    // and the handler below depends on that. The bound is written out, so a new locale needs it
    // raised as well.
    for (int i = 0; i < 6; ++i) {
        pick->add_item(LOCALES[i][1], i);
        if (translation && translation->get_locale() == LOCALES[i][0]) pick->select(i);
    }
    // Connected after the current locale has been preselected, so that filling the list cannot
    // itself trigger a change of locale.
    pick->item_selected.connect(pick, [&tree](int index) {
        if (auto* t = tree.find_service<Translation>()) t->set_locale(LOCALES[index][0]);
    });
    auto* grid = col->make_child<GridContainer>("Keys", 2);
    for (const char* key : KEYS) {
        // The left column shows the key as plain text. The right one is given it as a text key, so
        // it shows the translation and starts with no text of its own.
        small(grid, key, 20)->set_font_color(Color::hex("48c6c980"));
        small(grid, "")->set_text_key(key);
    }
    auto* symbols = small(col, "❌ 🔽 🔼 ➕", 40);
    symbols->set_font_color(col->get_theme().font_hover_color);
}

// A picture to drag, one place that takes it and one that refuses it.
std::pair<Control*, Control*> build_drag(Node* ui, Resources& resources) {
    auto* col = section(ui, "Drag and drop", {1400, 530, 480, 510});
    auto* row = col->make_child<HBoxContainer>("Places");
    row->set_separation(16);
    auto* source = row->make_child<DragSource>("Source", resources.load_texture("images/demo/specimen.png"));
    source->set_expand(true);
    source->set_stretch_mode(StretchMode::KeepAspectCentered);
    source->set_custom_minimum_size({120, 120});
    source->set_tooltip_text("Drag me");
    auto* take = row->make_child<DropTarget>("Takes", true);
    take->set_custom_minimum_size({140, 140});
    small(take, "takes", 20)->set_position({10, 8});
    auto* refuse = row->make_child<DropTarget>("Refuses", false);
    refuse->set_custom_minimum_size({140, 140});
    small(refuse, "refuses", 20)->set_position({10, 8});

    auto* scroll = col->make_child<ScrollContainer>("Scroll");
    scroll->set_custom_minimum_size({0, 200});
    auto* list = scroll->make_child<VBoxContainer>("Lines");
    for (int i = 1; i <= 12; ++i) small(list, "Scrolled line " + std::to_string(i), 22);
    // Deferred so that the offset is set after the build, when the twelve lines can have been laid
    // out and there is something to scroll.
    scroll->call_deferred([scroll] { scroll->set_v_scroll(60); });
    // Only the accepting place is returned, since the scripted drag ends there; the refusing one
    // is left for a real pointer.
    return {source, take};
}

}  // namespace

void build_ui_demo(SceneTree& tree) {
    // Must be registered before this call, as it is dereferenced below without a test.
    Resources* resources = tree.find_service<Resources>();
    // Layer -1 puts the floor beneath the interface on layer 1, whatever the order in which they
    // are created.
    auto* back = tree.root()->make_child<CanvasLayer>("Backdrop", -1);
    back->make_child<ColorRect>("Floor", Color::hex("060a12"))->set_rect({0, 0, 1920, 1080});
    auto* ui = tree.root()->make_child<CanvasLayer>("Interface", 1);
    OptionButton* organs = build_buttons(ui, *resources);
    build_sound(ui, tree);
    build_pictures(ui, *resources);
    build_texts(ui);
    build_locales(ui, tree);
    auto [source, target] = build_drag(ui, *resources);
    // Comes last because it needs the controls that the build functions return.
    tree.root()->make_child<ScriptedPointer>(source, target, organs);
}

}  // namespace app
