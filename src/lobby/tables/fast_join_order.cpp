/*
 * Keeps the fast join ranks of a poker game in the preferences as numbers parted by spaces, and
 * falls back to a default order when the stored text does not fit the room count.
 */
#include "lobby/tables/fast_join_order.h"

#include <algorithm>
#include <numeric>
#include <sstream>
#include <string>

#include "foundation/enums/game_type.h"
#include "platform/preferences.h"

namespace zelk {
namespace {

constexpr const char* NAME_SAVE_FASTJOIN_ORDER_PK = "FastJoinTableOrder_PK";
constexpr const char* NAME_SAVE_FASTJOIN_ORDER_BD = "FastJoinTableOrder_BD";
constexpr const char* NAME_SAVE_FASTJOIN_ORDER_HD = "FastJoinTableOrder_HD";

const char* keyOf(GAME_TYPE game) {
    if (game == GAME_TYPE::POKER) return NAME_SAVE_FASTJOIN_ORDER_PK;
    return game == GAME_TYPE::BADUGI ? NAME_SAVE_FASTJOIN_ORDER_BD : NAME_SAVE_FASTJOIN_ORDER_HD;
}

// Empty unless every word is a rank.
FastJoinRanks parseRanks(const std::string& text, int rooms) {
    std::istringstream words(text);
    FastJoinRanks ranks;
    // Saved text ends in a space, so white space is skipped before the test for the end. After the
    // last number of "3 2 1 " the loop stops instead of failing on a missing word.
    while (!words.eof() && !(words >> std::ws).eof()) {
        int rank = 0;
        if (!(words >> rank) || rank < 0 || rank > rooms) return {};
        ranks.push_back(rank);
    }
    return ranks;
}

}  // namespace

FastJoinRanks loadFastJoinRanks(GAME_TYPE game, int rooms) {
    FastJoinRanks ranks = parseRanks(platform::preferences().getString(keyOf(game), ""), rooms);
    if (std::ssize(ranks) == rooms) return ranks;

    ranks.resize(rooms);
    // Counts up from the back: three rooms get 3 2 1, so room 3 has rank 1.
    std::iota(ranks.rbegin(), ranks.rend(), 1);
    return ranks;
}

void saveFastJoinRanks(GAME_TYPE game, const FastJoinRanks& ranks) {
    std::string text;
    for (const int rank : ranks) text += std::to_string(rank) + ' ';
    platform::preferences().setString(keyOf(game), text);
}

// With ranks 3 2 1, tOrder 0 looks for rank 1, finds it at index 2 and returns room 3. If two
// rooms share a rank, the lower room is returned.
int GetFastRunTableType_Order(const FastJoinRanks& pTableTypeOrder, int tOrder) {
    const auto found = std::ranges::find(pTableTypeOrder, tOrder + 1);
    return found == pTableTypeOrder.end() ? 0 : static_cast<int>(found - pTableTypeOrder.begin()) + 1;
}

}  // namespace zelk
