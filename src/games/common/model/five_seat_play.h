#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/saturating.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "games/common/model/address_groups.h"
#include "games/common/model/entered_table.h"
#include "games/common/protocol/five_seat_records.h"

namespace zelk {

// How a bet shows on its seat: a word, and up to two sounds.
struct BetShown {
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
struct ResultLine {
    std::string name;
    std::string hand;
    int64_t amount = 0;
};

// The model of a five-seat poker table, which seven-card poker and Badugi share, as the server has told it: five
// seats with their occupants and hands, the phase, the pot, the price to call, whose turn it is and the lead seat,
// and each seat's money, level and experience, which for the own seat are the user's as well. It holds no timing and
// draws nothing; the table's controller owns it for as long as its scene lives. Seats are the server's, 0 to 4.
//
// `Game` names the game's records and states: Hand, Card, Sync, Join, Result, TableState, PlayState, Listed (the
// lobby's table), and the first and last TableState of a hand, kFirstHandPhase and kLastHandPhase.
template <class Game>
class FiveSeatPlay : public EnteredTable {
public:
    using Hand = typename Game::Hand;
    using Card = typename Game::Card;
    using TableState = typename Game::TableState;
    using PlayState = typename Game::PlayState;
    using Listed = typename Game::Listed;
    using Action = five_seat::Action;

    static constexpr int kSeatCount = five_seat::kSeatCount;
    static constexpr int kNoLeadSeat = -1;

    // The placeholder of a face-down card.
    static constexpr Card faceDown() {
        Card card{};
        card.Shape_ = 0;
        card.Number_ = PlayingCard::kAce;
        return card;
    }

    FiveSeatPlay() {
        ChatOnOff_.fill(true);
        for (Hand& user : User_) {
            user.Clear();
            user.SeatInfo_Clear();
        }
        ClearGame();
    }

    // A table starts or is read again.
    void ClearGame() {
        MySeatIndex_ = 0;
        Reserved_ = 0;
        state_ = TableState::WAIT;
        InitAfterGame();
        for (int seat = 0; seat < kSeatCount; ++seat) {
            SeatTaken_[seat] = false;
            User_[seat].Clear();
            User_[seat].SeatInfo_Clear();
            IP_Address_[seat].clear();
        }
        IP_Type_List_.clear();
    }

    // Between hands.
    void InitAfterGame() {
        ZelkIndex_ = kNoLeadSeat;
        Cur_Act_Index_ = 0;
        Chip_Pot_ = 0;
        Chip_Call_ = 0;
        for (Hand& user : User_) user.Clear();
    }

    // The controller sets MySeatIndex_ first. False, with nothing changed, for a hand without a number. A seat that
    // the server reports empty is emptied, whoever sat there before.
    bool Sync(const typename Game::Sync& sync) {
        const bool handIsOn = sync.TableState_ >= Game::kFirstHandPhase && sync.TableState_ <= Game::kLastHandPhase;
        if (handIsOn && sync.GameSeq_ == 0) return false;

        Chip_Pot_ = sync.Chip_Pot_;
        Chip_Call_ = sync.Chip_Call_;
        Cur_Act_Index_ = sync.Cur_Act_Index_;
        state_ = sync.TableState_;
        ZelkIndex_ = sync.ZelkIndex_;  // above 4: none
        for (int seat = 0; seat < kSeatCount; ++seat) {
            Hand& user = User_[seat];
            user.Clear();
            const auto& info = sync.SeatInfos_[seat];
            if (!info.isTaken()) {
                SeatTaken_[seat] = false;
                user.UsingCardBackIndex_ = 0;
                user.SeatInfo_Clear();
                IP_Address_[seat].clear();
                continue;
            }
            SeatTaken_[seat] = true;
            user.UsingCardBackIndex_ = sync.UseCardIndex_[seat];
            user.SeatInfo_ = info;
            user.Family_Regi_Info_ = sync.Family_Regi_Info_[seat];
            IP_Address_[seat] = sync.IP_Address_Info_[seat].IP_Address_;
            if (seat == sync.MyIndex_) UserInfoManager::Instance().PHBG_Chip_() = info.CurChip_;

            const bool dealt = state_ != TableState::WAIT && state_ != TableState::READY_TIME;
            if (!dealt || info.SeatState_ != five_seat::SeatState::GAMING) continue;
            for (const Card& card : sync.UserCardInfo_[seat].Cards_) {
                if (card.isKnown()) {
                    user.AddCard(card);
                } else if (card.isHidden()) {
                    user.AddCard(faceDown());
                }
            }
        }
        Set_IP_Type();
        return true;
    }

