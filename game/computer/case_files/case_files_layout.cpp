/*
 * Reads the tab's layout from its content file into plain structs. Loading begins with the
 * defaults of the structs and overwrites what the file supplies, while faults gather in the log,
 * so the caller gets a usable layout even from a bad file. The content check goes through the same
 * loader and adds a look for the drag picture.
 */
#include "game/computer/case_files/case_files_layout.h"

#include <utility>

#include "engine/content/content_reader.h"
#include "game/records/content_file.h"
#include "game/records/layout_fields.h"

namespace xenopsy {

namespace {

using engine::ContentReader;

void read_card(ContentReader& card, CaseCardLayout& out) {
    card.read("size", out.size, SCREEN_PLACE);
    card.read("background", out.background);
    card.read("border", out.border);
    card.read("selected_border", out.selected_border);
    card.read("border_width", out.border_width, engine::Limits<float>{0, 20});
    card.read("corner_radius", out.corner_radius, engine::Limits<float>{0, 100});
    card.read("text", out.text);
    card.read("caption", out.caption);
    card.read("photo_frame", out.photo_frame);
    card.read("occupation_tint", out.occupation_tint);
    auto fields = card.field("fields");
    // Read last, so a card without its parts still keeps the colours and sizes above; its map
    // stays empty and field() then answers with an empty part.
    if (!fields) return;
    read_card_fields(*fields, CaseCardLayout::FIELD_NAMES, out.fields);
}

}  // namespace

void read_card_field(ContentReader& field, CardField& out) {
    constexpr engine::Limits<int> FONT_SIZES{8, 200};
    constexpr std::pair<const char*, engine::HAlign> ALIGNS[] = {
        {"left", engine::HAlign::Left}, {"center", engine::HAlign::Center}, {"right", engine::HAlign::Right}};
    read_rect(field, "rect", out.rect);
    // Pictures have no text, so the font may be absent and the size then stays as it was, 0 for a
    // new part. The same holds for the alignment, which stays Left.
    field.read_optional("font", out.font_size, FONT_SIZES);
    if (auto align = field.field("align", false))
        align->get(out.align, std::span<const std::pair<const char*, engine::HAlign>>(ALIGNS));
}

void read_card_fields(ContentReader& fields, std::span<const char* const> names,
                      std::map<std::string, CardField>& out) {
    for (const char* name : names)
        if (auto field = fields.field(name)) read_card_field(*field, out[name]);
}

const CardField& CaseCardLayout::field(const std::string& name) const {
    // Static because the function returns a reference, which must outlive the call. The lookup
    // uses find, since operator[] would add an entry and cannot be used on a const map.
    static const CardField none;
    const auto found = fields.find(name);
    return found == fields.end() ? none : found->second;
}

CaseFilesLayout load_case_files_layout(const engine::ContentPaths& paths, engine::FaultLog& log) {
    CaseFilesLayout layout;
    ContentReader top(read_content_file(paths, CaseFilesLayout::FILE, log), CaseFilesLayout::FILE, log);
    // An unreadable file gives the defaults as a whole rather than a fault for each field below.
    if (!top.valid()) return layout;
    top.read("size", layout.size, SCREEN_PLACE);
    // The lower limit matters: the tab divides by columns to place its cards, so it must not be 0.
    top.read("columns", layout.columns, engine::Limits<int>{1, 8});
    top.read("gap", layout.gap, SCREEN_PLACE);
    if (auto no_data = top.field("no_data")) {
        read_card_field(*no_data, layout.no_data);
        no_data->read("color", layout.no_data_color);
    }
    if (auto preview = top.field("preview")) {
        preview->read("image", layout.preview_image);
        preview->read("size", layout.preview_size, SCREEN_PLACE);
    }
    if (auto card = top.field("card")) read_card(*card, layout.card);
    return layout;
}

void check_case_files_layout(const engine::ContentPaths& paths, bool pictures, engine::FaultLog& log) {
    // Loaded even when pictures is false, because the loading itself reports the layout's faults.
    const CaseFilesLayout layout = load_case_files_layout(paths, log);
    if (pictures && !paths.resolve(layout.preview_image, {".svg", ".png"}))
        log.add(CaseFilesLayout::FILE, "preview.image", "\"" + layout.preview_image + "\" not found");
}

}  // namespace xenopsy
