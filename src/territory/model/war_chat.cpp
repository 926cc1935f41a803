/*
 * Prepares war chat lines for the screen and files them by tab. warChatRow builds a row and passes
 * battle and support lines to parseEtcChatMessage, which splits them at colons and fills a
 * sentence from the string table; the helpers throw on a malformed line, and that function alone
 * catches it. Text from players is escaped on each path, so that only the codes added here give
 * colour. mergeWarChatLog sorts a log page into tabs by warChatTabOf.
 */
#include "territory/model/war_chat.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/log.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "ui/text/format.h"
#include "ui/text/markup.h"
#include "ui/text/trimmed.h"

namespace zelk {
namespace {

using Group = CITYWAR_CHAT_GROUP;

// Empty fields are kept, so positions hold: "a::b" gives "a", "" and "b", and empty text gives one
// empty field. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> fields(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
        if (colon == std::string_view::npos) return parts;
        start = colon + 1;
    }
}

// Stricter than a typed count: empty text, trailing characters or a number too large for 64 bits
// throw, which sends the whole line back to its raw form.
int64_t integer(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        throw std::invalid_argument("not a number: " + std::string(text));
    }
    return value;
}

// The fields are giver, receiver, count and turn, in that order; further ones are ignored. The
// sentence takes the turn first, and the colour codes are arguments too, so a change to the
// string's placeholders has to match this order.
std::string supportLine(std::string_view message) {
    const auto parts = fields(message);
    if (parts.size() < 4) throw std::invalid_argument("too few fields");
    const std::string giver = ui::escapeMarkup(ui::trimmed(parts[0]));
    const std::string receiver = ui::escapeMarkup(ui::trimmed(parts[1]));
    const int64_t count = integer(ui::trimmed(parts[2]));
    const std::string turn = ui::escapeMarkup(ui::trimmed(parts[3]));
    return formatWithParticles(StringManager::Instance().GetStringData("CITYWAR_CHAT_SUPPORT_LINE"), "[FF0000]", turn,
                               "[FFFF00]", giver, "[FFFFFF]", "[FFFF00]", receiver, "[FFFFFF]", "[6FFF00]",
                               ui::format("{0:N0}", count), "[FFFFFF]");
}

struct Side {
    std::string name;
    int64_t count = 0;
};

// Splits a name from its bracketed count: "Wolves(1200)" gives "Wolves" and 1200. The test that
// the closing bracket comes after the opening one keeps the length below from going under zero.
Side side(std::string_view field) {
    const size_t open = field.find('(');
    const size_t close = field.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
        throw std::invalid_argument("no soldiers in brackets: " + std::string(field));
    }
    return {std::string(field.substr(0, open)), integer(field.substr(open + 1, close - open - 1))};
}

std::string battleLine(std::string_view message) {
    const auto parts = fields(message);
    if (parts.size() < 4) throw std::invalid_argument("too few fields");
    const Side first = side(parts[0]);
    const Side second = side(parts[1]);
    const int64_t area = integer(ui::trimmed(parts[2]));
    // Checked before the cast to int, so that a huge number cannot turn into some valid area.
    if (area < 0 || area > 255) throw std::invalid_argument("not an area: " + std::string(parts[2]));
    const bool secondWins = first.count < second.count;
    const Side& winner = secondWins ? second : first;
    // Equal counts go to the first side. A winning second side loses half of its soldiers, a
    // winning first side 30 in 100, rounded down: 1000 against 800 costs the first 300, while 800
    // against 1000 costs the second 500.
    const int64_t loss = secondWins ? winner.count * 50 / 100 : first.count * 30 / 100;
    return ui::format(
        StringManager::Instance().GetStringData("CITYWAR_CHAT_BATTLE_LINE"), "[FF0000]", ui::escapeMarkup(parts[3]),
        "[FFB8F8]", StringManager::Instance().GetStringCWData(static_cast<int>(area)), "[FFFF00]",
        ui::escapeMarkup(first.name), "[FFFFFF]", first.count, "[FF0000]", "[FFFF00]", ui::escapeMarkup(second.name),
        "[FFFFFF]", second.count, "[FFFF00]", ui::escapeMarkup(winner.name), "[FF0000]", "[FFFFFF]", loss);
}

}  // namespace

