#include "games/poker/model/play_manager_pk.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/const_functions.h"
#include "foundation/strings/string_manager.h"
#include "foundation/user_info_manager.h"
#include "games/common/model/saturating.h"

namespace zelk {
namespace {

using enum PK_TABLE_STATE;

bool isHandPhase(PK_TABLE_STATE state) {
    return state >= WAIT_CHOOSE_CARD && state <= BETTING_7;
}

// Round the table from the lead seat, or from seat 0 without one.
int startSeat(int lead) {
    return lead < 1 ? 0 : lead % PlayManager_PK::kSeatCount;
}

bool raises(PK_ACTION action) {
    return action == PK_ACTION::BBING || action == PK_ACTION::DDADANG || action == PK_ACTION::HALF;
}

struct ActionLook {
    STRING_NUMBER word;
    SOUND_NUMBER sound;
};

ActionLook lookOf(PK_ACTION action) {
    switch (action) {
        case PK_ACTION::CHECK: return {STRING_NUMBER::WORD_CHECK, SOUND_NUMBER::BET_CHECK};
        case PK_ACTION::BBING: return {STRING_NUMBER::WORD_BBING, SOUND_NUMBER::BET_BBING};
        case PK_ACTION::CALL: return {STRING_NUMBER::WORD_CALL, SOUND_NUMBER::BET_CALL};
        case PK_ACTION::DDADANG: return {STRING_NUMBER::WORD_DOUBLE, SOUND_NUMBER::BET_DOUBLE};
        case PK_ACTION::HALF: return {STRING_NUMBER::WORD_HALF, SOUND_NUMBER::BET_HALF};
        case PK_ACTION::DIE: return {STRING_NUMBER::WORD_DIE, SOUND_NUMBER::BET_DIE};
        default: return {BetShown_PK::kNoWord, BetShown_PK::kNoSound};
    }
}

}  // namespace

PlayManager_PK::PlayManager_PK() {
    ChatOnOff_.fill(true);
    for (PK_UserInfo& user : User_) {
        user.Clear();
        user.SeatInfo_Clear();
    }
    ClearGame();
}

void PlayManager_PK::ClearGame() {
    MySeatIndex_ = 0;
    Chip_Pot_ = 0;
    Chip_Call_ = 0;
    Cur_Act_Index_ = 0;
    ZelkIndex_ = kNoLeadSeat;
    PK_TABLE_STATE_ = WAIT;
    Reserved_ = 0;
    InitAfterGame();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SeatTaken_[seat] = false;
        User_[seat].Clear();
        User_[seat].SeatInfo_Clear();
        IP_Address_[seat].clear();
    }
    IP_Type_List_.clear();
    ZelkCard_List_.clear();
}

void PlayManager_PK::InitAfterGame() {
    ZelkIndex_ = kNoLeadSeat;
    Cur_Act_Index_ = 0;
    Chip_Pot_ = 0;
    Chip_Call_ = 0;
    for (PK_UserInfo& user : User_) user.Clear();
}

bool PlayManager_PK::Sync(const SC_PK_SYNC_DATA& sync) {
    if (isHandPhase(sync.TableState_) && sync.GameSeq_ == 0) return false;

    Chip_Pot_ = sync.Chip_Pot_;
    Chip_Call_ = sync.Chip_Call_;
    Cur_Act_Index_ = sync.Cur_Act_Index_;
    PK_TABLE_STATE_ = sync.TableState_;
    ZelkIndex_ = sync.ZelkIndex_;  // above 4: none
    ZelkCard_List_.clear();

    for (int seat = 0; seat < kSeatCount; ++seat) {
        PK_UserInfo& user = User_[seat];
        user.Clear();
        const PK_SEAT_INFO& info = sync.SeatInfos_[seat];
        // A seat that the server reports empty is empty here too, whoever sat there before.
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

        if (PK_TABLE_STATE_ == WAIT || PK_TABLE_STATE_ == READY_TIME || info.SeatState_ != PK_SEAT_STATE::GAMING)
            continue;
        for (const PK_GAMECARD& card : sync.UserCardInfo_[seat].Cards_) {
            if (card.isKnown()) {
                user.AddCard(card);
            } else if (card.isHidden()) {
                user.AddCard(kFaceDown);
            }
        }
    }
    Set_IP_Type();
    return true;
}

