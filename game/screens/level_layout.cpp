/*
 * Reads the level screen's layout from its content file into one plain structure. A reader class
 * walks the file section by section, and each section that is absent leaves its part of the layout
 * at the defaults while the others are still read. Pictures go through one helper that also lists
 * them, so the content check can later go over every name gathered on the way. Faults are
 * collected in the log instead of stopping the load.
 */
#include "game/screens/level_layout.h"

#include "engine/content/content_reader.h"
#include "engine/time/animation_json.h"
#include "game/records/content_file.h"
#include "game/records/layout_fields.h"

namespace xenopsy {

namespace {

using engine::ContentReader;

// Reads the layout's fields, noting every picture it names for the content check.
class LayoutReader {
public:
    // Holds only a reference, so the layout must outlive the reader.
    explicit LayoutReader(LevelLayout& layout) : layout_(layout) {}

    void picture(ContentReader& record, std::string_view key, std::string& out) {
        // Only a name that was read is listed, together with the path of its field, so a fault
        // found later can be traced to its place in the content.
        if (record.read(key, out)) layout_.pictures.push_back({record.field_path(key), out});
    }
    // For sections made of just an image and a position, such as the room and the desk.
    void placed(ContentReader& parent, std::string_view key, PlacedPicture& out) {
        if (auto section = parent.field(key)) {
            picture(*section, "image", out.image);
            section->read("position", out.position, SCREEN_PLACE);
        }
    }

    void tool_homes(ContentReader& top) {
        auto homes = top.field("tool_homes");
        if (!homes) return;
        // The enumerators' own names are the keys, so a new tool needs an entry in the content but
        // no change here.
        for (DataEnums::TOOLS tool : engine::enum_members<DataEnums::TOOLS>())
            homes->read(engine::enum_name(tool), layout_.tool_homes[tool], SCREEN_PLACE);
    }

    void table_and_drops(ContentReader& top) {
        // Not an early return as in the other sections, because the drops below must be read even
        // when the table is absent.
        if (auto table = top.field("table")) {
            picture(*table, "image", layout_.table_image);
            table->read("middle", layout_.table_middle, SCREEN_PLACE);
            table->read("start", layout_.table_start, SCREEN_PLACE);
            table->read("body_parent", layout_.body_parent, SCREEN_PLACE);
        }
        auto drops = top.field("drops");
        if (!drops) return;
        drops->read("middle", layout_.drops_middle, SCREEN_PLACE);
        drops->read("start", layout_.drops_start, SCREEN_PLACE);
        if (auto look = drops->field("look")) {
            DropLookLayout& out = layout_.drop_look;
            picture(*look, "cover", out.cover);
            picture(*look, "holo", out.holo);
            look->read("holo_position", out.holo_position, SCREEN_PLACE);
            look->read("icon_position", out.icon_position, SCREEN_PLACE);
            picture(*look, "return_button", out.return_button);
            picture(*look, "undo_icon", out.undo_icon);
            look->read("return_position", out.return_position, SCREEN_PLACE);
            // A radius has its own range, since the limits for places would let it be zero or
            // negative.
            look->read("return_radius", out.return_radius, engine::Limits<float>{1, 500});
        }
        // Zones are added in file order, each built afresh so that nothing carries over from the
        // one before.
        drops->each(
            "zones",
            [this](ContentReader& zone) {
                DropZoneLayout out;
                zone.read("name", out.name);
                zone.read("target", out.target);
                zone.read("position", out.position, SCREEN_PLACE);
                zone.read("slots", out.slots, SCREEN_PLACE);
                // The fault is noted but the zone is kept, so the layout still holds as many zones
                // as the file lists.
                if (out.slots.empty()) zone.fault("slots", "a zone needs at least one slot");
                layout_.drop_zones.push_back(out);
            },
            "name");
    }

    // Reads the tags in two parts: the toe tags, keyed by disposal, and then the look of the tag
    // and its hologram, which does not depend on the disposal.
    void tags(ContentReader& top) {
        auto tags = top.field("tags");
        if (!tags) return;
        ContentReader& r = *tags;
        TagsLayout& out = layout_.tags;
        picture(r, "toe_tag", out.toe_tag);
        if (auto places = r.field("toe_tags")) {
            // Here the keys come from the file, so each must be checked against the disposals; an
            // unknown one is faulted and skipped, and the rest are still read.
            places->each_field([&](const std::string& key, ContentReader& value) {
                const auto disposal = engine::enum_from_name<DataEnums::DISPOSAL>(key);
                if (!disposal) return value.fault("not a disposal (CREMATION, BURIAL, CRYONICS)");
                value.get(out.toe_tags[*disposal], SCREEN_PLACE);
            });
            // The opposite check: the loop above sees only the keys present, so this one finds
            // disposals with no entry. A key whose value could not be read still has an entry and
            // is not reported a second time as missing.
            for (DataEnums::DISPOSAL disposal : engine::enum_members<DataEnums::DISPOSAL>())
                if (!out.toe_tags.contains(disposal))
                    places->fault(std::string("no ") + std::string(engine::enum_name(disposal)));
        }
        r.read("toe_tag_icon", out.toe_tag_icon, SCREEN_PLACE);
        picture(r, "disposal_tag", out.disposal_tag);
        picture(r, "holo", out.holo);
        picture(r, "shadow", out.shadow);
        r.read("on_body", out.on_body, SCREEN_PLACE);
        r.read("tag_icon", out.tag_icon, SCREEN_PLACE);
        r.read("holo_position", out.holo_position, SCREEN_PLACE);
        r.read("holo_icon", out.holo_icon, SCREEN_PLACE);
        r.read("shadow_offset", out.shadow_offset, SCREEN_PLACE);
    }

