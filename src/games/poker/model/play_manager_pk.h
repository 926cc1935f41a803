#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/base_singleton.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_number.h"
#include "games/common/model/address_groups.h"
#include "games/common/model/entered_table.h"
#include "games/poker/model/pk_user_info.h"
#include "lobby/model/table_list_manager.h"

namespace zelk {

// What the lobby's enter reply tells the seven-card table that it opens.
struct EnteredTable_PK : BaseSingleton<EnteredTable_PK>, EnteredTable {};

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
};

// How a bet shows on its seat: a word, and up to two sounds. `none` for a word or sound means nothing.
struct BetShown_PK {
    static constexpr STRING_NUMBER kNoWord = static_cast<STRING_NUMBER>(-1);
    static constexpr SOUND_NUMBER kNoSound = static_cast<SOUND_NUMBER>(-1);

    STRING_NUMBER word = kNoWord;
    SOUND_NUMBER sound = kNoSound;
    SOUND_NUMBER thenSound = kNoSound;
    bool allIn = false;
    // The own seat may reserve an answer to it.
    bool offersReserve = false;
};

// A line of the result history.
struct ResultLine_PK {
    std::string name;
    std::string hand;
    int64_t amount = 0;
};

// The seven-card table as the server has told it: five seats with their occupants and hands, the phase, the pot, the
// price to call, whose turn it is and the lead seat. It holds no timing and draws nothing; the table's controller owns
// it for as long as its scene lives. Seats are the server's, 0 to 4.
class PlayManager_PK : public EnteredTable {
public:
    static constexpr int kSeatCount = five_seat::kSeatCount;
    static constexpr int kNoLeadSeat = -1;
    // The placeholder of a face-down card.
    static constexpr PK_GAMECARD kFaceDown{.Shape_ = 0, .Number_ = PlayingCard::kAce};

    PlayManager_PK();

    // A table starts or is read again.
    void ClearGame();
    // Between hands.
    void InitAfterGame();

    // The controller sets MySeatIndex_ first. False, with nothing changed, for a hand without a number.
    bool Sync(const SC_PK_SYNC_DATA& sync);
    // False when the seat is taken already.
    bool JoinUser(const SC_PK_JOIN_PLAYER& joined);
    void LeaveUser(int SeatIndex);
    void Set_IP_Type() { IP_Type_List_ = groupByAddress(SeatTaken_, IP_Address_); }
    uint8_t Get_IP_Type(int SeatIndex) const { return addressGroupOf(IP_Type_List_, SeatIndex); }

    // Seats
    PK_UserInfo& GetUserInfo(int SeatIndex) { return User_.at(SeatIndex); }
    const PK_UserInfo& GetUserInfo(int SeatIndex) const { return User_.at(SeatIndex); }
    bool GetSeatTaken(int SeatIndex) const;
    PK_PLAY_STATE GetPlayState(int SeatIndex) const { return GetUserInfo(SeatIndex).SeatInfo_.PlayState_; }
    PK_SEAT_STATE GetSeatState(int SeatIndex) const { return GetUserInfo(SeatIndex).SeatInfo_.SeatState_; }
    void ChangeSeatState(int SeatIndex, PK_SEAT_STATE state);
    void ChangePlayState(int SeatIndex, PK_PLAY_STATE state);
    void ChangeAction(int SeatIndex, PK_ACTION action);
    bool isGamePlay(int SeatIndex) const;
    bool isDie(int SeatIndex) const;
    uint32_t GetLiveCount(const five_seat::PerSeat<uint8_t>& pRank) const;
    int32_t GetPersonCount() const;
    static bool isCardOK(PK_GAMECARD card) { return card.isKnown(); }
    static bool isHiddenCardOK(PK_GAMECARD card) { return card.isHidden(); }
    void SetDrwaCard(int SeatIndex, PK_GAMECARD card) { GetUserInfo(SeatIndex).SetDrwaCard(card); }
    void SetOpenCard(int SeatIndex, PK_GAMECARD card) { GetUserInfo(SeatIndex).SetOpenCard(card); }
    int32_t Get_UsingCardBackIndex(int SeatIndex) const { return GetUserInfo(SeatIndex).UsingCardBackIndex_; }
    bool isOwnSeat(int SeatIndex) const { return SeatIndex == MySeatIndex_; }
    // The own seat is drawn at screen place 2.
    int screenPlaceOf(int SeatIndex) const;

