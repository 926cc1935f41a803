/*
 * Plans a whole pick up front and then plays it back. SetResult writes one prize per opening into
 * me_ResultArray, and each tap that counts takes the next entry. A tap therefore chooses which pot
 * shows a prize, not which prize comes next.
 */
#include "slots/model/jackpot_pick.h"

#include <charconv>

namespace zelk::slots {
namespace {

int draw(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

}  // namespace

void JackpotPick::SetResult(MYSLOT_JACKPOTRESULT result, int64_t prizeChips, std::mt19937& random) {
    mb_OpnedCount = 0;
    ms_Opened.fill(false);
    ms_Revealed.fill(MYSLOT_JACKPOTRESULT::MINOR);
    me_Result = result;
    ml_PrizeChips = prizeChips;
    const int n = draw(random, kFewest, kMost);
    mi_HowManyOpen = n;

    // The order of the openings that take each planned prize: the first n are shuffled among themselves, and the
    // last opening takes the first plan, which is always the won prize.
    std::array<int, kPots> order{};
    for (int i = 0; i < kPots; ++i) order[i] = i;
    // Every swap stays below n, so the first n entries remain a permutation of 0 to n - 1.
    for (int p = n - 1; p >= 0; --p) {
        const int a = p == 0 ? 1 : draw(random, 1, p);
        std::swap(order[a], order[p]);
    }
    // With n = 5, the order 2, 0, 4, 1, 3 becomes 4, 0, 2, 1, 3: the won prize falls on openings
    // 4, 0 and 2, the fillers on 1 and 3.
    for (int i = 0; i < kPots; ++i) {
        if (order[i] == n - 1) {
            std::swap(order[i], order[0]);
            break;
        }
    }

    using enum MYSLOT_JACKPOTRESULT;
    const MYSLOT_JACKPOTRESULT first = result == MINOR ? MAJOR : MINOR;
    const MYSLOT_JACKPOTRESULT second = result == GRAND ? MAJOR : GRAND;
    int firstTaken = 0;
    int secondTaken = 0;
    me_ResultArray.fill(result);
    for (int k = 0; k < n; ++k) {
        MYSLOT_JACKPOTRESULT prize = result;
        if (k >= 3) {
            const bool heads = draw(random, 0, 1) == 1;
            // Neither filler passes two, so only the won prize reaches three: at most three
            // fillers are drawn, and a full one hands its turn to the other.
            const bool takeSecond = heads ? secondTaken < 2 : firstTaken >= 2;
            prize = takeSecond ? second : first;
            ++(takeSecond ? secondTaken : firstTaken);
        }
        me_ResultArray[order[k]] = prize;
    }
}

std::optional<MYSLOT_JACKPOTRESULT> JackpotPick::MeatPotClick(std::string_view buttonName) {
    if (allOpened()) return std::nullopt;
    int pot = 0;
    const auto [end, error] = std::from_chars(buttonName.data(), buttonName.data() + buttonName.size(), pot);
    // A name that is not wholly a number counts as pot 0.
    if (error != std::errc{} || end != buttonName.data() + buttonName.size()) pot = 0;
    if (pot < 0 || pot >= kPots || ms_Opened[pot]) return std::nullopt;
    ms_Opened[pot] = true;
    // Indexed by the count of openings, not by the pot; a refused tap has returned earlier and
    // uses up no entry.
    ms_Revealed[pot] = me_ResultArray[mb_OpnedCount];
    ++mb_OpnedCount;
    return ms_Revealed[pot];
}

std::string JackpotPick::GetResult_InString() const {
    std::string text = "J";
    for (int k = 0; k < mi_HowManyOpen; ++k) text += static_cast<char>('0' + static_cast<int>(me_ResultArray[k]));
    return text;
}

}  // namespace zelk::slots