    // False when the seat is taken already.
    bool JoinUser(const typename Game::Join& joined) {
        const int seat = joined.UserInfo_[0].SeatIndex_;
        if (SeatTaken_.at(seat)) {
            log::warning("JoinUser {}", seat);
            return false;
        }
        SeatTaken_[seat] = true;
        Hand& user = User_[seat];
        user.SeatInfo_ = joined.UserInfo_[0];
        user.Family_Regi_Info_ = joined.Family_Regi_Info_[0];
        user.UsingCardBackIndex_ = joined.UseCardIndex_;
        IP_Address_[seat] = joined.IP_Address_;
        Set_IP_Type();
        return true;
    }

    void LeaveUser(int SeatIndex) {
        if (!GetSeatTaken(SeatIndex)) return;
        Hand& user = User_[SeatIndex];
        IP_Address_[SeatIndex].clear();
        auto& info = user.SeatInfo_;
        info.Level_ = 0;
        info.UserName_ = {};
        info.CurChip_ = 0;
        info.CurEXP_ = 0;
        info.UploadPic_ = 0;
        info.NationCode_ = 0;
        info.SeatState_ = five_seat::SeatState::NONE;
        user.Family_Regi_Info_ = {};
        user.UsingCardBackIndex_ = 0;
        user.Clear();
        SeatTaken_[SeatIndex] = false;
        Set_IP_Type();
    }

    void Set_IP_Type() { IP_Type_List_ = groupByAddress(SeatTaken_, IP_Address_); }
    uint8_t Get_IP_Type(int SeatIndex) const { return addressGroupOf(IP_Type_List_, SeatIndex); }

    // Seats. Only these queries take any number, and answer false outside the table.
    bool GetSeatTaken(int SeatIndex) const { return SeatIndex >= 0 && SeatIndex < kSeatCount && SeatTaken_[SeatIndex]; }
    bool isGamePlay(int SeatIndex) const {
        return GetSeatTaken(SeatIndex) && GetPlayState(SeatIndex) != PlayState::NONE &&
               GetSeatState(SeatIndex) == five_seat::SeatState::GAMING;
    }
    bool isDie(int SeatIndex) const {
        return GetSeatTaken(SeatIndex) &&
               (GetPlayState(SeatIndex) == PlayState::DIE || GetUserInfo(SeatIndex).GetAction() == Action::DIE);
    }