bool PlayManager_PK::JoinUser(const SC_PK_JOIN_PLAYER& joined) {
    const int seat = joined.UserInfo_[0].SeatIndex_;
    if (SeatTaken_.at(seat)) {
        log::error("JoinUser {}", seat);
        return false;
    }
    SeatTaken_[seat] = true;
    PK_UserInfo& user = User_[seat];
    user.SeatInfo_ = joined.UserInfo_[0];
    user.Family_Regi_Info_ = joined.Family_Regi_Info_[0];
    user.UsingCardBackIndex_ = joined.UseCardIndex_;
    IP_Address_[seat] = joined.IP_Address_;
    Set_IP_Type();
    return true;
}

void PlayManager_PK::LeaveUser(int SeatIndex) {
    if (!SeatTaken_.at(SeatIndex)) return;
    PK_UserInfo& user = User_[SeatIndex];
    IP_Address_[SeatIndex].clear();
    PK_SEAT_INFO& info = user.SeatInfo_;
    info.Level_ = 0;
    info.UserName_ = {};
    info.CurChip_ = 0;
    info.CurEXP_ = 0;
    info.UploadPic_ = 0;
    info.NationCode_ = 0;
    info.SeatState_ = PK_SEAT_STATE::NONE;
    user.Family_Regi_Info_ = {};
    user.UsingCardBackIndex_ = 0;
    user.Clear();
    SeatTaken_[SeatIndex] = false;
    Set_IP_Type();
}

bool PlayManager_PK::GetSeatTaken(int SeatIndex) const {
    return SeatIndex >= 0 && SeatIndex < kSeatCount && SeatTaken_[SeatIndex];
}

void PlayManager_PK::ChangeSeatState(int SeatIndex, PK_SEAT_STATE state) {
    if (GetSeatTaken(SeatIndex)) GetUserInfo(SeatIndex).SeatInfo_.SeatState_ = state;
}

void PlayManager_PK::ChangePlayState(int SeatIndex, PK_PLAY_STATE state) {
    if (GetSeatTaken(SeatIndex)) GetUserInfo(SeatIndex).SeatInfo_.PlayState_ = state;
}

void PlayManager_PK::ChangeAction(int SeatIndex, PK_ACTION action) {
    if (GetSeatTaken(SeatIndex)) GetUserInfo(SeatIndex).SetAction(action);
}

bool PlayManager_PK::isGamePlay(int SeatIndex) const {
    return GetSeatTaken(SeatIndex) && GetPlayState(SeatIndex) != PK_PLAY_STATE::NONE &&
           GetSeatState(SeatIndex) == PK_SEAT_STATE::GAMING;
}

bool PlayManager_PK::isDie(int SeatIndex) const {
    return GetSeatTaken(SeatIndex) &&
           (GetPlayState(SeatIndex) == PK_PLAY_STATE::DIE || GetUserInfo(SeatIndex).GetAction() == PK_ACTION::DIE);
}

uint32_t PlayManager_PK::GetLiveCount(const five_seat::PerSeat<uint8_t>& pRank) const {
    uint32_t live = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) live += SeatTaken_[seat] && pRank[seat] != 0 ? 1 : 0;
    return live;
}

int32_t PlayManager_PK::GetPersonCount() const {
    return static_cast<int32_t>(std::ranges::count(SeatTaken_, true));
}

int PlayManager_PK::screenPlaceOf(int SeatIndex) const {
    return ConstFunctions::GetScreenPos_PK(SeatIndex, MySeatIndex_);
}

void PlayManager_PK::SetCurChip(int SeatIndex, int64_t CurChip) {
    GetUserInfo(SeatIndex).Set_CurChip(CurChip);
    if (isOwnSeat(SeatIndex)) UserInfoManager::Instance().PHBG_Chip_() = CurChip;
}

void PlayManager_PK::AddCurChip(int SeatIndex, int64_t AddChip) {
    PK_UserInfo& user = GetUserInfo(SeatIndex);
    user.Set_CurChip(saturatingAdd(user.Get_CurChip(), AddChip));
    if (isOwnSeat(SeatIndex)) {
        int64_t& own = UserInfoManager::Instance().PHBG_Chip_();
        own = saturatingAdd(own, AddChip);
    }
}

void PlayManager_PK::AddCurGem(int SeatIndex, int64_t AddGem) {
    PK_SEAT_INFO& info = GetUserInfo(SeatIndex).SeatInfo_;
    info.CurGem_ = saturatingAdd(info.CurGem_, AddGem);
    if (isOwnSeat(SeatIndex)) {
        int64_t& own = UserInfoManager::Instance().Gem_;
        own = saturatingAdd(own, AddGem);
    }
}

void PlayManager_PK::SetCurEXP(int SeatIndex, int32_t CurEXP) {
    GetUserInfo(SeatIndex).SeatInfo_.CurEXP_ = CurEXP;
    if (isOwnSeat(SeatIndex)) UserInfoManager::Instance().Exp_ = CurEXP;
}

