/*
 * Asks fontconfig for its best match and then checks the answer, because FcFontMatch offers the
 * nearest font when the family is not installed. Only a match that carries the asked family, and a
 * heavy enough weight for bold, becomes a FontFile. The file name belongs to the pattern, so it is
 * copied before match is destroyed.
 */
#include "engine/text/font_lookup.h"

#include <fontconfig/fontconfig.h>

namespace engine {

namespace {
// A font can carry several family names, so each is compared, ignoring case, until the index runs
// out.
bool has_family(FcPattern* pattern, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) return true;
    return false;
}
}  // namespace

std::optional<FontFile> find_font_file(const std::string& family, bool bold) {
    if (!FcInit()) return std::nullopt;
    FcPattern* query = FcPatternCreate();
    FcPatternAddString(query, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(query, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(query, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, query, FcMatchPattern);
    FcDefaultSubstitute(query);

    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, query, &result);
    FcPatternDestroy(query);
    if (!match) return std::nullopt;

    std::optional<FontFile> found;
    FcChar8* file = nullptr;
    int index = 0, weight = 0;
    bool weight_ok = true;
    // Demibold is the lightest weight accepted as bold.
    if (bold)
        weight_ok = FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch && weight >= FC_WEIGHT_DEMIBOLD;
    if (has_family(match, family) && weight_ok && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // A pattern without an index leaves it at 0, the first face.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return found;
}

}  // namespace engine