    Hand& GetUserInfo(int SeatIndex) { return User_.at(SeatIndex); }
    const Hand& GetUserInfo(int SeatIndex) const { return User_.at(SeatIndex); }
    PlayState GetPlayState(int SeatIndex) const { return GetUserInfo(SeatIndex).SeatInfo_.PlayState_; }
    five_seat::SeatState GetSeatState(int SeatIndex) const { return GetUserInfo(SeatIndex).SeatInfo_.SeatState_; }
    void ChangeSeatState(int SeatIndex, five_seat::SeatState state) {
        if (GetSeatTaken(SeatIndex)) GetUserInfo(SeatIndex).SeatInfo_.SeatState_ = state;
    }
    void ChangePlayState(int SeatIndex, PlayState state) {
        if (GetSeatTaken(SeatIndex)) GetUserInfo(SeatIndex).SeatInfo_.PlayState_ = state;
    }
    void ChangeAction(int SeatIndex, Action action) {
        if (GetSeatTaken(SeatIndex)) GetUserInfo(SeatIndex).SetAction(action);
    }
    uint32_t GetLiveCount(const five_seat::PerSeat<uint8_t>& pRank) const {
        uint32_t live = 0;
        for (int seat = 0; seat < kSeatCount; ++seat) live += SeatTaken_[seat] && pRank[seat] != 0 ? 1 : 0;
        return live;
    }
    int32_t GetPersonCount() const { return static_cast<int32_t>(std::ranges::count(SeatTaken_, true)); }
    static bool isCardOK(const PlayingCard& card) { return card.isKnown(); }
    static bool isHiddenCardOK(const PlayingCard& card) { return card.isHidden(); }
    int32_t Get_UsingCardBackIndex(int SeatIndex) const { return GetUserInfo(SeatIndex).UsingCardBackIndex_; }
    bool isOwnSeat(int SeatIndex) const { return SeatIndex == MySeatIndex_; }
    TableState state() const { return state_; }
    void setState(TableState state) { state_ = state; }
    // The own seat is drawn at screen place 2.
    int screenPlaceOf(int SeatIndex) const { return ConstFunctions::GetScreenPos(SeatIndex, MySeatIndex_); }
    // Fills a seat's hand with face-down cards up to the count; returns how many were added.
    int FillFaceDown(int SeatIndex, int count) {
        Hand& user = GetUserInfo(SeatIndex);
        int added = 0;
        for (; user.CardCount() < count; ++added) user.AddCard(faceDown());
        return added;
    }
    // The seats in the order in which they are dealt, open their hands and take their winnings: from the lead seat,
    // or from seat 0 without one.
    std::array<int, kSeatCount> SeatsFromLead() const {
        std::array<int, kSeatCount> seats{};
        const int start = ZelkIndex_ < 1 ? 0 : ZelkIndex_ % kSeatCount;
        for (int step = 0; step < kSeatCount; ++step) seats[step] = (start + step) % kSeatCount;
        return seats;
    }

    // Money, level and experience; the own seat's are the user's as well.
    int64_t GetCurChip(int SeatIndex) const { return GetUserInfo(SeatIndex).SeatInfo_.CurChip_; }
    void SetCurChip(int SeatIndex, int64_t CurChip) {
        GetUserInfo(SeatIndex).Set_CurChip(CurChip);
        if (isOwnSeat(SeatIndex)) UserInfoManager::Instance().PHBG_Chip_() = CurChip;
    }
    void AddCurChip(int SeatIndex, int64_t AddChip) {
        Hand& user = GetUserInfo(SeatIndex);
        user.Set_CurChip(saturatingAdd(user.Get_CurChip(), AddChip));
        if (isOwnSeat(SeatIndex)) {
            int64_t& own = UserInfoManager::Instance().PHBG_Chip_();
            own = saturatingAdd(own, AddChip);
        }
    }
    void SetCurGem(int SeatIndex, int64_t CurGem) { GetUserInfo(SeatIndex).SeatInfo_.CurGem_ = CurGem; }
    void AddCurGem(int SeatIndex, int64_t AddGem) {
        auto& info = GetUserInfo(SeatIndex).SeatInfo_;
        info.CurGem_ = saturatingAdd(info.CurGem_, AddGem);
        if (isOwnSeat(SeatIndex)) {
            int64_t& own = UserInfoManager::Instance().Gem_;
            own = saturatingAdd(own, AddGem);
        }
    }
    void SetCurEXP(int SeatIndex, int32_t CurEXP) {
        GetUserInfo(SeatIndex).SeatInfo_.CurEXP_ = CurEXP;
        if (isOwnSeat(SeatIndex)) UserInfoManager::Instance().Exp_ = CurEXP;
    }
    void SetMaxEXP(int SeatIndex, int32_t MaxEXP) {
        GetUserInfo(SeatIndex).SeatInfo_.MaxEXP_ = MaxEXP;
        if (isOwnSeat(SeatIndex)) UserInfoManager::Instance().MaxExp_ = MaxEXP;
    }
    void SetLevel(int SeatIndex, uint8_t Level) {
        GetUserInfo(SeatIndex).SeatInfo_.Level_ = Level;
        if (isOwnSeat(SeatIndex)) UserInfoManager::Instance().Level_ = Level;
    }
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
    void Set_GetChip(int SeatIndex, int64_t value) { GetUserInfo(SeatIndex).Set_GetChip(value); }
    int64_t Get_GetChip(int SeatIndex) const { return GetUserInfo(SeatIndex).Get_GetChip(); }
    void Set_Rank(int SeatIndex, uint8_t rank) { GetUserInfo(SeatIndex).Set_Rank(rank); }
    uint8_t Get_Rank(int SeatIndex) const { return GetUserInfo(SeatIndex).Get_Rank(); }
    const std::string& Get_Pedigree(int SeatIndex) const { return GetUserInfo(SeatIndex).pedigree(); }
    // Every seat's bet of the betting round to 0.
    void ClearRoundBets() {
        for (Hand& user : User_) user.Set_CurBetChip(0);
    }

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
    // A fold shows nothing.
    void Play_Fold_Particle(int /*SeatIndex*/) const {}

