#pragma once

// The war chat's rules without a screen: which tab keeps a line, how a row reads, the server's battle and support
// lines as sentences, and how a page of the log joins the lines already held.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "family/protocol/city_war_records.h"

namespace zelk {

// The tabs: all, family, union, whisper. The whisper tab also serves the current tab 4 (to a family's leader).
inline constexpr int kWarChatTabs = 4;
// The tab that keeps a line of the group; -1 for none (to a family's leader, and unknown groups).
int warChatTabOf(uint8_t group);
// The group that a log request asks for on the current tab.
inline CITYWAR_CHAT_GROUP warChatLogGroup(CITYWAR_CHAT_GROUP tab) {
    return tab == CITYWAR_CHAT_GROUP::CWCC_TO_FAMILYZELK ? CITYWAR_CHAT_GROUP::CWCC_TO_PERSON : tab;
}

// A battle or support line of the server as a sentence; other groups, and lines that do not parse, as they came. The
// text is ready for a label that reads colour codes: only the sentence's own codes colour it.
std::string parseEtcChatMessage(uint8_t group, std::string_view message);

struct WarChatRow {
    std::string text;
    bool right = false;
};
// How a row reads: the sender's family and name in their colours, then the words. Players' words are shown as they
// are, never read as colour codes.
WarChatRow warChatRow(uint8_t group, std::string_view familyName, std::string_view userName, int32_t userIndex,
                      std::string_view message, std::string_view ownNick);

using WarChatLists = std::array<std::vector<CITYWAR_CHAT_DATA_RECEIVE>, kWarChatTabs>;

// The Seq a log request asks from: one older than the oldest line held, or 0 (the newest) for an empty tab.
inline int32_t warChatLogSeq(int32_t minSeq) {
    return minSeq > 0 ? minSeq - 1 : 0;
}
// Puts a log page's older lines in front of their tabs, skipping those not older than `minSeq`, the oldest line held
// when the page was asked for; an empty tab (0) takes any. True when the page ran out: the server has no more.
bool mergeWarChatLog(WarChatLists& lists, const SC_CW_RST_CHAT_LOG& page, int32_t minSeq);

}  // namespace zelk