    // Money, level and experience; the own seat's are the user's as well.
    int64_t GetCurChip(int SeatIndex) const { return GetUserInfo(SeatIndex).SeatInfo_.CurChip_; }
    void SetCurChip(int SeatIndex, int64_t CurChip);
    void AddCurChip(int SeatIndex, int64_t AddChip);
    void SetCurGem(int SeatIndex, int64_t CurGem) { GetUserInfo(SeatIndex).SeatInfo_.CurGem_ = CurGem; }
    void AddCurGem(int SeatIndex, int64_t AddGem);
    void SetCurEXP(int SeatIndex, int32_t CurEXP);
    void SetMaxEXP(int SeatIndex, int32_t MaxEXP);
    void SetLevel(int SeatIndex, uint8_t Level);
    uint8_t GetLevel(int SeatIndex) const { return GetUserInfo(SeatIndex).SeatInfo_.Level_; }
    void SetWinCount(int SeatIndex, int64_t value) { GetUserInfo(SeatIndex).SeatInfo_.WinCount_ = value; }
    void SetLoseCount(int SeatIndex, int64_t value) { GetUserInfo(SeatIndex).SeatInfo_.LoseCount_ = value; }

    // Bets and results
    int64_t Add_CurBetChip(int SeatIndex, int64_t BetAmount) {
        return GetUserInfo(SeatIndex).Add_CurBetChip(BetAmount);
    }
    int64_t Set_CurBetChip(int SeatIndex, int64_t BetAmount) {
        return GetUserInfo(SeatIndex).Set_CurBetChip(BetAmount);
    }
    int64_t Get_CurBetChip(int SeatIndex) const { return GetUserInfo(SeatIndex).Get_CurBetChip(); }
    int64_t Add_BetChip(int SeatIndex, int64_t BetAmount) { return GetUserInfo(SeatIndex).Add_BetChip(BetAmount); }
    int64_t Set_BetChip(int SeatIndex, int64_t BetAmount) { return GetUserInfo(SeatIndex).Set_BetChip(BetAmount); }
    int64_t Get_BetChip(int SeatIndex) const { return GetUserInfo(SeatIndex).Get_BetChip(); }
    int64_t GetTotalBet(int SeatIndex) const { return Get_BetChip(SeatIndex); }
    void Set_GetChip(int SeatIndex, int64_t value) { GetUserInfo(SeatIndex).Set_GetChip(value); }
    int64_t Get_GetChip(int SeatIndex) const { return GetUserInfo(SeatIndex).Get_GetChip(); }
    void Set_Rank(int SeatIndex, uint8_t rank) { GetUserInfo(SeatIndex).Set_Rank(rank); }
    uint8_t Get_Rank(int SeatIndex) const { return GetUserInfo(SeatIndex).Get_Rank(); }
    const std::string& Get_Pedigree(int SeatIndex) const { return GetUserInfo(SeatIndex).pedigree(); }
    // Every seat's bet of the betting round to 0.
    void ClearRoundBets();

    // The figures of a level-up, kept from the result until it is shown
    void SetCurChip_New(int SeatIndex, int64_t value) { GetUserInfo(SeatIndex).New_CurChip_ = value; }
    void SetCurGem_New(int SeatIndex, int64_t value) { GetUserInfo(SeatIndex).New_CurGem_ = value; }
    void SetRewardType_New(int SeatIndex, uint8_t value) { GetUserInfo(SeatIndex).New_RewardType_ = value; }
    int32_t GetRewardType_New(int SeatIndex) const { return GetUserInfo(SeatIndex).New_RewardType_; }
    void SetLevelUpReward_New(int SeatIndex, int64_t value) { GetUserInfo(SeatIndex).New_LevelUpReward_ = value; }
    int64_t GetLevelUpReward_New(int SeatIndex) const { return GetUserInfo(SeatIndex).New_LevelUpReward_; }
    void SetLevel_New(int SeatIndex, uint8_t value) { GetUserInfo(SeatIndex).New_Level_ = value; }
    uint8_t GetLevel_New(int SeatIndex) const { return GetUserInfo(SeatIndex).New_Level_; }
    void SetCurEXP_New(int SeatIndex, int32_t value) { GetUserInfo(SeatIndex).New_UpExp_ = value; }
    int32_t GetCurEXP_New(int SeatIndex) const { return GetUserInfo(SeatIndex).New_UpExp_; }
    void SetMaxEXP_New(int SeatIndex, int32_t value) { GetUserInfo(SeatIndex).New_MaxExp_ = value; }
    int32_t GetMaxEXP_New(int SeatIndex) const { return GetUserInfo(SeatIndex).New_MaxExp_; }

