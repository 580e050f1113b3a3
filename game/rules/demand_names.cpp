/*
 * Translates rule demands into catalogue values by enumerator name and compares them with what the
 * player did. Both tests settle ANY first, since it names no single value to compare with.
 */
#include "game/rules/demand_names.h"

#include <string>

namespace xenopsy {

namespace {

constexpr std::string_view NOT_PREFIX = "NO_";

}  // namespace

std::optional<DataEnums::DESTINATIONS> demanded_place(RuleActionParams::DESTINATION_TYPES demand) {
    // The one demand whose name differs from its place, so it must be caught before the lookup by
    // name.
    if (demand == RuleActionParams::DESTINATION_TYPES::INVESTIGATION) return DataEnums::DESTINATIONS::OBSERVATION;
    return enum_from_name<DataEnums::DESTINATIONS>(enum_name(demand));
}

bool disposal_meets(RuleActionParams::DISPOSAL_TYPES demand, DataEnums::DISPOSAL answer) {
    if (demand == RuleActionParams::DISPOSAL_TYPES::ANY) return true;
    const std::string_view name = enum_name(demand);
    if (const auto same = enum_from_name<DataEnums::DISPOSAL>(name)) return *same == answer;
    // NO_BURIAL, for example, is met by every tag but BURIAL. NONE does not start with "NO_", so
    // it falls through to false.
    if (name.starts_with(NOT_PREFIX))
        if (const auto other = enum_from_name<DataEnums::DISPOSAL>(name.substr(NOT_PREFIX.size())))
            return *other != answer;
    return false;
}

bool destination_meets(RuleActionParams::DESTINATION_TYPES demand, std::optional<DataEnums::DESTINATIONS> place) {
    if (demand == RuleActionParams::DESTINATION_TYPES::ANY) return true;
    const auto wanted = demanded_place(demand);
    // Without the first test, NONE would match an object lying nowhere, because two empty
    // optionals compare equal.
    return wanted && place == wanted;
}

}  // namespace xenopsy
