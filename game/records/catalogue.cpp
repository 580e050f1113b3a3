/*
 * Turns the catalogue's enum values into what the screen shows: labels, icons and colours. A label
 * comes from text looked up by key through tr, from a loaded record, or from the enumerator's own
 * name. A value without an entry does not throw; depending on the method it gives a name, an empty
 * string, nullopt or null, so callers must know which one to expect.
 */
#include "game/records/catalogue.h"

#include "game/records/text_keys.h"

namespace xenopsy {

namespace {

// Uses find() because operator[] would insert missing keys and does not work on a const map. An
// empty string stands for no entry.
template <typename Map, typename Key>
std::string find_or_empty(const Map& map, Key key) {
    const auto found = map.find(key);
    return found == map.end() ? std::string{} : found->second;
}

}  // namespace

std::string Catalogue::get_limb(LimbParams::LIMBS limb) const {
    using L = LimbParams::LIMBS;
    // HEAD_2 becomes the text of keys::HEAD followed directly by "(2)", with no blank between.
    auto numbered = [this](std::string_view key, char number) { return tr(key) + "(" + number + ")"; };
    switch (limb) {
        case L::TORSO_1:
            return numbered(keys::TORSO, '1');
        case L::TORSO_2:
            return numbered(keys::TORSO, '2');
        case L::TORSO_3:
            return numbered(keys::TORSO, '3');
        case L::HEAD_1:
            return numbered(keys::HEAD, '1');
        case L::HEAD_2:
            return numbered(keys::HEAD, '2');
        case L::ARM_1:
            return numbered(keys::ARM, '1');
        case L::ARM_2:
            return numbered(keys::ARM, '2');
        case L::LEG_1:
            return numbered(keys::LEG, '1');
        case L::LEG_2:
            return numbered(keys::LEG, '2');
        case L::LEG_3:
            return numbered(keys::LEG, '3');
        case L::TAIL_1:
            return numbered(keys::TAIL, '1');
        case L::APPENDAGE_1:
            return numbered(keys::APPENDAGE, '1');
        case L::APPENDAGE_2:
            return numbered(keys::APPENDAGE, '2');
        // NONE and any limb without a case end up here and show their enumerator name. The default
        // also keeps the compiler from warning about a limb that was forgotten above.
        default:
            return std::string(enum_name(limb));
    }
}

std::string Catalogue::get_time(Damaged::TIME time) const {
    // Indexed by the enum's numeric value, so the order must match Damaged::TIME: value 1 gives "1
    // " before the text of D_AGO. A value outside the table, negative ones included after the
    // cast, gets no prefix.
    static constexpr const char* prefixes[] = {"<1 ", "1 ", "2 ", "3 ", ">3 "};
    const auto index = static_cast<std::size_t>(time);
    const std::string prefix = index < std::size(prefixes) ? prefixes[index] : "";
    return prefix + tr(keys::D_AGO);
}

std::string Catalogue::get_occupation(CaseParams::OCCUPATIONS occupation) const {
    return std::string(enum_name(occupation));
}

std::string Catalogue::get_item(ItemParams::TYPES type) const { return std::string(enum_name(type)); }

std::string Catalogue::get_cond(RuleConditionParams::CONDITIONS condition) const {
    return std::string(enum_name(condition));
}

std::string Catalogue::get_act(RuleActionParams::ACTIONS action) const {
    switch (action) {
        case RuleActionParams::ACTIONS::DISPOSAL:
            return tr(keys::DISPOSITION);
        case RuleActionParams::ACTIONS::DESTINATION:
            return tr(keys::CONTENTS);
        case RuleActionParams::ACTIONS::CLEANING:
            return tr(keys::CLEANING);
    }
    // Reached only by a value that matches no case. With no default in the switch, compilers can
    // warn when an action is added without a label.
    return std::string(enum_name(action));
}

std::string Catalogue::get_contents(RuleActionParams::DESTINATION_TYPES destination) const {
    using D = RuleActionParams::DESTINATION_TYPES;
    // The text keys do not follow the enumerators' names here: DISPOSITION shows the INCINERATION
    // text, while keys::DISPOSITION labels the DISPOSAL action in get_act.
    if (destination == D::INVESTIGATION) return tr(keys::INSTITUTE);
    if (destination == D::DISPOSITION) return tr(keys::INCINERATION);
    return std::string(enum_name(destination));
}

std::string Catalogue::get_disposition(RuleActionParams::DISPOSAL_TYPES disposal) const {
    return std::string(enum_name(disposal));
}

std::string Catalogue::get_length_str(AlienParams::HEIGHT height) const { return std::string(enum_name(height)); }

std::string Catalogue::get_organ(OrganParams::TYPES organ) const {
    const auto found = ORGANS.find(organ);
    return found == ORGANS.end() ? organ_name_upper(organ) : found->second.str_name();
}

std::string Catalogue::get_length_ico(AlienParams::HEIGHT height) const { return find_or_empty(LENGTH_ICONS, height); }

std::string Catalogue::get_color_ico(AlienParams::COLOR color) const { return find_or_empty(COLOR_ICONS, color); }

std::optional<DamageParams::TYPES> Catalogue::get_damage(DamageParams::TYPES id) const {
    // A membership test: the caller gets its own id back, not the record.
    if (DAMAGES.contains(id)) return id;
    return std::nullopt;
}

std::optional<std::string> Catalogue::get_color(AlienParams::COLOR color) const {
    using C = AlienParams::COLOR;
    // Six hex digits without a leading "#". NONE has a colour, white, and so differs from a value
    // without a case, which gives nullopt.
    switch (color) {
        case C::NONE:
            return "ffffff";
        case C::RED:
            return "fc86ba";
        case C::GREEN:
            return "57ac79";
        case C::BLUE:
            return "5f9dd3";
        default:
            return std::nullopt;
    }
}

const ItemParams* Catalogue::job_tag() const {
    // Takes the first match in the map's order. The record stays owned by ITEMS, so the pointer
    // must not be kept longer than its entry.
    for (const auto& [id, item] : ITEMS)
        if (item->type == ItemParams::TYPES::JOB_CHIP) return item.get();
    return nullptr;
}

}  // namespace xenopsy