    // The tables of one room already tried by a fast join or a table change.
    void Rem_InTableIndex(const Listed& table) {
        if (!List_Rem_InTableIdx.empty() && List_Rem_InTableIdx.front()->RoomType_ != table.RoomType_) {
            List_Rem_InTableIdx.clear();
        } else if (table.PlayerCount_ == 0) {
            List_Rem_InTableIdx.clear();
        }
        if (std::ranges::find(List_Rem_InTableIdx, &table) == List_Rem_InTableIdx.end())
            List_Rem_InTableIdx.push_back(&table);
    }
    const std::vector<const Listed*>& triedTables() const { return List_Rem_InTableIdx; }
    // The table to change to among the listed ones of the player's room type: the fullest with company and a free
    // seat that has not been tried, else the fullest with a free seat. Without a bet limit only when
    // `mayPlayUnlimited`. Null when there is none.
    const Listed* ChooseChangeTable(const std::map<int, Listed>& tables, int roomType, bool mayPlayUnlimited) const {
        std::vector<const Listed*> candidates;
        for (const auto& [index, table] : tables) {
            if (table.RoomType_ != roomType || table.TableIndex_ == TableIndex_) continue;
            if (table.BetLimit_ == 0 && !mayPlayUnlimited) continue;
            candidates.push_back(&table);
        }
        std::ranges::stable_sort(candidates, [](const Listed* a, const Listed* b) {
            return a->PlayerCount_ != b->PlayerCount_ ? a->PlayerCount_ > b->PlayerCount_
                                                      : a->TableIndex_ < b->TableIndex_;
        });
        const auto untried = [this](const Listed* table) {
            return std::ranges::find(List_Rem_InTableIdx, table) == List_Rem_InTableIdx.end();
        };
        for (const bool needsCompany : {true, false}) {
            for (const Listed* table : candidates) {
                const bool fits = table->PlayerCount_ < kSeatCount && (!needsCompany || table->PlayerCount_ >= 1);
                if (fits && untried(table)) return table;
            }
        }
        return nullptr;
    }

    // The hand, record by record: what the server's records change in the model. The controller shows the rest.

    // The card that a seat gets in round 0 to 3 of the first deal: the own card, else the placeholder.
    template <class FirstCard>
    Card FirstCardOf(const FirstCard& first, int SeatIndex, int round) const {
        return isOwnSeat(SeatIndex) ? first.MyCard_.at(round) : faceDown();
    }