void PlayManager_PK::SetMaxEXP(int SeatIndex, int32_t MaxEXP) {
    GetUserInfo(SeatIndex).SeatInfo_.MaxEXP_ = MaxEXP;
    if (isOwnSeat(SeatIndex)) UserInfoManager::Instance().MaxExp_ = MaxEXP;
}

void PlayManager_PK::SetLevel(int SeatIndex, uint8_t Level) {
    GetUserInfo(SeatIndex).SeatInfo_.Level_ = Level;
    if (isOwnSeat(SeatIndex)) UserInfoManager::Instance().Level_ = Level;
}

void PlayManager_PK::ClearRoundBets() {
    for (PK_UserInfo& user : User_) user.Set_CurBetChip(0);
}

void PlayManager_PK::PlaySound_Pedigree(PK_RANK pedigree_num) const {
    if (effects_ && pedigree_num < PK_RANK::COUNT) effects_->playHandName(pedigree_num);
}

bool PlayManager_PK::Play_Pedigree_Effect(bool bSoundPlay, int SeatIndex, bool bResult) {
    return isOwnSeat(SeatIndex) ? Play_UI_Animation(bSoundPlay, SeatIndex, bResult)
                                : Play_Pedigree_Particle(bSoundPlay, SeatIndex);
}

bool PlayManager_PK::Play_UI_Animation(bool bSoundPlay, int SeatIndex, bool bResult) {
    constexpr int kFirstAnimated = static_cast<int>(PK_RANK::THREE_OF_A_KIND);
    constexpr int kFullHouse = static_cast<int>(PK_RANK::FULL_HOUSE) - kFirstAnimated;
    if (!GetSeatTaken(SeatIndex)) return false;
    PK_UserInfo& user = GetUserInfo(SeatIndex);
    if (!user.isPedigree()) return false;
    if (!user.isPedigreeChange() && !bResult) return false;

    int effect = user.GetPedigreeEffect();
    if (effect >= kFirstAnimated) {
        effect -= kFirstAnimated;
        if (effects_) effects_->animation(effect);
    }
    if (effect < kFullHouse && !bSoundPlay) return false;
    if (effect >= kFullHouse && effects_) effects_->cheer();
    PlaySound_Pedigree(user.GetPedigree());
    return true;
}

bool PlayManager_PK::Play_Pedigree_Particle(bool bSoundPlay, int SeatIndex) {
    if (!GetSeatTaken(SeatIndex)) return false;
    PK_UserInfo& user = GetUserInfo(SeatIndex);
    if (!user.isPedigree() || !user.isPedigreeChange()) return false;

    const int number = user.GetPedigreeEffect();
    if (number >= static_cast<int>(PK_RANK::THREE_OF_A_KIND)) {
        if (effects_) {
            effects_->particle(screenPlaceOf(SeatIndex), number);
            effects_->cheer();
        }
    } else if (!bSoundPlay) {
        return false;
    }
    PlaySound_Pedigree(user.GetPedigree());
    return true;
}

void PlayManager_PK::Rem_InTableIndex(const TableDataInfo_PK& table) {
    if (!List_Rem_InTableIdx.empty() && List_Rem_InTableIdx.front()->RoomType_ != table.RoomType_) {
        List_Rem_InTableIdx.clear();
    } else if (table.PlayerCount_ == 0) {
        List_Rem_InTableIdx.clear();
    }
    if (std::ranges::find(List_Rem_InTableIdx, &table) == List_Rem_InTableIdx.end())
        List_Rem_InTableIdx.push_back(&table);
}

const TableDataInfo_PK* PlayManager_PK::ChooseChangeTable(const std::map<int, TableDataInfo_PK>& tables, int roomType,
                                                          bool mayPlayUnlimited) const {
    std::vector<const TableDataInfo_PK*> candidates;
    for (const auto& [index, table] : tables) {
        if (table.RoomType_ != roomType || table.TableIndex_ == TableIndex_) continue;
        if (table.BetLimit_ == 0 && !mayPlayUnlimited) continue;
        candidates.push_back(&table);
    }
    std::ranges::stable_sort(candidates, [](const TableDataInfo_PK* a, const TableDataInfo_PK* b) {
        return a->PlayerCount_ != b->PlayerCount_ ? a->PlayerCount_ > b->PlayerCount_ : a->TableIndex_ < b->TableIndex_;
    });
    const auto untried = [this](const TableDataInfo_PK* table) {
        return std::ranges::find(List_Rem_InTableIdx, table) == List_Rem_InTableIdx.end();
    };
    for (const bool needsCompany : {true, false}) {
        for (const TableDataInfo_PK* table : candidates) {
            const bool fits = table->PlayerCount_ < kSeatCount && (!needsCompany || table->PlayerCount_ >= 1);
            if (fits && untried(table)) return table;
        }
    }
    return nullptr;
}

