/*
 * Loads the picture and text of each finale into one of four tables, one for each story line, and
 * checks that the finales listed as reachable are there. Loading and checking both go through
 * table_of to turn a line's name into its table. check_endings reads what load_endings stored, so
 * it has to run after it.
 */
#include "game/records/ending_loader.h"

#include "engine/content/content_reader.h"
#include "game/records/catalogue.h"
#include "game/records/content_file.h"

namespace xenopsy {

namespace {

// The table of a line, const or not as the catalogue is.
template <typename C>
auto table_of(C& catalogue, const std::string& line) -> decltype(&catalogue.SPOUSE_ENDINGS) {
    // The return type follows the first table, so the four must have the same type. Null tells the
    // caller that the name is not a story line.
    if (line == "spouse") return &catalogue.SPOUSE_ENDINGS;
    if (line == "player") return &catalogue.PLAYER_ENDINGS;
    if (line == "corp") return &catalogue.CORP_ENDINGS;
    if (line == "world") return &catalogue.WORLD_ENDINGS;
    return nullptr;
}

}  // namespace

// Lists the finales that must have a piece, by story line. SPOUSE_4 is not among them, so content
// may leave it out without a fault. The map is built on the first call, and the reference stays
// valid afterwards.
const std::map<std::string, std::vector<DataEnums::FINALES>>& reachable_finales() {
    using F = DataEnums::FINALES;
    static const std::map<std::string, std::vector<F>> lines{
        {"spouse", {F::SPOUSE_KEEP, F::SPOUSE_REVIVE, F::SPOUSE_DISABLE}},
        {"player",
         {F::PLAYER_ARREST, F::PLAYER_PAIN, F::PLAYER_DEAD, F::PLAYER_HAPPY, F::PLAYER_SPOUSE, F::PLAYER_SPOUSE_HAPPY}},
        {"corp", {F::CORP_ARREST, F::CORP_KEEP, F::CORP_DEAD, F::CORP_STRIVE, F::CORP_BUNCRUPT}},
        {"world", {F::WORLD_KEEP, F::WORLD_STOPPED, F::WORLD_ENEQUITY, F::WORLD_REVIVED}},
    };
    return lines;
}

void load_endings(const engine::ContentPaths& paths, Catalogue& catalogue, engine::FaultLog& log) {
    engine::ContentReader top(read_content_file(paths, ENDINGS_FILE, log), ENDINGS_FILE, log);
    if (!top.valid()) return;
    top.each_field([&](const std::string& line, engine::ContentReader& pieces) {
        auto* table = table_of(catalogue, line);
        // Only this line's pieces are skipped; the callback still runs for the other lines.
        if (!table) return pieces.fault("no story line of that name: spouse, player, corp or world");
        pieces.each_field([&](const std::string& finale, engine::ContentReader& piece) {
            const auto member = enum_from_name<DataEnums::FINALES>(finale);
            if (!member) return piece.fault("no finale of that name");
            EndingPiece read;
            piece.read("image", read.image);
            piece.read("text", read.text);
            (*table)[*member] = read;
        });
    });
}

void check_endings(const Catalogue& catalogue, const engine::ContentPaths& paths, bool pictures,
                   engine::FaultLog& log) {
    for (const auto& [line, finales] : reachable_finales()) {
        // Not tested for null, because the keys of reachable_finales are the four names table_of
        // knows. A fifth line has to be added to both.
        const auto* table = table_of(catalogue, line);
        for (DataEnums::FINALES finale : finales) {
            const auto piece = table->find(finale);
            // Gives a path such as spouse.SPOUSE_KEEP, matching the nesting in the content. With
            // pictures false, only missing pieces are reported and no image is looked up.
            const std::string field = line + "." + std::string(enum_name(finale));
            if (piece == table->end())
                log.add(ENDINGS_FILE, field, "missing: the endings can reach it");
            else if (pictures && !paths.resolve(piece->second.image, {".svg", ".png"}))
                log.add(ENDINGS_FILE, field + ".image", "\"" + piece->second.image + "\" not found");
        }
    }
}

}  // namespace xenopsy
