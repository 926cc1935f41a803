#pragma once

#include <functional>
#include <span>
#include <string>

#include "games/holdem/model/poker_hand_hd.h"
#include "games/holdem/protocol/holdem_records.h"
#include "widgets/table/seat_info.h"

namespace zelk {

class BettingState_HD;
class Ondra_Deal;
class Particle_PK;
class SeatWinner;

namespace engine {
class Animator;
struct TextPaint;
}  // namespace engine

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

// A place at the Hold'em table: the shared seat, with the chips put in this round, the seat's last action, the fold
// and sit-out dimming, the two small cards of an opponent, the hand's name, the win rate, the result that floats up
// and the winner's glow. The own seat's widget also has the hand badge with its win-rate bar.
class SeatInfo_HD : public SeatInfo {
public:
    // "A", "2"... "10", "J", "Q", "K", and "A" for 14; empty for anything else.
    static std::string GetCardNumberString_HD(uint8_t number);
    // The card values before the hand's name, and the name; both empty for a rank of no known kind.
    static void JokboString(const PokerHandRank& rank, std::string& word, std::string& prefix);
    // The colour and markup of a hand's name by its class, as the seats show it.
    static std::string pedigreeMarkup(const PokerHandRank& rank);
    // The hand name's shadow, outline and gradient by its class.
    static void paintPedigree(engine::TextPaint& paint, HandClass rank);

    void TakeSeat_HD(const HD_SEAT_INFO& seat);
    void LeaveSeat_HD();
    bool isUserID_Equals(std::string_view UserID);
    void RefreshLevel_HD();
    void RefreshChatOnOffButton_HD();
    void SetPedigreeTextPosition(bool bAspect_16_9);
    const std::string& userID() const { return UserID_; }

    void SetBet(int64_t Chips);
    int64_t GetBet() const { return BetChip_; }
    // The turn's rings and ring wave; on the player's own turn an alert sounds from 55% of the time, every 0.6 s to
    // its end, and the callback comes when the time is up.
    void SetTimer(float fTime, bool bMy = false, std::function<void(Node&)> TimeStopCallback = {});
    void TimerStop();
    // An action word by its text id; the fold and sit-out words dim the seat, any other brings it back.
    void SetStatus(int state);
    void Hide_BettingState();
    // The word over the seat while one shows, else -1.
    int shownStatus() const;
    // On the own seat a fold brings up the button that shows the folded cards, switched off; elsewhere nothing.
    void Fold_Cover(bool bActive);
    // The own folded cards are shown.
    bool IsOn_ShowFoldCard = false;
    void OnBTN_Show_My_FoldCard();
    void Card_Fold();
    void Card_Clear();
    // The own folded cards face up and dimmed in the seat.
    void PutCard_MyFoldOpen(std::span<const HD_GAMECARD> cards);

    // The two small cards, as far as the show option reveals them: face down, the first, the second or both.
    void PutCard(std::span<const HD_GAMECARD> cards, HD_SHOW_CARD_OPTION ShowOption, int ScreenIndex);
    // The dealer whose hands play each card dealt here and each fold.
    void SetDealer(Ref<Ondra_Deal> dealer) { Ondra_Deal_ = std::move(dealer); }
    // A card flies from the dealer to the seat: the first and second card of the pair, face down.
    void Play_Deal(int ScreenIndex);
    // The pair flies back to the dealer, shrinking.
    void Play_Flod(int ScreenIndex);
    void PutCard_Flod(int ScreenIndex);
    void Play_Open(std::span<const HD_GAMECARD> cards, HD_SHOW_CARD_OPTION ShowOption, int ScreenIndex, bool bOpen_12);
    int GameCardCount() const { return GameCardCount_; }

