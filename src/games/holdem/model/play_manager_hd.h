#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/sounds/sound_number.h"
#include "games/common/model/entered_table.h"
#include "games/holdem/model/poker_hand_hd.h"
#include "games/holdem/protocol/holdem_records.h"
#include "lobby/model/table_list_manager.h"

namespace zelk {

struct HD_TABLE_INFO;

// One player at the Hold'em table: the seat record, what it has done and bet in the hand, and its hole cards as far
// as they are known.
struct HD_UserInfo {
    int64_t Total_Bet_Chip_ = 0;  // put into the hand
    int64_t Bet_Chip_ = 0;        // put in during the betting round: the chips in front of the seat
    int64_t Get_Chip_ = 0;        // won, from the result
    uint8_t Rank_ = 0;            // place in the result; 0 not placed
    int64_t New_CurChip_ = 0;
    uint8_t New_Level_ = 0;
    int32_t New_UpExp_ = 0;
    int32_t New_MaxExp_ = 0;
    HD_SHOW_CARD_OPTION ShowOption_ = HD_SHOW_CARD_OPTION::MUCK;
    HD_PLAY_STATE PlayState_ = HD_PLAY_STATE::NONE;
    HD_BETTYPE HD_BETTYPE_ = HD_BETTYPE::FOLD;  // the last action in the hand
    HD_SEAT_INFO SeatInfo_{};
    FAMILY_REGI_INFO Family_Regi_Info_{};
    std::vector<HD_GAMECARD> GameCards_;
    PokerHand_HD PokerHand_HD_;
    std::string Pedigree_;             // the name of the hand as it stands
    std::string Pedigree_Old_;         // the name that last played an effect
    std::array<uint8_t, 10> Marks_{};  // the fire marks shown on the seat

    // The per-hand fields back to their start: no cards, no bets, and FOLD as the last action, so that the player
    // counts as out until the deal or an action says otherwise.
    void Clear();
    int CardCount() const { return static_cast<int>(GameCards_.size()); }
    void AddCard(HD_GAMECARD card) { GameCards_.push_back(card); }
    // Overwrites the card at the index, or appends at exactly the list's end; beyond it nothing.
    void ChangeCardValue(size_t index, HD_GAMECARD card);
    const HD_GAMECARD* GetCard(size_t index) const { return index < GameCards_.size() ? &GameCards_[index] : nullptr; }
    int64_t Get_CurChip() const { return SeatInfo_.CurChip_; }

    // The hand over the board, with exactly two hole cards: false without them or when the cards do not evaluate.
    bool isPedigree(std::span<const HD_GAMECARD> board);
    // The hand's name over the board, or empty.
    const std::string& GetPedigreeStr(std::span<const HD_GAMECARD> board);
    HD_RANK GetPedigree() const { return PokerHand_HD_.GetHighRank(); }
    // The hand's class from three of a kind up, which has an effect; -1 below it.
    int GetPedigreeEffect() const;
    // Whether the name has changed since the last effect; a change is taken as the new last one.
    bool isPedigreeChange();
    void Set_CurChip(int64_t chips) { SeatInfo_.CurChip_ = chips; }
};

// Where the table shows a strong hand. The scene provides them; the model decides when.
class PedigreeEffects_HD {
public:
    virtual ~PedigreeEffects_HD() = default;
    // One of the cheers, at random.
    virtual void cheer() = 0;
    // Over another seat, at its screen place: three of a kind (3) and up.
    virtual void particle(int screenPlace, int number) = 0;
    // The badge for the own hand: 0 three of a kind to 6 royal straight flush.
    virtual void animation(int number) = 0;
    // The dealer names a hand's class.
    virtual void sound(SOUND_NUMBER id) = 0;
};

// The client's picture of the Hold'em table it sits at. Its controller owns it; seats are the server's, 0 to 8, and
// a query about any other number answers false or nothing.
class PlayManager_HD : public EnteredTable {
public:
    static constexpr int kSeatCount = DEFINE_VAL::HD_SEAT_COUNT;
    static constexpr int kOwnPlace = 4;