void PlayManager_PK::TakeFirstCard(const SC_PK_FIRST_CARD& first) {
    InitAfterGame();
    ZelkCard_List_.clear();
    ClearRoundBets();
    PK_TABLE_STATE_ = WAIT_CHOOSE_CARD;
    Chip_Pot_ = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (first.Bet_Chip_[seat] > 0) {
            ChangeAction(seat, PK_ACTION::ANTE);
            ChangeSeatState(seat, PK_SEAT_STATE::GAMING);
            ChangePlayState(seat, PK_PLAY_STATE::CHOOSE_CARD_DRAW);
            Chip_Pot_ += first.Bet_Chip_[seat];
        }
        Set_BetChip(seat, first.Bet_Chip_[seat]);
        if (GetSeatTaken(seat)) SetCurChip(seat, first.User_Chip_[seat]);
    }
}

PK_GAMECARD PlayManager_PK::FirstCardOf(const SC_PK_FIRST_CARD& first, int SeatIndex, int round) const {
    return isOwnSeat(SeatIndex) ? first.MyCard_.at(round) : kFaceDown;
}

PlayManager_PK::KeptChoices PlayManager_PK::ApplyKeptChoices(int SeatIndex) {
    PK_UserInfo& user = GetUserInfo(SeatIndex);
    KeptChoices applied;
    if (user.GetDrwaCard().Number_ != 0) {
        user.RemoveCard(0);
        applied.discarded = true;
    }
    if (user.GetOpenCard().Number_ != 0) {
        user.ChangeCardValue(2, user.GetOpenCard());
        applied.opened = true;
    }
    return applied;
}

int PlayManager_PK::FillFaceDown(int SeatIndex, int count) {
    PK_UserInfo& user = GetUserInfo(SeatIndex);
    int added = 0;
    for (; user.CardCount() < count; ++added) user.AddCard(kFaceDown);
    return added;
}

int PlayManager_PK::CardCustomSort(const OpenCardChoice& a, const OpenCardChoice& b) {
    const auto compare = [](int x, int y) { return x < y ? -1 : (x > y ? 1 : 0); };
    const int byNumber = compare(b.Number_, a.Number_);
    return byNumber != 0 ? byNumber : compare(a.Shape_, b.Shape_);
}

void PlayManager_PK::AddZelkCard(uint8_t SeatIndex, PK_GAMECARD card) {
    ZelkCard_List_.push_back({.SeatIndex_ = SeatIndex, .Number_ = card.Number_, .Shape_ = card.Shape_});
    ZelkCardSort();
}

void PlayManager_PK::ZelkCardSort() {
    for (OpenCardChoice& choice : ZelkCard_List_) {
        if (choice.Number_ == PlayingCard::kAce) choice.Number_ = PlayingCard::kHighAce;
    }
    if (ZelkCard_List_.size() > 1) {
        std::ranges::stable_sort(
            ZelkCard_List_, [](const OpenCardChoice& a, const OpenCardChoice& b) { return CardCustomSort(a, b) < 0; });
    }
}

bool PlayManager_PK::TakeFirstLead() {
    if (ZelkCard_List_.size() <= 1) return false;
    ZelkIndex_ = ZelkCard_List_.front().SeatIndex_;
    ZelkCard_List_.clear();
    return true;
}

void PlayManager_PK::TakeCardAdd(const SC_PK_CARD_ADD& added) {
    PK_TABLE_STATE_ = added.TableState_;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!GetSeatTaken(seat)) continue;
        PK_UserInfo& user = User_[seat];
        const PK_GAMECARD card = added.AddCard_[seat];
        if (card.isKnown()) {
            user.AddCard(user.CardCount(), card);
        } else if (card.isHidden()) {
            user.AddCard(user.CardCount(), kFaceDown);
        }
    }
    ClearRoundBets();
}

std::array<int, PlayManager_PK::kSeatCount> PlayManager_PK::SeatsFromLead() const {
    std::array<int, kSeatCount> seats{};
    const int start = startSeat(ZelkIndex_);
    for (int step = 0; step < kSeatCount; ++step) seats[step] = (start + step) % kSeatCount;
    return seats;
}

