#pragma once

#include <vector>

#include "games/blackjack/protocol/blackjack_types.h"
#include "ui/layout.h"

namespace zelk {

class AskInsEvenMoney;
class BetAmountMark_BJ;
class HandStateTimer;
class Pliv_TweenScale;

// What is written over a Blackjack table: the hands' badges, the player's stakes, the insurance questions and the
// effects. A ScreenIndex is a screen position, 3 the dealer's; a SeatIndex is a seat or box. Other values are ignored.
class InGameUI_BJ : public Component {
public:
    void Clear();

    // A time of 0 clears the timer.
    void SetTimer(int ScreenIndex, int HandSeq, float fTime);
    void SetStatus(HAND_STATE_BJ state, int ScreenIndex, int HandSeq, int Number);
    void HideStatus(int ScreenIndex, int HandSeq);

    // A panel for a box of the player's, a countdown on the badge for anyone else. CheckCnt is how many of the player's
    // boxes are being asked: the solo table answers for all of them in one request.
    void ShowAskInsurance(int ScreenIndex, float giventime, int CheckCnt);
    void OffAskInsurance(int ScreenIndex);

    void Show_BetAmount(int SeatIndex, BET_AREA_BJ Area, int HandSeq, int64_t Chip);
    void Hide_BetAmount(int SeatIndex, BET_AREA_BJ Area, int HandSeq);

    void ShowFingerHand();
    void ShowPairEffect(PairType pair);
    void Show21(int HandIndex, int HandCount);
    // The stakes and the total are out of the way while the player's cards slide apart.
    void ShowHideForSplit(bool bShow);
    void SetRvenue(int64_t value);

    Ref<Node> Advice_OnOff_;

private:
    void awake() override;
    void bindPlace(int place);
    void bindAdvice();
    void FinishFingerHand() { FingerHande_->setActive(false); }

    Ref<HandStateTimer> badgeAt(int place, int hand) const;
    Ref<BetAmountMark_BJ> markAt(int box, BET_AREA_BJ area, int hand) const;
    // The middle hand moves aside when it is split, and its badge goes with it.
    void placeOwnBadge();

    void sendAnswer(int box, InsuranceChoice offer, bool taken);
    void BJ_SOLO_Send_Insurance_EvenMoney(int SeatIndex, InsuranceChoice Insurance_Even);

    ui::Layout view_;
    // By screen position.
    PerBlackjackSeat<Ref<AskInsEvenMoney>> AskInsEvenMoney_;
    PerBlackjackSeat<std::vector<Ref<BetAmountMark_BJ>>> BetAmountMark_BJ_;
    // Two for each position, then the dealer's.
    std::vector<Ref<HandStateTimer>> HandStateTimer_;
    Ref<Node> FingerHande_;
    Ref<Pliv_TweenScale> PairEffect_;
    std::vector<Ref<Pliv_TweenScale>> Effect21_;
    Ref<Node> BetAmoutRoot_;

    // The solo table's answers so far, by box.
    PerBlackjackSeat<InsuranceChoice> Selection_{};
    int SelectionCount_ = 0;
    int CheckCnt_ = 0;
};

}  // namespace zelk