    void items(ContentReader& top) {
        auto items = top.field("items");
        if (!items) return;
        picture(*items, "image", layout_.items.image);
        items->read("position", layout_.items.position, SCREEN_PLACE);
        // The slots and their size are kept in the layout itself, beside the picture's record and
        // not inside it.
        items->read("slots", layout_.item_slots, SCREEN_PLACE);
        items->read("slot_size", layout_.item_slot_size, SCREEN_PLACE);
    }

    // Gathers the lever's pictures, its lamps, the hold bar, the hints and the animations under
    // one section.
    void lever(ContentReader& top) {
        auto lever = top.field("lever");
        if (!lever) return;
        ContentReader& r = *lever;
        LeverLayout& out = layout_.lever;
        r.read("position", out.position, SCREEN_PLACE);
        picture(r, "image_up", out.image_up);
        picture(r, "image_down", out.image_down);
        read_rect(r, "handle", out.handle);
        read_rect(r, "reset", out.reset);
        picture(r, "lamp_image", out.lamp_image);
        r.read("green_lamp", out.green_lamp, SCREEN_PLACE);
        r.read("red_lamp", out.red_lamp, SCREEN_PLACE);
        // Tints are colours, so the limits for places do not apply to them.
        r.read("green_tint", out.green_tint);
        r.read("red_tint", out.red_tint);
        picture(r, "signal_light_image", out.signal_light_image);
        r.read("signal_light", out.signal_light, SCREEN_PLACE);
        read_rect(r, "hold_bar", out.hold_bar);
        r.read("hold_bar_fill", out.hold_bar_fill);
        read_rect(r, "shortcut_hint", out.shortcut_hint);
        read_rect(r, "tutorial_hint", out.tutorial_hint);
        if (auto animations = r.field("animations")) out.animations = engine::parse_animations(*animations);
        // Tested on the result and not on the field, so it reports both a missing animations
        // section and one that lacks this animation.
        if (!out.animations.contains("green_blink")) r.fault("animations", "no \"green_blink\"");
    }

    // Static, because a holder names no pictures and so has nothing to add to the layout's list.
    static void holder(ContentReader& report, std::string_view key, ReportHolderLayout& out) {
        auto holder = report.field(key);
        if (!holder) return;
        read_rect(*holder, "title", out.title);
        read_rect(*holder, "indicator", out.indicator);
        read_rect(*holder, "blank", out.blank);
    }

    void report(ContentReader& top) {
        auto report = top.field("report");
        if (!report) return;
        ContentReader& r = *report;
        ReportLayout& out = layout_.report;
        picture(r, "tool_image", out.tool_image);
        read_rect(r, "tool", out.tool);
        picture(r, "panel_image", out.panel_image);
        read_rect(r, "panel", out.panel);
        // The slide is held to the same limits as a place, though it is read apart from the
        // panel's rectangle.
        r.read("slide", out.slide, SCREEN_PLACE);
        picture(r, "indicator_image", out.indicator_image);
        read_rect(r, "heading", out.heading);
        picture(r, "close_image", out.close_image);
        read_rect(r, "close", out.close);
        // Both holders have the same three rectangles, so one function reads them under different
        // keys.
        holder(r, "identity", out.identity);
        holder(r, "cause", out.cause);
    }

    // Static for the same reason as the holder: it fills only the layout it is given and notes no
    // pictures.
    static void display(ContentReader& top, DisplayLayout& out) {
        auto display = top.field("display");
        if (!display) return;
        ContentReader& r = *display;
        r.read("size", out.size, SCREEN_PLACE);
        // The lower limit keeps the scale above zero, so the display can be neither flattened nor
        // mirrored.
        r.read("scale", out.scale, engine::Limits<float>{0.1f, 4});
        read_rect(r, "header", out.header);
        r.read("icon", out.icon, SCREEN_PLACE);
        read_rect(r, "list", out.list);
        r.read("unit", out.unit, SCREEN_PLACE);
        r.read("unit_gap", out.unit_gap, SCREEN_PLACE);
        read_rect(r, "tutor", out.tutor);
    }

private:
    // Every section writes into this one layout, whose picture list grows in the order the
    // sections are read.
    LevelLayout& layout_;
};

}  // namespace

LevelLayout load_level_layout(const engine::ContentPaths& paths, engine::FaultLog& log) {
    LevelLayout layout;
    ContentReader top(read_content_file(paths, LevelLayout::FILE, log), LevelLayout::FILE, log);
    // An unreadable file gives a layout of defaults with an empty picture list, and the computer's
    // layout is not loaded either.
    if (!top.valid()) return layout;
    LayoutReader reader(layout);
    reader.placed(top, "room", layout.room);
    reader.placed(top, "top_light", layout.top_light);
    reader.placed(top, "desk", layout.desk);
    reader.tool_homes(top);
    top.read("computer", layout.computer, SCREEN_PLACE);
    reader.table_and_drops(top);
    reader.tags(top);
    reader.items(top);
    top.read("insides_position", layout.insides_position, SCREEN_PLACE);
    read_rect(top, "camera", layout.camera);
    reader.lever(top);
    reader.report(top);
    read_rect(top, "tutor_time", layout.tutor_time);
    LayoutReader::display(top, layout.display);
    // The computer's screen has its own loader, which shares this log, so one call gathers the
    // faults of both.
    layout.computer_screen = load_computer_layout(paths, log);
    return layout;
}

void check_level_layout_pictures(const engine::ContentPaths& paths, engine::FaultLog& log) {
    // Loads the whole layout again just for its picture list, so faults in the layout itself land
    // in the same log as those of the pictures.
    check_layout_pictures(paths, LevelLayout::FILE, load_level_layout(paths, log).pictures, log);
}

}  // namespace xenopsy
