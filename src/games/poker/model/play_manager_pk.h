#pragma once

#include <string>
#include <vector>

#include "games/common/model/five_seat_play.h"
#include "games/poker/model/pk_user_info.h"
#include "lobby/model/table_list_manager.h"

namespace zelk {

// Where the table shows a hand's class. The scene provides them; the model decides when.
class PedigreeEffects_PK {
public:
    virtual ~PedigreeEffects_PK() = default;
    virtual void playHandName(PK_RANK rank) = 0;
    // One of the cheers, at random.
    virtual void cheer() = 0;
    // Over another seat, at its screen place: three of a kind and up.
    virtual void particle(int screenPlace, int number) = 0;
    // Over the whole screen for the own hand: 0 three of a kind to 6 royal straight flush.
    virtual void animation(int number) = 0;
    // Every burst over the seats stops, and the own hand's animation.
    virtual void stopParticles() = 0;
    virtual void stopAnimations() = 0;
};

using BetShown_PK = BetShown;

using ResultLine_PK = ResultLine;

struct SevenCardSeats {
    using Hand = PK_UserInfo;
    using Card = PK_GAMECARD;
    using Sync = SC_PK_SYNC_DATA;
    using Join = SC_PK_JOIN_PLAYER;
    using Result = SC_PK_GAME_RESULT;
    using TableState = PK_TABLE_STATE;
    using PlayState = PK_PLAY_STATE;
    using Listed = TableDataInfo_PK;
    static constexpr PK_TABLE_STATE kFirstHandPhase = PK_TABLE_STATE::WAIT_CHOOSE_CARD;
    static constexpr PK_TABLE_STATE kLastHandPhase = PK_TABLE_STATE::BETTING_7;
};

// The seven-card table as the server has told it (see FiveSeatPlay), with what only seven-card poker has: the
// opening choice of the card to throw away and the card to show, which names the first lead seat; seven cards, the
// last face down; and the effects of a poker hand's class.
class PlayManager_PK : public FiveSeatPlay<SevenCardSeats> {
public:
    static constexpr PK_GAMECARD kFaceDown = faceDown();

    PlayManager_PK() = default;
    PlayManager_PK(const PlayManager_PK&) = delete;
    PlayManager_PK& operator=(const PlayManager_PK&) = delete;

    void ClearGame() {
        FiveSeatPlay::ClearGame();
        ZelkCard_List_.clear();
    }
    bool Sync(const SC_PK_SYNC_DATA& sync);

    void SetDrwaCard(int SeatIndex, PK_GAMECARD card) { GetUserInfo(SeatIndex).SetDrwaCard(card); }
    void SetOpenCard(int SeatIndex, PK_GAMECARD card) { GetUserInfo(SeatIndex).SetOpenCard(card); }
    int64_t GetTotalBet(int SeatIndex) const { return Get_BetChip(SeatIndex); }

    // Hand-rank effects
    void setEffects(PedigreeEffects_PK* effects) { effects_ = effects; }
    void PlaySound_Pedigree(PK_RANK pedigree_num) const;
    void MyPlaySound_Pedigree() const { PlaySound_Pedigree(GetUserInfo(MySeatIndex_).GetPedigree()); }
    bool Play_Pedigree_Effect(bool bSoundPlay, int SeatIndex, bool bResult);
    bool Play_UI_Animation(bool bSoundPlay, int SeatIndex, bool bResult);
    bool Play_Pedigree_Particle(bool bSoundPlay, int SeatIndex);
    void StopAll_Particle() const {
        if (effects_) effects_->stopParticles();
    }
    void StopAll_UI_Animation() const {
        if (effects_) effects_->stopAnimations();
    }

    // The antes are in and four cards are to be dealt.
    void TakeFirstCard(const SC_PK_FIRST_CARD& first);
    // At the end of the first deal, for another seat: whether its kept discard and open card were applied.
    struct KeptChoices {
        bool discarded = false;
        bool opened = false;
    };
    KeptChoices ApplyKeptChoices(int SeatIndex);

    // Sorted, strongest first: the open cards shown after the deal, which name the first lead seat.
    struct OpenCardChoice {
        uint8_t SeatIndex_ = 0;
        uint8_t Number_ = 0;  // the ace is 14
        uint8_t Shape_ = 0;
    };
    static int CardCustomSort(const OpenCardChoice& a, const OpenCardChoice& b);
    void AddZelkCard(uint8_t SeatIndex, PK_GAMECARD card);
    void ZelkCardSort();
    const std::vector<OpenCardChoice>& zelkCards() const { return ZelkCard_List_; }
    void ClearZelkCards() { ZelkCard_List_.clear(); }
    // With two or more open cards shown, the strongest leads and the list is emptied. True when the lead was set.
    bool TakeFirstLead();

    // One more card for every seat still in the hand, in the state of the record.
    void TakeCardAdd(const SC_PK_CARD_ADD& added);
    // The seats that get the card, from the lead seat round the table.
    std::vector<int> DealOrder(const SC_PK_CARD_ADD& added) const;

    // A seat is to act; the seconds of its turn, which the record does not say.
    double TakeChooseBet(const SC_PK_CHOOSE_BET& turn);
    static double TurnSeconds(PK_TABLE_STATE state);

    // The history lines of a result, in seat order, for the seats with a name.
    std::vector<ResultLine_PK> ResultHistory(const SC_PK_GAME_RESULT& result) const;

    PK_TABLE_STATE& PK_TABLE_STATE_ = state_;

private:
    std::vector<OpenCardChoice> ZelkCard_List_;
    PedigreeEffects_PK* effects_ = nullptr;
};

}  // namespace zelk
