/*
 * Reports text keys that a locale cannot translate. It gathers the keys used by code and by the
 * catalogue, asks each available locale for them, and then, for locales other than the fallback,
 * adds the keys the translation service lists as missing. Faults the service met itself are copied
 * into the same log last.
 */
#include "game/records/translation_check.h"

#include <set>

#include "engine/text/translation.h"
#include "game/records/text_keys.h"

namespace xenopsy {

namespace {

struct UsedKey {
    std::string key;
    std::string used_by;
};

// Code keys come first, so a key used by both code and catalogue is reported with its declaration
// in code.
std::vector<UsedKey> used_keys(const Catalogue& catalogue) {
    std::vector<UsedKey> keys;
    for (const TextKey* key : code_text_keys()) keys.push_back({key->value(), key->declared_at()});
    for (const auto& [type, damage] : catalogue.DAMAGES)
        keys.push_back({std::string(enum_name(type)), "catalogue/damages.json"});
    for (const auto& [type, feature] : catalogue.FEATURES)
        keys.push_back({std::string(enum_name(type)), "catalogue/features.json"});
    for (const auto* table :
         {&catalogue.SPOUSE_ENDINGS, &catalogue.PLAYER_ENDINGS, &catalogue.CORP_ENDINGS, &catalogue.WORLD_ENDINGS})
        for (const auto& [finale, piece] : *table) keys.push_back({piece.text, "catalogue/endings.json"});
    return keys;
}

}  // namespace

void check_translations(const Catalogue& catalogue, const engine::ContentPaths& paths, engine::FaultLog& log) {
    engine::Translation translation(paths, "locale", engine::FaultLog::Echo::quiet);
    for (const std::string& locale : translation.available_locales()) {
        const std::string file = "locale/" + locale + ".po";
        // Shared by both passes over one locale, so a key is logged once, under its first user.
        std::set<std::string> reported;
        for (const UsedKey& used : used_keys(catalogue))
            if (!translation.translates(locale, used.key) && reported.insert(used.key).second)
                log.add(file, used.key, "no translation (used by " + used.used_by + ")");
        if (locale == engine::Translation::FALLBACK_LOCALE) continue;
        for (const std::string& key : translation.missing_keys(locale))
            if (reported.insert(key).second) log.add(file, key, "no translation of an English key");
    }
    // Every table is read by now: the faults of their files.
    for (const engine::ContentFault& fault : translation.faults().faults())
        log.add(fault.file, fault.field, fault.problem);
}

}  // namespace xenopsy