std::vector<int> PlayManager_PK::DealOrder(const SC_PK_CARD_ADD& added) const {
    std::vector<int> order;
    for (const int seat : SeatsFromLead()) {
        const PK_GAMECARD card = added.AddCard_[seat];
        if (isGamePlay(seat) && !isDie(seat) && (card.isKnown() || card.isHidden())) order.push_back(seat);
    }
    return order;
}

double PlayManager_PK::TurnSeconds(PK_TABLE_STATE state) {
    constexpr double kTurn = 7;
    constexpr double kLastTurn = 10;
    return state == BETTING_7 ? kLastTurn : kTurn;
}

double PlayManager_PK::TakeChooseBet(const SC_PK_CHOOSE_BET& turn) {
    PK_TABLE_STATE_ = turn.TableState_;
    const int64_t call = five_seat::priceOf(turn.Bet_Amount_, PK_ACTION::CALL);
    Chip_Call_ = std::max<int64_t>(call, 0);
    Cur_Act_Index_ = turn.SeatIndex_;
    ChangePlayState(turn.SeatIndex_, PK_PLAY_STATE::BET);
    return TurnSeconds(turn.TableState_);
}

BetShown_PK PlayManager_PK::TakeBet(const SC_PK_RST_BET& bet) {
    const int seat = bet.SeatIndex_;
    PK_UserInfo& user = GetUserInfo(seat);
    user.SetAction(bet.Act_Index_);
    user.Add_BetChip(bet.Bet_Chip_);
    user.Add_CurBetChip(bet.Bet_Chip_);
    SetCurChip(seat, bet.Left_Chip_);
    Chip_Pot_ = bet.Pot_Chip_;

    BetShown_PK shown;
    if (bet.Act_Index_ == PK_ACTION::DIE) {
        const ActionLook look = lookOf(PK_ACTION::DIE);
        shown.word = look.word;
        shown.sound = look.sound;
        ChangePlayState(seat, PK_PLAY_STATE::DIE);
        return shown;
    }
    ChangePlayState(seat, PK_PLAY_STATE::BET_DONE);

    if (user.Get_CurChip() > 0) {
        const ActionLook look = lookOf(bet.Act_Index_);
        shown.word = look.word;
        shown.sound = look.sound;
        shown.offersReserve = !isOwnSeat(seat) && raises(bet.Act_Index_);
        return shown;
    }

    shown.allIn = true;
    if (bet.Bet_Chip_ <= 0) {
        const ActionLook look = lookOf(bet.Act_Index_ == PK_ACTION::CALL ? PK_ACTION::CALL : PK_ACTION::CHECK);
        shown.word = look.word;
        shown.sound = look.sound;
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

void PlayManager_PK::TakeResult(const SC_PK_GAME_RESULT& result) {
    PK_TABLE_STATE_ = RESULT;
    ClearRoundBets();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!isGamePlay(seat)) continue;
        PK_UserInfo& user = User_[seat];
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

std::vector<ResultLine_PK> PlayManager_PK::ResultHistory(const SC_PK_GAME_RESULT& result) const {
    uint32_t live = 0;
    for (const uint8_t rank : result.Rank_) live += rank != 0 ? 1 : 0;

    std::vector<ResultLine_PK> lines;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const std::string name = result.UserNick_[seat].UserName_;
        if (name.empty()) continue;
        const uint8_t rank = result.Rank_[seat];
        if (rank < 1 || rank > kSeatCount) {
            lines.push_back({name, tr(STRING_NUMBER::WORD_DIE), -result.BetChip_[seat]});
            continue;
        }
        PokerHand_PK hand;
        for (const PK_GAMECARD& card : result.UserCard_[seat].Cards_) {
            if (card.isKnown()) hand.PutCard(card);
        }
        std::string handName = hand.Estimate() ? hand.GetJokboString() : std::string();
        if (result.GetChip_[seat] > 0) {
            if (handName.empty() || isDie(seat) || live <= 1) handName = tr(STRING_NUMBER::WORD_WIN);
            lines.push_back({name, handName, result.GetChip_[seat]});
        } else {
            lines.push_back({name, handName, -result.BetChip_[seat]});
        }
    }
    return lines;
}

std::vector<int> PlayManager_PK::LevelledUp() const {
    std::vector<int> seats;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (isGamePlay(seat) && GetLevel_New(seat) > GetLevel(seat)) seats.push_back(seat);
    }
    return seats;
}

void PlayManager_PK::ApplyLevels() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!isGamePlay(seat)) continue;
        SetLevel(seat, GetLevel_New(seat));
        SetCurEXP(seat, GetCurEXP_New(seat));
        SetMaxEXP(seat, GetMaxEXP_New(seat));
        SetLevelUpReward_New(seat, 0);
    }
}

}  // namespace zelk
