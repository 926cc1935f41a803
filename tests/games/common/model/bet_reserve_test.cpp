/*
 * Checks the choices a poker player can make ahead of the turn: fold, call at the price shown, or
 * call at any price. Refresh sets the price, a toggle reserves, and Buttons_Reserve_Event turns
 * the reservation into an action or nothing when the turn comes.
 */
#include "games/common/model/bet_reserve.h"

#include <gtest/gtest.h>

#include "games/poker/model/play_manager_pk.h"

namespace zelk {
namespace {

TEST(BetReserve, AReservedCallAnswersOnlyAtItsPrice) {
    struct Case {
        const char* what;
        void (BetReserve::*toggle)();
        int64_t reservedAt, offered;
        std::optional<PK_ACTION> answer;
    };
    const Case cases[] = {
        {"a call at the same price", &BetReserve::ToggleCall, 1'000, 1'000, PK_ACTION::CALL},
        {"a call when the price rose", &BetReserve::ToggleCall, 1'000, 2'000, std::nullopt},
        {"an any-call at any price", &BetReserve::ToggleAnyCall, 1'000, 2'000, PK_ACTION::CALL},
        {"a fold", &BetReserve::ToggleFold, 1'000, 0, PK_ACTION::DIE},
        // The own chips cap the price, also the one reserved at.
        {"a call of all the chips", &BetReserve::ToggleCall, 5'000, 9'000, PK_ACTION::CALL},
    };
    for (const Case& c : cases) {
        BetReserve reserve;
        reserve.Refresh(std::min<int64_t>(c.reservedAt, 5'000));
        (reserve.*c.toggle)();
        // This has to be asked first, because Buttons_Reserve_Event clears the reservation.
        EXPECT_EQ(reserve.isReserve_Send(c.offered, 5'000), c.answer.has_value()) << c.what;
        EXPECT_EQ(reserve.Buttons_Reserve_Event(c.offered, 5'000), c.answer) << c.what;
        // A reservation is used up even when the risen price leaves it without an answer, so it
        // cannot fire on a later turn.
        EXPECT_FALSE(reserve.bFold_Reserve_ || reserve.bCall_Reserve_ || reserve.bAnyCall_Reserve_) << c.what;
    }
}

TEST(BetReserve, OneChoiceAtATimeAndARaiseForgetsTheCall) {
    BetReserve reserve;
    reserve.Refresh(500);
    reserve.ToggleCall();
    EXPECT_EQ(reserve.Reserve_Chip_Call_, 500);
    reserve.ToggleAnyCall();
    EXPECT_FALSE(reserve.bCall_Reserve_);
    reserve.ToggleCall();
    EXPECT_FALSE(reserve.bAnyCall_Reserve_);
    // A plain call is tied to its 500 and falls away at 800; an any-call survives the rise to
    // 1,200.
    reserve.Refresh(800);
    EXPECT_FALSE(reserve.bCall_Reserve_);
    reserve.ToggleAnyCall();
    reserve.Refresh(1'200);
    EXPECT_TRUE(reserve.bAnyCall_Reserve_);
    reserve.ToggleAnyCall();
    EXPECT_FALSE(reserve.bAnyCall_Reserve_);
}

TEST(BetReserve, ThePriceIsTheHighestOtherBetAboveTheOwnAtMostTheOwnChips) {
    PlayManager_PK play;
    play.MySeatIndex_ = 1;
    play.Set_CurBetChip(0, 300);
    play.Set_CurBetChip(1, 100);
    play.Set_CurBetChip(4, 700);
    play.GetUserInfo(1).Set_CurChip(10'000);
    // 700 - 100 = 600. With 250 chips the price is 250, and an own bet of 900 makes it 0, not
    // -200.
    EXPECT_EQ(BetReserve::PriceToCall(play), 600);
    play.GetUserInfo(1).Set_CurChip(250);
    EXPECT_EQ(BetReserve::PriceToCall(play), 250);
    play.Set_CurBetChip(1, 900);
    EXPECT_EQ(BetReserve::PriceToCall(play), 0);
}

}  // namespace
}  // namespace zelk