    PlayManager_HD() { ClearGame(); }

    // Clearing: for a new table; before a sync; before a hand.
    void ClearGame();
    void ClearGameWaitSync();
    void InitAfterGame();

    // Synchronisation. A sync after a clear rebuilds the seats; the hand's sync gives the states, round bets and
    // cards, and a seat that is in the hand and has not folded counts as in it again.
    bool Sync(const SC_HD_SYNC_DATA& sync);
    void SyncGame(const SC_HD_SYNC_DATA_GAME& game);
    // The table's stakes, from the room of the entered table.
    void TakeRoom(const HD_TABLE_INFO* room);

    // Seating. False for a seat that is taken already or that the table does not have.
    bool TakeSeat(const HD_SEAT_INFO& seat, const FAMILY_REGI_INFO& family, std::string_view ip);
    // Frees the seat; the own seat too, so that the next one to sit there is not taken for the player.
    void LeaveUser(int seat);

    // Queries
    static bool hasSeat(int seat) { return seat >= 0 && seat < kSeatCount; }
    bool isMy() const { return MyGetUserInfo() != nullptr; }
    static bool isMy(std::string_view userID);
    // The own seat holds the player's own record: another who took that seat while the player was away is not him.
    bool isMy(int seat) const;
    HD_UserInfo* MyGetUserInfo();
    const HD_UserInfo* MyGetUserInfo() const;
    HD_UserInfo* GetUserInfo(int seat);
    const HD_UserInfo* GetUserInfo(int seat) const;
    const HD_UserInfo* GetUserInfo(std::string_view userID) const;
    int GetUserCount() const { return static_cast<int>(User_.size()); }
    bool GetSeatTaken(int seat) const { return hasSeat(seat) && SeatTaken_[seat]; }
    // Where the seat shows: the own seat at place 4, the others turned round it. Before the player sits, the seat.
    int GetScreenSeatIndex(int seat) const;
    bool isGamePlay(int seat) const;
    bool isDie(int seat) const;

    // A strong hand's effect over the board: the badge for the own seat, the burst over another. Only for a seat in
    // the hand whose hand is new since its last effect, or the own one at the result; false when nothing showed.
    void SetEffects(PedigreeEffects_HD* effects) { effects_ = effects; }
    bool Play_Pedigree_Effect(bool bSoundPlay, int SeatIndex, bool bResult);
    // The name of a hand's class, high card to royal straight flush; nothing for any other number.
    static std::optional<SOUND_NUMBER> pedigreeSound(int rank);
    void PlaySound_Pedigree(int rank);
    // The own hand's class, while the player is seated.
    void MyPlaySound_Pedigree();
    bool Play_UI_Animation(bool bSoundPlay, int SeatIndex, bool bResult);
    bool Play_Pedigree_Particle(bool bSoundPlay, int SeatIndex);
    int GetLiveCount(const PerHoldemSeat<uint8_t>& rank) const;
    // The seats that take part in the hand.
    int GamePlayCount() const;

    // Money of one seat; a seat without a player reads 0 and takes nothing.
    int64_t Get_MyCurChip() const { return isMy(MySeatIndex_) ? GetCurChip(MySeatIndex_) : 0; }
    int64_t GetCurChip(int seat) const;
    void SetCurChip(int seat, int64_t chips);
    int64_t Add_BetChip(int seat, int64_t amount);
    int64_t Get_BetChip(int seat) const;
    int64_t Get_Total_BetChip(int seat) const;
    int64_t Get_GetChip(int seat) const;
    void ChangeSeatState(int seat, HD_SEAT_STATE state);
    void ChangePlayState(int seat, HD_PLAY_STATE state);
    void ChangeAction(int seat, HD_BETTYPE action);

    // Every player, to the debug log.
    void DebugUser() const;

    // Same-IP groups: numbered 1, 2, 3... by their first seat; 0 for a seat in none.
    void Set_IP_Type();
    int Get_IP_Type(int seat) const;

