#pragma once

#include <array>
#include <functional>
#include <span>

#include "foundation/strings/string_number.h"
#include "games/common/model/bet_reserve.h"
#include "games/common/model/poker_hand_rank.h"
#include "games/common/protocol/five_seat_records.h"
#include "games/common/view/sliding_bar.h"
#include "ui/layout.h"

namespace zelk {

// The player's own buttons at a five-seat poker table: the actions of the own turn with their prices, the answers
// chosen ahead on the other seats' turns, and the mark on the exit button while leaving is reserved. The choice ahead
// lives in the table's BetReserve, which this shows and toggles.
class InGameControls_PK : public Component {
public:
    using Prices = five_seat::ActionPrices;

    // send carries a pressed action to the table's server.
    void bind(const ui::Layout& view, BetReserve& reserve, std::function<void(five_seat::Action)> send);
    void Init();

    // The own turn, at the prices the server offers (negative: not on offer). bMy keeps the fold on offer.
    void Buttons_Action(const Prices& Bet_Amount, bool bMy, int64_t ownChips);
    void ShowHide_Actions(bool bShow, float fMoveTime);
    bool isActionShown() const { return bButtons_Action_Show_; }

    // Another seat's turn: the row of answers chosen ahead, at the price that a call costs now. bPlayer_Bet only
    // refreshes a row that is out.
    void Buttons_Reserve(bool bPlayer_Bet, int64_t priceToCall, bool anyCallOffered);
    void ShowHide_Reserve(bool bShow, float fMoveTime);
    void Set_Bar_Reserve();

    // On another seat's turn in a betting round the row of answers ahead is offered while the player is in the hand,
    // and goes when he is not; bPlayer_Bet only refreshes a row that is out.
    template <class Play>
    void OfferReserve(const Play& play, bool betting, bool bPlayer_Bet) {
        constexpr float kSlide = 0.7f;
        const int own = play.MySeatIndex_;
        const bool offered = betting && play.Cur_Act_Index_ != own && play.isGamePlay(own) && !play.isDie(own) &&
                             reserve_->bBet_Reserve_;
        if (offered) {
            Buttons_Reserve(bPlayer_Bet, BetReserve::PriceToCall(play), offersAnyCall());
        } else if (!bPlayer_Bet || !betting || play.isDie(own)) {
            ShowHide_Reserve(false, kSlide);
        }
    }
    // The editions that offer a call of any price ahead.
    static bool offersAnyCall();

    // The table's three missions for great hands.
    void MissionData(std::span<const five_seat::Mission<HandClass>> missions);
    void OnBTN_MissionHelpOnOff();

    void Reserved_Out_Icon(uint8_t Reserved);
    void AllInEffect_Show();

    const Prices& offered() const { return Bet_Amount_; }

protected:
    ui::Layout view_;
    // The help's title names the table's game.
    STRING_NUMBER missionHelpTitle_ = STRING_NUMBER::POKER_MISSION_EXPLAIN_OVER;

    // The own turn's actions: each sends its bet and takes the row away.
    void OnBTN_Half() { OnBTN_Action(five_seat::Action::HALF); }
    void OnBTN_DDadang() { OnBTN_Action(five_seat::Action::DDADANG); }
    void OnBTN_Call() { OnBTN_Action(five_seat::Action::CALL); }
    void OnBTN_BBing() { OnBTN_Action(five_seat::Action::BBING); }
    void OnBTN_Check() { OnBTN_Action(five_seat::Action::CHECK); }
    void OnBTN_Die() { OnBTN_Action(five_seat::Action::DIE); }

private:
    enum Slot { HALF, DDADANG, CALL, BBING, CHECK, DIE, kSlots };

    void OnBTN_Action(five_seat::Action action);
    // A price that takes all the chips names its action all-in, until the captions are restored.
    void Call_To_AllIn_Text() { toAllInText(CALL); }
    void Double_To_AllIn_Text() { toAllInText(DDADANG); }
    void Half_To_AllIn_Text() { toAllInText(HALF); }
    void toAllInText(int slot);
    Routine EM_DieButton_Gap();
    void OnBTN_Reserve(void (BetReserve::*toggle)());
    void layOutRow();
    void showSlot(Slot slot, bool shown, int64_t price);
    void Buttons_ReloadText();

    BetReserve* reserve_ = nullptr;
    std::function<void(five_seat::Action)> send_;
    SlidingBar Action_;
    SlidingBar Reserve_;
    std::array<Ref<Node>, kSlots> Buttons_{};
    Prices Bet_Amount_{};
    bool bButtons_Action_Show_ = false;
    bool bButtons_Reserve_Show_ = false;
    RoutineHandle allInHide_;
};

}  // namespace zelk