    void SetPedigreeText_HD(const PokerHand_HD& hand);
    void SetPedigreeText_HD_NEW(const PokerHand_HD& hand);
    void ClearHandBadge();
    // The picture of a hand class on the own badge: "holdem/High_card" to "holdem/R_Straight_Flush".
    static std::string handPicture(HandClass rank);
    // How many of a hand's used cards make its class: one for a high card, two for a pair, five for a straight.
    static size_t madeCardCount(HandClass rank);
    void showBadgeCards(std::span<const PlayingCard> cards, Vec2 size);
    void SetWinRate(bool pActive, float pWinRate);
    // What the own badge's next rate is measured against: 0 for the starting hand's rank before the flop, else the
    // number of other players still in the hand.
    void SetWinRateAgainst(int players);
    void SetResultChipText(int64_t BetChip, int64_t GetChip);
    // The result amount rises over everything the table draws before `above`: it moves there, to a holder standing
    // where this seat stands.
    void riseOver(Node& above);
    Node* resultLabel() const;
    void PlayWinner();
    void WinnerClear();

    // The sprite of a card's face, or the back for a card that is not known.
    static std::string faceOf(const HD_GAMECARD& card);

private:
    void awake() override;
    void setSeatAlpha(float alpha);
    Routine EM_SetPrograssBar(float target);
    Routine EM_Play_Open(std::array<HD_GAMECARD, 2> hand, HD_SHOW_CARD_OPTION option, int ScreenIndex, bool together);
    bool hasCards() const;
    void cardsHome(bool shown);
    void idlePose(int ScreenIndex);
    void resetDealCard();
    Vec3 dealerPoint() const;
    void landDealtCard();
    void Flod_End();

    std::string UserID_;
    int64_t BetChip_ = 0;
    int GameCardCount_ = 0;
    Ref<Ondra_Deal> Ondra_Deal_;
    Ref<Node> Bet_;
    Ref<ui::Label> Label_Bet_;
    Ref<Node> BettingState_;
    Ref<BettingState_HD> BettingState_HD_;
    Ref<Node> WinRate_;
    Ref<ui::Label> Label_WinRate_;
    Ref<Node> HandBadge_;
    Vec3 badgeAt_{0};
    // The badge names the hand held now; until then it shows at most the rate.
    bool badgeNamed_ = false;
    // Where the result starts to rise, clear of the picture and the hand's name.
    Vec3 resultFrom_{0, 80, 0};
    // The result amount stands in a holder of its own, not under the seat's root.
    bool resultRaised_ = false;
    Ref<ui::Sprite> OnlyMy_Sprite_Pedigree_;
    Ref<Node> BTN_Show_My_FoldCard_;
    Ref<Node> Sprite_Slash_;
    Ref<ui::Label> OnlyMy_Label_Name_;
    Ref<ui::Label> OnlyMy_Label_Pedigree;
    Ref<ui::Label> OnlyMy_Label_Against_;
    Ref<ui::ProgressBar> OnlyMy_Progress_Pedigree;
    std::array<Ref<ui::Sprite>, 2> UISprite_Card_{};
    Ref<Node> Cards_;
    Ref<engine::Animator> Card_Root_Animator_;
    Ref<ui::Sprite> Deal_Card_;
    Ref<Node> TR_Deal_Card_Pos_;
    Ref<SeatWinner> winner_;
    Ref<Node> Widget_SeatAlpah;

    RoutineHandle progress_;
    RoutineHandle opening_;
};

// The button on a free place, which asks the server for the seat drawn there.
class SeatButtonInfo_HD : public Component {
public:
    enum class SEAT_NUMBER { SEAT_1, SEAT_2, SEAT_3, SEAT_4, SEAT_5, SEAT_6, SEAT_7, SEAT_8, SEAT_9 };

    // With chips for the room's least buy-in, under the wait circle; else the need-more-chips message.
    void HD_Send_SeatOpen();

    int place = 0;
    // The seat it offered last.
    SEAT_NUMBER SeatIndex_ = SEAT_NUMBER::SEAT_1;
};

}  // namespace zelk