    // A seat has acted. The controller shows the returned word and sounds.
    BetShown TakeBet(const five_seat::BetMade& bet) {
        const int seat = bet.SeatIndex_;
        Hand& user = GetUserInfo(seat);
        user.SetAction(bet.Act_Index_);
        user.SetBetNothing(false);
        user.Add_BetChip(bet.Bet_Chip_);
        user.Add_CurBetChip(bet.Bet_Chip_);
        SetCurChip(seat, bet.Left_Chip_);
        Chip_Pot_ = bet.Pot_Chip_;

        BetShown shown;
        if (bet.Act_Index_ == Action::DIE) {
            showAs(shown, Action::DIE);
            ChangePlayState(seat, PlayState::DIE);
            return shown;
        }
        ChangePlayState(seat, PlayState::BET_DONE);
        if (user.Get_CurChip() > 0) {
            showAs(shown, bet.Act_Index_);
            const bool raised =
                bet.Act_Index_ == Action::BBING || bet.Act_Index_ == Action::DDADANG || bet.Act_Index_ == Action::HALF;
            shown.offersReserve = !isOwnSeat(seat) && raised;
            return shown;
        }
        shown.allIn = true;
        if (bet.Bet_Chip_ <= 0) {
            user.SetBetNothing(true);
            showAs(shown, bet.Act_Index_ == Action::CALL ? Action::CALL : Action::CHECK);
            return shown;
        }
        shown.word = STRING_NUMBER::WORD_ALLIN;
        shown.sound = SOUND_NUMBER::ALL_IN;
        shown.thenSound = SOUND_NUMBER::BET_ALLIN;
        if (!isOwnSeat(seat)) {
            int64_t highest = 0;
            for (int other = 0; other < kSeatCount; ++other) {
                if (!isOwnSeat(other)) highest = std::max(highest, Get_CurBetChip(other));
            }
            shown.offersReserve = Get_CurBetChip(MySeatIndex_) < highest;
        }
        return shown;
    }

    // The result: ranks, bets, winnings, and the figures to show after the animation. The cards of a seat in the
    // showdown are turned over.
    void TakeResult(const typename Game::Result& result) {
        state_ = TableState::RESULT;
        ClearRoundBets();
        for (int seat = 0; seat < kSeatCount; ++seat) {
            if (!isGamePlay(seat)) continue;
            Hand& user = User_[seat];
            if (result.Rank_[seat] != 0) {
                const auto& cards = result.UserCard_[seat].Cards_;
                for (int slot = 0; slot < static_cast<int>(cards.size()); ++slot) {
                    if (cards[slot].isKnown()) user.ChangeCardValue(slot, cards[slot]);
                }
            }
            Set_Rank(seat, result.Rank_[seat]);
            Set_BetChip(seat, result.BetChip_[seat]);
            Set_GetChip(seat, result.GetChip_[seat]);
            SetCurChip(seat, result.CurChip_[seat]);
            SetCurChip_New(seat, result.CurChip_[seat]);
            SetCurGem_New(seat, result.ResultGem_[seat]);
            SetRewardType_New(seat, static_cast<uint8_t>(result.RewardType_[seat]));
            SetLevelUpReward_New(seat, result.LevelUpReward_[seat]);
            SetLevel_New(seat, result.ResultLevel_[seat]);
            SetCurEXP_New(seat, result.ResultExp_[seat]);
            SetMaxEXP_New(seat, result.MaxExp_[seat]);
        }
    }
    // The history lines of a result, in seat order, for the seats with a name. `nameOf` names the hand that a seat's
    // known result cards make, or gives an empty name. A seat that won by the others' folds is named a winner.
    template <class Namer>
    std::vector<ResultLine> resultLines(const typename Game::Result& result, Namer nameOf) const {
        uint32_t live = 0;
        for (const uint8_t rank : result.Rank_) live += rank != 0 ? 1 : 0;
        std::vector<ResultLine> lines;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            const std::string name = result.UserNick_[seat].UserName_;
            if (name.empty()) continue;
            const uint8_t rank = result.Rank_[seat];
            if (rank < 1 || rank > kSeatCount) {
                lines.push_back({name, tr(STRING_NUMBER::WORD_DIE), saturatingSub(0, result.BetChip_[seat])});
                continue;
            }
            std::vector<Card> known;
            for (const Card& card : result.UserCard_[seat].Cards_) {
                if (card.isKnown()) known.push_back(card);
            }
            std::string handName = nameOf(known);
            if (result.GetChip_[seat] > 0) {
                if (handName.empty() || isDie(seat) || live <= 1) handName = tr(STRING_NUMBER::WORD_WIN);
                lines.push_back({name, handName, result.GetChip_[seat]});
            } else {
                lines.push_back({name, handName, saturatingSub(0, result.BetChip_[seat])});
            }
        }
        return lines;
    }

