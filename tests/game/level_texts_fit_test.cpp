// Every text of the level screen fits its box, and the box the canvas, in each of the
// game's languages: the lever's hints, the display's hints, headers and results, and
// the insides view's limb name and limb buttons, each given the longest text it shows.
// Hints stay a margin inside the canvas.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/named_enum.h"
#include "engine/render/renderer.h"
#include "engine/text/translation.h"
#include "engine/ui/auto_size_label.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/texture_rect.h"
#include "game/body/insides.h"
#include "game/records/damage_params.h"
#include "game/records/disease_params.h"
#include "game/records/liquid_params.h"
#include "game/records/organ_params.h"
#include "game/tools/display.h"
#include "game/tools/display_unit.h"
#include "tests/game/workday_world.h"

using namespace xenopsy;

namespace {

// A one-line label that fits itself may come down to this share of its largest size.
constexpr double READABLE_SHARE = 0.6;
// Laid-out sizes are whole pixels; boxes may not be.
constexpr float SLACK = 0.5f;
// A hint keeps this far from every edge of the canvas.
constexpr float HINT_MARGIN = 24;

// The whole picture, from its top left corner, as the outermost limit for every frame.
const engine::Rect2 CANVAS{{0, 0}, {float(engine::Renderer::WIDTH), float(engine::Renderer::HEIGHT)}};

// Each of the four edges may stand out by SLACK: a right edge at 100.4 passes against 100, one at
// 100.6 does not.
bool inside(const engine::Rect2& inner, const engine::Rect2& outer) {
    return inner.position.x >= outer.position.x - SLACK && inner.position.y >= outer.position.y - SLACK &&
           inner.end().x <= outer.end().x + SLACK && inner.end().y <= outer.end().y + SLACK;
}

// Gives x, y, width and height for failure messages. Fractions are cut off, so two boxes that
// differ by less than a pixel can read the same.
std::string str(const engine::Rect2& r) {
    return "[" + std::to_string(int(r.position.x)) + ", " + std::to_string(int(r.position.y)) + ", " +
           std::to_string(int(r.size.x)) + ", " + std::to_string(int(r.size.y)) + "]";
}

// Compares the lengths of the strings in bytes, not their drawn widths, and takes the first of
// equals. The list must not be empty, as the result is read without a check.
std::string longest(const std::vector<std::string>& texts) {
    return *std::max_element(texts.begin(), texts.end(),
                             [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
}

// The names come from enum_name as they are; no translation is looked up here.
template <typename E>
std::vector<std::string> names_of() {
    std::vector<std::string> names;
    for (E member : engine::enum_members<E>()) names.emplace_back(engine::enum_name(member));
    return names;
}

// A text (a label or a button) and the frame it must stay inside; a hint's frame keeps a
// margin from the canvas's edges.
struct Placed {
    // Has to be a Label or a Button, since expect_fits can measure nothing else. Both pointers are
    // borrowed from the screen, so a Placed must be used before the next case or language replaces
    // its nodes.
    const engine::Control* text;
    const engine::Control* frame;
    float margin = 0;
};

// Lets each case put its longest text on the real screen and get back the boxes to measure. open()
// must come first: until then `translation` is null and tr() has nothing to ask.
struct LevelTextsTest : WorkdayWorld {
    engine::Translation* translation = nullptr;

    // Day 3 in `locale`; its first body is of the species with the most limbs, so its views have
    // the most limb buttons.
    void open(const std::string& locale) {
        // Picks by the length of each species' limb list; of several equally long ones the first
        // in the catalogue wins.
        const auto widest = std::max_element(
            content.catalogue.ALIENS.begin(), content.catalogue.ALIENS.end(),
            [](const auto& a, const auto& b) { return a.second.limbs.size() < b.second.limbs.size(); });
        DayParams& day = content.catalogue.DAYS.at(3);
        // The body is copied because copies of the content share it by pointer: a change in place
        // would also reach the copy the test restores from between languages.
        auto body = std::make_shared<BodyParams>(*day.levels.begin()->second.body);
        body->alien = widest->first;
        day.levels.begin()->second.body = body;
        start(3);
        translation = harness->tree().find_service<engine::Translation>();
        // The language is set after the day has started, when the service can be found in the
        // tree, and before the pull, so the first body's texts are already made in it.
        translation->set_locale(locale);
        global().lever_pressed.emit();
        frames(120);
    }
    std::string tr(const TextKey& key) const { return translation->tr(key.value()); }
    Display& display() { return *level().get_node_as<Display>("Display"); }
    const Data& data() { return Data::of(harness->tree()); }

    // A fresh result on the display, as a scan leaves it.
    const DisplayUnit& unit(const std::string& content, const std::string& second_line = {}) {
        // Older results are cleared first, so that child 0 of the list is the unit just added. The
        // frame afterwards gives it a size to measure.
        display().clear_results();
        display().show_on_display(
            std::make_unique<DisplayUnit>(std::monostate{}, content, second_line, level().get_layout().display.unit));
        frames(1);
        return *static_cast<const DisplayUnit*>(display().get_list().get_child(0));
    }
    // Takes the labels among the unit's direct children and passes over everything else; the unit
    // itself is the frame they must stay in.
    std::vector<Placed> unit_texts(const DisplayUnit& shown) {
        std::vector<Placed> texts;
        for (const auto& child : shown.get_children())
            if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) texts.push_back({label, &shown});
        return texts;
    }
    // The header as a scan sets it.
    std::vector<Placed> header(const std::string& text, const std::string& preposition, bool icon) {
        // Both texts, the icon and the panel are set before the single frame runs, so that what is
        // measured is the layout of this header and not of the one before.
        display().get_header().set_text(text);
        display().get_preposition().set_text(preposition);
        display().get_icon().set_visible(icon);
        display().get_data().show();
        frames(1);
        return {{&display().get_header(), &display().get_data()},
                {&display().get_preposition(), &display().get_data()}};
    }
    Insides& view() {
        // Any view will do, but there must be one, so a body has to be on the table already, as
        // open() leaves it.
        auto views = harness->tree().get_nodes_in_group(Insides::GROUP);
        return *static_cast<Insides*>(views.front());
    }
    std::vector<Placed> insides_texts() {
        Insides& shown = view();
        // The limb's name and the buttons for the other limbs share this panel as their frame.
        const auto* panel = shown.get_node_as<engine::Control>("View/Black");
        std::vector<Placed> texts{{shown.get_limb_label(), panel}};
        for (const auto& child : shown.get_other_limbs()->get_children())
            texts.push_back({static_cast<const engine::Control*>(child.get()), panel});
        return texts;
    }

    // The text as laid out inside its box, the box inside its frame and the frame on the canvas.
    void expect_fits(const Placed& placed, const std::string& where) {
        const engine::Control& box = *placed.text;
        const auto* label = dynamic_cast<const engine::Label*>(&box);
        const auto* button = dynamic_cast<const engine::Button*>(&box);
        // Stops here for any other kind of control, because the next lines use the button whenever
        // there is no label.
        ASSERT_TRUE(label || button) << where;
        const std::string shown = where + " \"" + (label ? label->get_shown_text() : button->get_shown_text()) + "\"";
        // A label is measured by the picture of its drawn text, a button by the least size it
        // needs for its content.
        const engine::Vec2 text = label ? label->get_picture().size() : button->get_minimum_size();
        EXPECT_LE(text.x, box.get_size().x + SLACK) << shown << ": wider than its box " << str(box.get_global_rect());
        EXPECT_LE(text.y, box.get_size().y + SLACK) << shown << ": taller than its box";
        // A label that shrinks its own text could pass the size checks above with tiny letters, so
        // its font has a floor: with a largest size of 32, 32 x 0.6 = 19.2 is cut to 19, and 18
        // fails.
        if (const auto* fitting = dynamic_cast<const engine::AutoSizeLabel*>(&box)) {
            EXPECT_GE(fitting->get_font_size(), int(fitting->get_max_font_size() * READABLE_SHARE))
                << shown << ": too small to read at " << fitting->get_font_size();
        }
        EXPECT_TRUE(inside(box.get_global_rect(), placed.frame->get_global_rect()))
            << shown << ": out of its frame " << str(box.get_global_rect()) << " in "
            << str(placed.frame->get_global_rect());
        const engine::Rect2 frame = placed.frame->get_global_rect();
        // A negative growth moves every edge inwards: a hint's margin of 24 takes 48 off both the
        // width and the height, while a margin of 0 leaves the whole canvas.
        const engine::Rect2 room = CANVAS.grow(-placed.margin);
        EXPECT_TRUE(inside(frame, room)) << shown << ": its frame is off the canvas " << str(frame) << " less "
                                         << placed.margin << " px";
    }
};

// Every case is a function and not a ready list of boxes, because each language starts the day
// anew and the boxes must be fetched from the screen of that moment.
TEST_F(LevelTextsTest, EveryTextFitsItsBoxAndTheCanvasInEveryLanguage) {
    using Shows = std::function<std::vector<Placed>(LevelTextsTest&)>;
    // Wraps a getter for a single hint. The label serves as its own frame, so the check of box
    // against frame holds by itself and the one that counts is the distance to the canvas's edges.
    const auto own = [](auto part) -> Shows {
        return [part](LevelTextsTest& t) {
            const engine::Label& label = part(t);
            return std::vector<Placed>{{&label, &label, HINT_MARGIN}};
        };
    };
    const struct Case {
        const char* what;
        Shows shows;
    } cases[] = {
        {"lever shortcut", own([](LevelTextsTest & t) -> auto& { return t.level().get_lever().get_shortcut_hint(); })},
        {"lever tutorial", own([](LevelTextsTest & t) -> auto& { return t.level().get_lever().get_tutorial_hint(); })},
        {"display tutorial", own([](LevelTextsTest & t) -> auto& { return t.display().get_tutor(); })},
        {"time hint", own([](LevelTextsTest & t) -> auto& { return t.display().tutor_time(); })},
        {"time start hint", own([](LevelTextsTest & t) -> auto& { return t.display().tutor_time_start(); })},
        {"no data", own([](LevelTextsTest & t) -> auto& { return t.display().get_no_data(); })},
        {"limb header",
         [](LevelTextsTest& t) {
             std::vector<std::string> limbs;
             for (auto limb : engine::enum_members<LimbParams::LIMBS>()) limbs.push_back(t.data().get_limb(limb));
             return t.header(longest(limbs), t.tr(keys::WAS), true);
         }},
        {"organ header",
         [](LevelTextsTest& t) {
             // Every organ gets "(2)" behind its name, so the header is measured with the suffix
             // and not with the bare name.
             std::vector<std::string> organs;
             for (const auto& [type, organ] : t.data().ORGANS) organs.push_back(organ_name_upper(type) + "(2)");
             // Takes the longer of the two words in the current language. std::max returns a
             // reference to one of the temporary strings, so the result is copied into a string
             // before they are gone.
             const std::string preposition =
                 std::max(t.tr(keys::WAS), t.tr(keys::HAS), [](auto& a, auto& b) { return a.size() < b.size(); });
             return t.header(longest(organs), preposition, false);
         }},
        {"item header",
         [](LevelTextsTest& t) {
             std::vector<std::string> items;
             for (const auto& [id, item] : t.data().ITEMS) items.push_back(item->str_name());
             return t.header(longest(items), {}, false);
         }},
        {"substances header", [](LevelTextsTest& t) { return t.header(t.tr(keys::CHANGE_WAS_IN), {}, false); }},
        {"no substances header", [](LevelTextsTest& t) { return t.header(t.tr(keys::NO_CHANGES), {}, false); }},
        {"damage unit",
         [](LevelTextsTest& t) {
             std::vector<std::string> damages;
             for (auto damage : engine::enum_members<DamageTypes::TYPES>())
                 damages.push_back(damage_display_name(damage, t.data().tr));
             return t.unit_texts(t.unit(longest(damages)));
         }},
        {"disease unit",
         [](LevelTextsTest& t) { return t.unit_texts(t.unit(longest(names_of<DiseaseTypes::TYPES>()))); }},
        {"upload unit", [](LevelTextsTest& t) { return t.unit_texts(t.unit(t.tr(keys::UPLOADED))); }},
        {"substance unit",
         [](LevelTextsTest& t) {
             // The longest second line is paired with the longest substance name, so both lines of
             // the unit are tried at full length together.
             std::vector<std::string> kinds;
             for (const TextKey* kind :
                  {&keys::SUB_0, &keys::SUB_LESS_NORM, &keys::SUB_MORE_NORM, &keys::HARM_ADDED, &keys::SAFE_ADDED})
                 kinds.push_back(t.tr(*kind));
             return t.unit_texts(t.unit(longest(names_of<LiquidParams::TYPES>()), longest(kinds)));
         }},
        {"insides view", [](LevelTextsTest& t) { return t.insides_texts(); }},
    };
    // A separate Translation reads the list of languages straight from the content folder, as no
    // day has been started yet and the tree's own service is only fetched in open().
    const auto locales = engine::Translation(engine::ContentPaths(XENOPSY_CONTENT_DIR)).available_locales();
    // A language added or dropped fails here, so the count has to be changed knowingly along with
    // the content.
    ASSERT_EQ(locales.size(), 6u);
    const GameContent shipped = content;
    for (const std::string& locale : locales) {
        // open() rewrites day 3, so every language begins again from the content as it was before
        // the first.
        content = shipped;
        open(locale);
        // Proves that the species chosen in open() really reached the table; with fewer buttons
        // the panel would not be tested at its fullest.
        ASSERT_GE(view().get_other_limbs()->get_child_count(), 7u) << "the widest body's view";
        for (const Case& c : cases)
            for (const Placed& placed : c.shows(*this))
                expect_fits(placed, locale + " " + c.what + " " + placed.text->get_name());
    }
}

}  // namespace
