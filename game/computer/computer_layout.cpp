/*
 * Reads the computer's layout file section by section into one ComputerLayout, then adds the
 * layouts that the tabs load from their own files. A missing section leaves the defaults of its
 * struct in place. Picture paths are also gathered on the way, together with the field that named
 * them, so that the content check can later report a missing picture by its field.
 */
#include "game/computer/computer_layout.h"

#include "engine/content/content_reader.h"
#include "game/records/content_file.h"
#include "game/records/layout_fields.h"

namespace xenopsy {

namespace {

using engine::ContentReader;

// Shared by the font sizes read here, so that none can be zero or negative.
constexpr engine::Limits<int> FONT_SIZES{1, 200};

class LayoutReader {
public:
    explicit LayoutReader(ComputerLayout& layout) : layout_(layout) {}

    // A path is listed only if the field was read. The full field path is stored with it, for
    // example the one of "frame" inside "screen", since the bare key "image" occurs in both the
    // prop and its cloud.
    void picture(ContentReader& record, std::string_view key, std::string& out) {
        if (record.read(key, out)) layout_.pictures.push_back({record.field_path(key), out});
    }

    void screen(ContentReader& top) {
        auto section = top.field("screen");
        if (!section) return;
        ContentReader& r = *section;
        ComputerScreenLayout& out = layout_.screen;
        picture(r, "frame", out.frame);
        read_rect(r, "tab_bar", out.tab_bar);
        r.read("tab_size", out.tab_size, SCREEN_PLACE);
        r.read("tab_font_size", out.tab_font_size, FONT_SIZES);
        r.read("tab_separation", out.tab_separation, engine::Limits<int>{0, 200});
        read_rect(r, "day_label", out.day_label);
        read_rect(r, "credit_label", out.credit_label);
        r.read("label_font_size", out.label_font_size, FONT_SIZES);
        picture(r, "close_image", out.close_image);
        read_rect(r, "close", out.close);
        read_rect(r, "content", out.content);
        r.read("pending_font_size", out.pending_font_size, FONT_SIZES);
    }

    void diagnostic(ContentReader& top) {
        auto section = top.field("diagnostic");
        if (!section) return;
        ContentReader& r = *section;
        DiagnosticLayout& out = layout_.diagnostic;
        read_rect(r, "panel", out.panel);
        read_rect(r, "camera", out.camera);
        read_rect(r, "list", out.list);
        read_rect(r, "no_data", out.no_data);
        read_rect(r, "hint", out.hint);
        r.read("title_font_size", out.title_font_size, FONT_SIZES);
        r.read("title_width", out.title_width, SCREEN_PLACE);
        r.read("row_size", out.row_size, SCREEN_PLACE);
        r.read("row_font_size", out.row_font_size, FONT_SIZES);
        r.read("chip_size", out.chip_size, SCREEN_PLACE);
    }

    // The cloud is a nested section and is read last, because its absence ends the method. A field
    // of the prop itself must be read above that return.
    void prop(ContentReader& top) {
        auto section = top.field("prop");
        if (!section) return;
        ContentReader& r = *section;
        ComputerPropLayout& out = layout_.prop;
        picture(r, "image", out.image);
        r.read("size", out.size, SCREEN_PLACE);
        read_rect(r, "caption", out.caption);
        r.read("caption_font_size", out.caption_font_size, FONT_SIZES);
        r.read("holo_pos", out.holo_pos, SCREEN_PLACE);
        auto cloud = r.field("cloud");
        if (!cloud) return;
        picture(*cloud, "image", out.cloud.image);
        cloud->read("size", out.cloud.size, SCREEN_PLACE);
        cloud->read("tail", out.cloud.tail, SCREEN_PLACE);
        read_rect(*cloud, "text", out.cloud.text);
        cloud->read("font_size", out.cloud.font_size, FONT_SIZES);
        // A scale from 0 to 1: the cloud may start at nothing or at full size, but not larger or
        // mirrored.
        cloud->read("start_scale", out.cloud.start_scale, engine::Limits<float>{0, 1});
    }

private:
    ComputerLayout& layout_;
};

}  // namespace

// The reader writes into `layout` by reference, so the sections may be read in any order.
ComputerLayout load_computer_layout(const engine::ContentPaths& paths, engine::FaultLog& log) {
    ComputerLayout layout;
    ContentReader top(read_content_file(paths, ComputerLayout::FILE, log), ComputerLayout::FILE, log);
    // If the file itself is not valid, the tabs' layouts are not loaded either and the whole
    // result consists of defaults.
    if (!top.valid()) return layout;
    LayoutReader reader(layout);
    reader.screen(top);
    reader.diagnostic(top);
    reader.prop(top);
    layout.case_files = load_case_files_layout(paths, log);
    layout.database = load_database_layout(paths, log);
    layout.messages = load_messages_layout(paths, log);
    layout.protocols = load_protocols_layout(paths, log);
    return layout;
}

// Loads the layout afresh, so faults found while reading go to the same log as missing pictures.
// It checks the paths gathered from this file's own sections.
void check_computer_layout_pictures(const engine::ContentPaths& paths, engine::FaultLog& log) {
    check_layout_pictures(paths, ComputerLayout::FILE, load_computer_layout(paths, log).pictures, log);
}

}  // namespace xenopsy
