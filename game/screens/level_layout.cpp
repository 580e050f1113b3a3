#include "game/screens/level_layout.h"

#include <optional>

#include "engine/time/animation_json.h"
#include "game/records/content_file.h"
#include "game/records/json_record.h"
#include "game/screens/layout_fields.h"

namespace xenopsy {

namespace {

// The nested object under `key`, read as a record of its own.
struct Section {
    std::optional<JsonRecord> record;
    Section(JsonRecord& parent, std::string_view key, engine::FaultLog& log) {
        if (const nlohmann::json* value = parent.object(key))
            record.emplace(*value, LevelLayout::FILE, parent.field_path(key), log);
    }
    explicit operator bool() const { return record.has_value(); }
    JsonRecord& operator*() { return *record; }
};

// Reads the layout's fields, noting every picture it names for the content check.
class LayoutReader {
public:
    LayoutReader(LevelLayout& layout, engine::FaultLog& log) : layout_(layout), log_(log) {}

    void picture(JsonRecord& record, std::string_view key, std::string& out) {
        if (record.read(key, out)) layout_.pictures.push_back({record.field_path(key), out});
    }
    void placed(JsonRecord& parent, std::string_view key, PlacedPicture& out) {
        if (Section section{parent, key, log_}) {
            picture(*section, "image", out.image);
            read_vec2(*section, "position", out.position);
        }
    }
    static void rect(JsonRecord& record, std::string_view key, engine::Rect2& out) {
        const nlohmann::json* value = record.array(key);
        if (!value) return;
        if (value->size() != 4 || !std::all_of(value->begin(), value->end(), [](auto& v) { return v.is_number(); }))
            return record.fault(key, "expected [x, y, width, height]");
        out = {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(), (*value)[3].get<float>()};
    }
    static void points(JsonRecord& record, std::string_view key, std::vector<engine::Vec2>& out) {
        const nlohmann::json* value = record.array(key);
        if (!value) return;
        for (size_t i = 0; i < value->size(); ++i) {
            const auto& point = (*value)[i];
            if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
                return record.fault(key, "entry " + std::to_string(i) + ": expected [x, y]");
            out.push_back({point[0].get<float>(), point[1].get<float>()});
        }
    }

    void tool_homes(JsonRecord& top, LevelLayout& layout) {
        Section homes{top, "tool_homes", log_};
        if (!homes) return;
        for (DataEnums::TOOLS tool : enum_members<DataEnums::TOOLS>())
            read_vec2(*homes, enum_name(tool), layout.tool_homes[tool]);
    }

    void table_and_drops(JsonRecord& top, LevelLayout& layout) {
        if (Section table{top, "table", log_}) {
            picture(*table, "image", layout.table_image);
            read_vec2(*table, "middle", layout.table_middle);
            read_vec2(*table, "start", layout.table_start);
            read_vec2(*table, "body_parent", layout.body_parent);
        }
        Section drops{top, "drops", log_};
        if (!drops) return;
        read_vec2(*drops, "middle", layout.drops_middle);
        read_vec2(*drops, "start", layout.drops_start);
        picture(*drops, "cover", layout.drop_cover);
        const nlohmann::json* zones = (*drops).array("zones");
        for (size_t i = 0; zones && i < zones->size(); ++i) {
            JsonRecord zone((*zones)[i], LevelLayout::FILE,
                            (*drops).field_path("zones") + "[" + std::to_string(i) + "]", log_);
            DropZoneLayout out;
            zone.read("name", out.name);
            read_vec2(zone, "position", out.position);
            read_color(zone, "tint", out.tint);
            layout.drop_zones.push_back(out);
        }
    }

    void items(JsonRecord& top, LevelLayout& layout) {
        Section items{top, "items", log_};
        if (!items) return;
        picture(*items, "image", layout.items.image);
        read_vec2(*items, "position", layout.items.position);
        points(*items, "slots", layout.item_slots);
    }

    void lever(JsonRecord& top, LeverLayout& out) {
        Section lever{top, "lever", log_};
        if (!lever) return;
        JsonRecord& r = *lever;
        read_vec2(r, "position", out.position);
        picture(r, "image_up", out.image_up);
        picture(r, "image_down", out.image_down);
        rect(r, "handle", out.handle);
        rect(r, "reset", out.reset);
        picture(r, "lamp_image", out.lamp_image);
        read_vec2(r, "green_lamp", out.green_lamp);
        read_vec2(r, "red_lamp", out.red_lamp);
        read_color(r, "green_tint", out.green_tint);
        read_color(r, "red_tint", out.red_tint);
        picture(r, "signal_light_image", out.signal_light_image);
        read_vec2(r, "signal_light", out.signal_light);
        rect(r, "hold_bar", out.hold_bar);
        read_color(r, "hold_bar_fill", out.hold_bar_fill);
        rect(r, "shortcut_hint", out.shortcut_hint);
        rect(r, "tutorial_hint", out.tutorial_hint);
        if (const nlohmann::json* animations = r.object("animations"))
            out.animations =
                engine::parse_animations(*animations, std::string(LevelLayout::FILE) + ": lever.animations");
        if (!out.animations.contains("green_blink")) r.fault("animations", "no \"green_blink\"");
    }

    void holder(JsonRecord& report, std::string_view key, ReportHolderLayout& out) {
        Section holder{report, key, log_};
        if (!holder) return;
        rect(*holder, "title", out.title);
        rect(*holder, "indicator", out.indicator);
        rect(*holder, "blank", out.blank);
    }

    void report(JsonRecord& top, ReportLayout& out) {
        Section report{top, "report", log_};
        if (!report) return;
        JsonRecord& r = *report;
        picture(r, "tool_image", out.tool_image);
        rect(r, "tool", out.tool);
        picture(r, "panel_image", out.panel_image);
        rect(r, "panel", out.panel);
        double slide = out.slide;
        if (r.read("slide", slide)) out.slide = float(slide);
        picture(r, "indicator_image", out.indicator_image);
        rect(r, "heading", out.heading);
        holder(r, "identity", out.identity);
        holder(r, "cause", out.cause);
    }

private:
    LevelLayout& layout_;
    engine::FaultLog& log_;
};

}  // namespace

LevelLayout load_level_layout(const engine::ContentPaths& paths, engine::FaultLog& log) {
    LevelLayout layout;
    const auto document = read_content_file(paths, LevelLayout::FILE, log);
    if (!document) return layout;
    JsonRecord top(*document, LevelLayout::FILE, "", log);
    LayoutReader reader(layout, log);
    reader.placed(top, "room", layout.room);
    reader.placed(top, "top_light", layout.top_light);
    reader.placed(top, "desk", layout.desk);
    reader.tool_homes(top, layout);
    read_vec2(top, "computer", layout.computer);
    reader.table_and_drops(top, layout);
    reader.items(top, layout);
    read_vec2(top, "insides_position", layout.insides_position);
    LayoutReader::rect(top, "camera", layout.camera);
    reader.lever(top, layout.lever);
    reader.report(top, layout.report);
    LayoutReader::rect(top, "tutor_time", layout.tutor_time);
    return layout;
}

void check_level_layout_pictures(const engine::ContentPaths& paths, engine::FaultLog& log) {
    for (const auto& [field, picture] : load_level_layout(paths, log).pictures)
        if (!paths.resolve(picture, {".svg", ".png"}))
            log.add(LevelLayout::FILE, field, "\"" + picture + "\" not found");
}

}  // namespace xenopsy