    // The tables of one room already tried by a fast join or a table change.
    void Rem_InTableIndex(const TableDataInfo_HD& table);
    const std::vector<const TableDataInfo_HD*>& triedTables() const { return List_Rem_InTableIdx; }
    // The table to change to among the listed ones of the room: the fullest untried one with company and a free
    // seat, else the fullest with a free seat; null when there is none.
    const TableDataInfo_HD* ChooseChangeTable(const std::map<int, TableDataInfo_HD>& tables, int roomType) const;

    // The hand, record by record: what each record changes in the model. Records for seats without a player change
    // nothing of them.
    void TakeGameStart(const SC_HD_GAME_START& start);
    void TakeBlind(const SC_HD_RST_BLIND& blind);
    void TakePocketCards(const SC_HD_POCKETCARD& dealt);
    void TakeBoard(std::span<const HD_GAMECARD> cards, HD_TABLE_STATE street);
    void TakeChooseBet(const SC_HD_CHOOSE_BET& turn);
    // False, and nothing changed, for a refused bet.
    bool TakeBet(const SC_HD_RST_BET& bet);
    void TakePots(const SC_HD_POT_INFO& pots);
    void TakeOverbetReturn(const SC_HD_RETURN_OVERBET_CHIP& returned);
    void TakeShowCard(const SC_HD_RST_SHOW_CARD& shown);
    void TakeResult(const SC_HD_GAME_RESULT& result);

    bool InGameFinishedSync_ = false;
    std::map<std::string, HD_UserInfo> User_;
    PerHoldemSeat<bool> SeatTaken_{};
    HD_TABLE_STATE HD_TABLE_STATE_ = HD_TABLE_STATE::WAIT;
    PerHoldemSeat<bool> ChatOnOff_ = [] {
        PerHoldemSeat<bool> all{};
        all.fill(true);
        return all;
    }();
    PedigreeEffects_HD* effects_ = nullptr;
    int32_t MySeatIndex_ = -1;
    int64_t Chip_Pot_ = 0;
    int64_t Chip_Call_ = 0;
    int64_t Chip_Min_Raise_ = 0;
    int64_t Chip_Max_Raise_ = 0;
    int64_t Chip_Raise_ = 0;
    int32_t DealerIndex_ = -1;
    uint8_t Reserved_ = 0;
    int64_t AutoRebuyChip_ = 0;
    int64_t SB_ = 0;
    int64_t BB_ = 0;
    int64_t MinBuyIn_ = 0;
    int64_t MaxBuyIn_ = 0;
    std::vector<HD_GAMECARD> CommunityCard_;
    PerHoldemSeat<std::string> IP_Address_{};
    std::map<int, std::vector<int>> IP_Type_List_;
    // The pots as the last notice had them, by slot.
    std::array<int64_t, DEFINE_VAL::MAX_POT_COUNT> Pots_{};

private:
    static std::string keyOf(std::string_view userID);

    std::vector<const TableDataInfo_HD*> List_Rem_InTableIdx;
};

// The amount at that fraction (0 to 1) of a slider from `min` to `max`, in whole steps of `step` (the big blind) and
// never outside the range: the buy-in and the raise both choose so.
int64_t amountAt(int64_t min, int64_t max, int64_t step, float fraction);

// How the round's bets fly into the pots that grew by `growth` (by pot entry, the main pot first): each seat's chips go
// into the pots its own bet reaches, so that an all-in of 100 against bets of 300 sends 100 into the main pot from
// every seat and the other 200 of each into the side pot. A seat's flights come highest entry first, as (entry,
// amount); a growth beyond the bets shown is not flown.
struct PotFlight {
    size_t entry = 0;
    int64_t amount = 0;
    friend bool operator==(const PotFlight&, const PotFlight&) = default;
};
PerHoldemSeat<std::vector<PotFlight>> potFlights(const PerHoldemSeat<int64_t>& bets, std::span<const int64_t> growth);

// The pot's share of each seat that the result names in `Title_`: what is left after the rake, divided evenly, the
// odd chips to the first seats. No seat named: nothing is paid.
PerHoldemSeat<int64_t> potShares(const HD_POT_INFO& pot);

}  // namespace zelk