    // The seats that rose a level: kept level above the level.
    std::vector<int> LevelledUp() const {
        std::vector<int> seats;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            if (isGamePlay(seat) && GetLevel_New(seat) > GetLevel(seat)) seats.push_back(seat);
        }
        return seats;
    }
    // After the level-ups are shown: the kept level and experience become the seats' own.
    void ApplyLevels() {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            if (!isGamePlay(seat)) continue;
            SetLevel(seat, GetLevel_New(seat));
            SetCurEXP(seat, GetCurEXP_New(seat));
            SetMaxEXP(seat, GetMaxEXP_New(seat));
            SetLevelUpReward_New(seat, 0);
        }
    }

    bool InGameFinishedSync_ = false;
    std::array<bool, kSeatCount> SeatTaken_{};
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

protected:
    // The antes are in, and the four first cards are to be dealt to the seats that paid one: they begin in `dealt`.
    template <class FirstCard>
    void takeAntes(const FirstCard& first, TableState dealt, PlayState choosing) {
        InitAfterGame();
        ClearRoundBets();
        state_ = dealt;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            if (first.Bet_Chip_[seat] > 0) {
                ChangeAction(seat, Action::ANTE);
                ChangeSeatState(seat, five_seat::SeatState::GAMING);
                ChangePlayState(seat, choosing);
                Chip_Pot_ = saturatingAdd(Chip_Pot_, first.Bet_Chip_[seat]);
            }
            Set_BetChip(seat, first.Bet_Chip_[seat]);
            if (GetSeatTaken(seat)) SetCurChip(seat, first.User_Chip_[seat]);
        }
    }

    TableState state_ = TableState::WAIT;

private:
    static void showAs(BetShown& shown, Action action) {
        const auto look = [&](STRING_NUMBER word, SOUND_NUMBER sound) {
            shown.word = word;
            shown.sound = sound;
        };
        switch (action) {
            case Action::CHECK: look(STRING_NUMBER::WORD_CHECK, SOUND_NUMBER::BET_CHECK); break;
            case Action::BBING: look(STRING_NUMBER::WORD_BBING, SOUND_NUMBER::BET_BBING); break;
            case Action::CALL: look(STRING_NUMBER::WORD_CALL, SOUND_NUMBER::BET_CALL); break;
            case Action::DDADANG: look(STRING_NUMBER::WORD_DOUBLE, SOUND_NUMBER::BET_DOUBLE); break;
            case Action::HALF: look(STRING_NUMBER::WORD_HALF, SOUND_NUMBER::BET_HALF); break;
            case Action::DIE: look(STRING_NUMBER::WORD_DIE, SOUND_NUMBER::BET_DIE); break;
            default: break;
        }
    }

    std::array<Hand, kSeatCount> User_{};
    std::vector<const Listed*> List_Rem_InTableIdx;
};

}  // namespace zelk