// Battle results share the tab of the talk to all, and support lines that of the union. The result
// indexes the lists in mergeWarChatLog, so a new tab number has to stay below kWarChatTabs.
int warChatTabOf(uint8_t group) {
    switch (static_cast<Group>(group)) {
        case Group::CWCC_ALL:
        case Group::CWCC_WARINFO: return 0;
        case Group::CWCC_TO_FAMILY: return 1;
        case Group::CWCC_TO_UNION:
        case Group::CWCC_SUPPORT_INFO: return 2;
        case Group::CWCC_TO_PERSON: return 3;
        default: return -1;
    }
}

std::string parseEtcChatMessage(uint8_t group, std::string_view message) {
    const auto kind = static_cast<Group>(group);
    if (kind != Group::CWCC_WARINFO && kind != Group::CWCC_SUPPORT_INFO) return ui::escapeMarkup(message);
    try {
        return kind == Group::CWCC_SUPPORT_INFO ? supportLine(message) : battleLine(message);
    } catch (const std::exception& error) {
        log::warning("{}{}", kind == Group::CWCC_SUPPORT_INFO ? "--- 지원정보 파싱에러:" : "--- 전투결과 파싱에러:",
                     error.what());
        // A line that does not parse is still shown, escaped, and the error goes only to the log.
        return ui::escapeMarkup(message);
    }
}

WarChatRow warChatRow(uint8_t group, std::string_view familyName, std::string_view userName, int32_t userIndex,
                      std::string_view message, std::string_view ownNick) {
    const std::string family = ui::escapeMarkup(familyName);
    const std::string user = ui::escapeMarkup(userName);
    const std::string words = ui::escapeMarkup(message);
    // Puts the player's own lines on the right; names are compared before escaping, as ownNick is
    // not escaped.
    const bool bySender = userName == ownNick;
    switch (static_cast<Group>(group)) {
        case Group::CWCC_ALL:
        case Group::CWCC_TO_UNION:
            return {ui::format("{0}[{1}] {2}{3} {4}: ", "[FFFF00]", family, "[39E3FF]", user, "[FFFFFF]") + words,
                    bySender};
        case Group::CWCC_TO_FAMILY: return {ui::format("{0}{1} {2}: ", "[39E3FF]", user, "[FFFFFF]") + words, bySender};
        case Group::CWCC_TO_PERSON:
        case Group::CWCC_TO_FAMILYZELK:
            // Any index but 0 marks a whisper received, shown on the left whatever the name. With
            // 0 it is the player's own, worded as sent and placed on the right.
            if (userIndex != 0) {
                return {ui::format("{0}[{1}] {2}{3}{4} : ", "[FFFF00]", family, "[39E3FF]", user, "[FFFFFF]") + words,
                        false};
            }
            return {ui::format(StringManager::Instance().GetStringData("CITYWAR_CHAT_WHISPER_SENT"), "[FFFF00]", family,
                               "[39E3FF]", user, "[FFFFFF]") +
                        words,
                    true};
        case Group::CWCC_WARINFO:
        // Takes the raw message, as parseEtcChatMessage does its own escaping; `words` would be
        // escaped twice.
        case Group::CWCC_SUPPORT_INFO: return {parseEtcChatMessage(group, message), bySender};
        default: return {words, bySender};
    }
}

// Gathers the page's lines by tab first, then puts each group in front of its list in one go. With
// 9 and 10 held, a `minSeq` of 9 and a page of 9, 8, 7, the 9 is skipped, 8 and 7 are gathered as
// 7, 8, and the tab ends as 7, 8, 9, 10.
bool mergeWarChatLog(WarChatLists& lists, const SC_CW_RST_CHAT_LOG& page, int32_t minSeq) {
    bool ended = false;
    std::array<std::vector<CITYWAR_CHAT_DATA_RECEIVE>, kWarChatTabs> older;
    for (const CITYWAR_CHAT_DATA_RECEIVE& line : page.ChatList_) {
        // A Seq_ of 0 marks the first unused entry, and finding one means that the log is
        // exhausted. A page filled to its last entry returns false, so the caller may ask again.
        if (line.Seq_ == 0) {
            ended = true;
            break;
        }
        // The test of minSeq lets an empty tab take the whole page; with 0 as a limit every line
        // would be skipped.
        if (minSeq >= 1 && line.Seq_ >= minSeq) continue;
        const int tab = warChatTabOf(line.Group_);
        // Each line goes in front of what its tab holds, so the page's newest-first order reads oldest first.
        if (tab >= 0) older[tab].insert(older[tab].begin(), line);
    }
    for (int tab = 0; tab < kWarChatTabs; ++tab) {
        lists[tab].insert(lists[tab].begin(), older[tab].begin(), older[tab].end());
    }
    return ended;
}

}  // namespace zelk
