/*
 * Maps a result byte from the war's replies to a text of the string table through one switch. An
 * empty string means there is nothing to show, so a caller can test for that instead of knowing
 * the success code.
 */
#include "territory/model/war_messages.h"

#include "family/protocol/city_war_records.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"

namespace zelk {

std::string cityWarErrorMessage(uint8_t result) {
    using Result = CITYWAR_ACTION_RESULT;
    // Shortens the lookups by number; each case returns at once, so none falls into the next by
    // accident.
    const auto text = [](STRING_NUMBER id) { return StringManager::Instance().GetStringData(id); };
    switch (static_cast<Result>(result)) {
        case Result::CWAR_FAILED_MONEY: return text(STRING_NUMBER::CITYWAR_NOT_ENOUGH_MONEY);
        case Result::CWAR_FAILED_AUTH: return text(STRING_NUMBER::CITYWAR_HAVE_NOT_AUTHORITY);
        case Result::CWAR_FAILED_NOT_RUNNING: return text(STRING_NUMBER::CITYWAR_NOT_PROCESSING);
        // Both codes share one text: the player is told of an existing reservation either way.
        case Result::CWAR_FAILED_ALREADY:
        case Result::CWAR_FAILED_ALREADY_MOVE_RES: return text(STRING_NUMBER::CITYWAR_ALREADY_RESERVED);
        // Looked up by its key, unlike the others, which go by STRING_NUMBER.
        case Result::CWAR_FAILED_UNKNOWN: return StringManager::Instance().GetStringData("CITYWAR_FAILED_UNKNOWN_TEXT");
        case Result::CWAR_FAILED_INWAR: return text(STRING_NUMBER::CITYWAR_CANT_MOVE_DURING_BATTLE);
        case Result::CWAR_FAILED_LACK_SOLDIER: return text(STRING_NUMBER::CITYWAR_NOT_ENOUGH_SOLDIER);
        case Result::CWAR_FAILED_NOT_NEAR: return text(STRING_NUMBER::CITYWAR_ISNOT_NEAR_AREA);
        case Result::CWAR_FAILED_TIME: return text(STRING_NUMBER::CITYWAR_ISNOT_POSSIBLE_TIME_RESERVE);
        case Result::CWAR_FAILED_CHAT_NOFAMILY: return text(STRING_NUMBER::CITYWAR_CANT_CHAT_ISNOT_FAMILY_MEMBER);
        case Result::CWAR_FAILED_UNION_ALREADY: return text(STRING_NUMBER::CITYWAR_FAILED_UNION_ALREADY);
        case Result::CWAR_FAILED_UNION_NO: return text(STRING_NUMBER::CITYWAR_FAILED_UNION_NO);
        case Result::CWAR_FAILED_NOFAMILY: return text(STRING_NUMBER::CITYWAR_FAILED_NOFAMILY);
        // A new result code stays silent until it gets a case above.
        default: return {};
    }
}

}  // namespace zelk
