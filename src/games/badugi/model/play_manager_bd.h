#pragma once

#include "games/badugi/model/bd_user_info.h"
#include "games/common/model/five_seat_play.h"
#include "lobby/model/table_list_manager.h"

namespace zelk {

// Where the table shows a Badugi hand. The scene provides them; the model decides when.
class PedigreeEffects_BD {
public:
    virtual ~PedigreeEffects_BD() = default;
    virtual void playSound(SOUND_NUMBER sound) = 0;
    // Over a seat at its screen place.
    virtual void particle(BadugiPedigree number, int screenPlace) = 0;
    // Over the own hand, from the card it got last: third, second and golf.
    virtual void particleMy(BadugiPedigree number, const BD_GAMECARD& card) = 0;
};

struct BadugiSeats {
    using Hand = BD_UserInfo;
    using Card = BD_GAMECARD;
    using Sync = SC_BD_SYNC_DATA;
    using Join = SC_BD_JOIN_PLAYER;
    using Result = SC_BD_GAME_RESULT;
    using TableState = BD_TABLE_STATE;
    using PlayState = BD_PLAY_STATE;
    using Listed = TableDataInfo_BD;
    static constexpr BD_TABLE_STATE kFirstHandPhase = BD_TABLE_STATE::DRAW_FIRST_CARD;
    static constexpr BD_TABLE_STATE kLastHandPhase = BD_TABLE_STATE::BETTING_EVENING;
};

// The Badugi table as the server has told it (see FiveSeatPlay), with what only Badugi has: four cards, three
// changes of the morning, afternoon and evening, and the named Badugi hands.
class PlayManager_BD : public FiveSeatPlay<BadugiSeats> {
public:
    PlayManager_BD() = default;
    PlayManager_BD(const PlayManager_BD&) = delete;
    PlayManager_BD& operator=(const PlayManager_BD&) = delete;

    // Hands
    bool EstimateInBaduckyRule(int SeatIndex) { return GetUserInfo(SeatIndex).EstimateInBaduckyRule(); }
    bool isPedigreeChange(int SeatIndex) { return GetUserInfo(SeatIndex).isPedigreeChange(); }
    BadugiPedigree GetPedigreeNumber(int SeatIndex) const { return GetUserInfo(SeatIndex).GetPedigreeNumber(); }
    void setEffects(PedigreeEffects_BD* effects) { effects_ = effects; }
    void PlaySound_Pedigree(int SeatIndex) const;
    // After the seat's hand has been evaluated; false when no named hand was shown over the own seat.
    bool Play_Pedigree_Effect(int SeatIndex);

    // The antes are in and four cards are to be dealt from the lead seat.
    void TakeFirstCard(const SC_BD_FIRST_CARD& first);
    // A seat is to choose the cards to change; the seconds it has.
    double TakeChooseChangeCard(const SC_BD_CHOOSE_CHANGE_CARD& call);
    // A seat has changed cards: another seat's go face down, the own hand becomes the record's. The number changed.
    int TakeCardChange(const SC_BD_RST_CHOOSE_CARD_CHANGE& change);
    // A seat is to act; the seconds of its turn, as the record says.
    double TakeChooseBet(const SC_BD_CHOOSE_BET& turn);

    // The history lines of a result, in seat order, for the seats with a name.
    std::vector<ResultLine> ResultHistory(const SC_BD_GAME_RESULT& result) const;

    BD_TABLE_STATE& BD_TABLE_STATE_ = state_;

private:
    PedigreeEffects_BD* effects_ = nullptr;
};

// The seven lines of the Badugi hand-rank table, best first, with the line of that rank in green; none marks no line.
std::array<std::string, 7> pedigreeLines_BD(const PokerHandRankBadugi* rank);
// The line of a rank, 1 to 7; 0 for none.
int pedigreeLineOf_BD(const PokerHandRankBadugi* rank);

}  // namespace zelk