    // Hand-rank effects
    void setEffects(PedigreeEffects_PK* effects) { effects_ = effects; }
    void PlaySound_Pedigree(PK_RANK pedigree_num) const;
    void MyPlaySound_Pedigree() const { PlaySound_Pedigree(GetUserInfo(MySeatIndex_).GetPedigree()); }
    bool Play_Pedigree_Effect(bool bSoundPlay, int SeatIndex, bool bResult);
    bool Play_UI_Animation(bool bSoundPlay, int SeatIndex, bool bResult);
    bool Play_Pedigree_Particle(bool bSoundPlay, int SeatIndex);
    // A fold shows nothing.
    void Play_Fold_Particle(int /*SeatIndex*/) const {}

    // The tables of one room already tried by a fast join or a table change.
    void Rem_InTableIndex(const TableDataInfo_PK& table);
    const std::vector<const TableDataInfo_PK*>& triedTables() const { return List_Rem_InTableIdx; }
    // The table to change to among the listed ones of the player's room type: the fullest with company and a free
    // seat that has not been tried, else the fullest with a free seat. Without a bet limit only when
    // `mayPlayUnlimited`. Null when there is none.
    const TableDataInfo_PK* ChooseChangeTable(const std::map<int, TableDataInfo_PK>& tables, int roomType,
                                              bool mayPlayUnlimited) const;

    // The hand, record by record: what the table's records change in the model. The controller shows the rest.

    // The antes are in and four cards are to be dealt.
    void TakeFirstCard(const SC_PK_FIRST_CARD& first);
    // The card that a seat gets in round 0 to 3 of the first deal: the own card, else the placeholder.
    PK_GAMECARD FirstCardOf(const SC_PK_FIRST_CARD& first, int SeatIndex, int round) const;
    // At the end of the first deal, for another seat: whether its kept discard and open card were applied.
    struct KeptChoices {
        bool discarded = false;
        bool opened = false;
    };
    KeptChoices ApplyKeptChoices(int SeatIndex);
    // Fills another seat's hand with face-down cards up to the count; returns how many were added.
    int FillFaceDown(int SeatIndex, int count);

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
    // The seats in the order in which they open their hands and take their winnings: from the lead seat.
    std::array<int, kSeatCount> SeatsFromLead() const;

    // A seat is to act; the seconds of its turn.
    double TakeChooseBet(const SC_PK_CHOOSE_BET& turn);
    static double TurnSeconds(PK_TABLE_STATE state);
    // A seat has acted. The controller shows the returned word and sounds.
    BetShown_PK TakeBet(const SC_PK_RST_BET& bet);

    // The result: ranks, bets, winnings and the figures to show after the animation.
    void TakeResult(const SC_PK_GAME_RESULT& result);
    // The history lines of a result, in seat order, for the seats with a name.
    std::vector<ResultLine_PK> ResultHistory(const SC_PK_GAME_RESULT& result) const;
    // The seats that rose a level: kept level above the level.
    std::vector<int> LevelledUp() const;
    // After the level-ups are shown: the kept level and experience become the seats' own.
    void ApplyLevels();

    bool InGameFinishedSync_ = false;
    std::array<bool, kSeatCount> SeatTaken_{};
    PK_TABLE_STATE PK_TABLE_STATE_ = PK_TABLE_STATE::WAIT;
    std::array<bool, kSeatCount> ChatOnOff_{};
    int32_t MySeatIndex_ = 0;
    int64_t Chip_Pot_ = 0;
    int64_t Chip_Call_ = 0;
    uint8_t Cur_Act_Index_ = 0;
    int32_t ZelkIndex_ = kNoLeadSeat;
    int64_t MinEnter_ = 0;
    int64_t Ante_ = 0;
    uint8_t Reserved_ = 0;
    std::array<std::string, kSeatCount> IP_Address_{};
    AddressGroups IP_Type_List_;

private:
    std::array<PK_UserInfo, kSeatCount> User_{};
    std::vector<const TableDataInfo_PK*> List_Rem_InTableIdx;
    std::vector<OpenCardChoice> ZelkCard_List_;
    PedigreeEffects_PK* effects_ = nullptr;
};

}  // namespace zelk
