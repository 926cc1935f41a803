/*
 * Turns the server's table and hand records into a model of seats, stacks, bets, cards and pots
 * that can be queried. User_ is keyed by lower-cased user ID, while SeatTaken_, IP_Address_ and
 * MySeatIndex_ go by seat, so seating changes have to keep them in step. A resume needs
 * ClearGameWaitSync, then Sync, then SyncGame; a hand begins with TakeGameStart and runs through
 * blinds, pocket cards, board, turns and bets to TakeResult. The hand effects evaluate the cards
 * those steps leave and go out through effects_. The free functions work out slider amounts, pot
 * flights and pot shares without touching the model.
 */
#include "games/holdem/model/play_manager_hd.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "foundation/saturating.h"
#include "foundation/user_info_manager.h"
#include "games/common/model/hand_class_sound.h"
#include "games/holdem/protocol/holdem_lobby_records.h"

namespace zelk {

// SeatInfo_ and Family_Regi_Info_ are left alone, so the player keeps seat, stack and seat state
// from one hand to the next.
void HD_UserInfo::Clear() {
    Total_Bet_Chip_ = 0;
    Bet_Chip_ = 0;
    Get_Chip_ = 0;
    Rank_ = 0;
    New_CurChip_ = 0;
    New_Level_ = 0;
    New_UpExp_ = 0;
    New_MaxExp_ = 0;
    ShowOption_ = HD_SHOW_CARD_OPTION::MUCK;
    PlayState_ = HD_PLAY_STATE::NONE;
    HD_BETTYPE_ = HD_BETTYPE::FOLD;
    GameCards_.clear();
    PokerHand_HD_.Clear();
    Pedigree_.clear();
    // With the last effect's name forgotten, a hand of the same name can play its effect again in
    // the next deal.
    Pedigree_Old_.clear();
}

// Rebuilds the evaluator from the hole cards and the board on each call. GetPedigree and
// GetPedigreeEffect read what this leaves in PokerHand_HD_, so it has to run before them.
// Pedigree_ is written only on success; a failed call leaves the earlier name standing.
bool HD_UserInfo::isPedigree(std::span<const HD_GAMECARD> board) {
    if (GameCards_.size() != DEFINE_VAL::HD_POCKET_CARD_COUNT) return false;
    PokerHand_HD_.Clear();
    for (const HD_GAMECARD& card : GameCards_) PokerHand_HD_.PutCard(card);
    for (const HD_GAMECARD& card : board) PokerHand_HD_.PutCard(card);
    if (!PokerHand_HD_.Estimate()) return false;
    Pedigree_ = PokerHand_HD_.GetJokboString();
    return true;
}

const std::string& HD_UserInfo::GetPedigreeStr(std::span<const HD_GAMECARD> board) {
    // Emptied first because isPedigree keeps the old name when it fails; its result can then be
    // ignored and a failure reads as an empty name.
    Pedigree_.clear();
    isPedigree(board);
    return Pedigree_;
}

int HD_UserInfo::GetPedigreeEffect() const {
    const HD_RANK rank = GetPedigree();
    return rank >= HandClass::THREE_OF_A_KIND && rank < HandClass::COUNT ? static_cast<int>(rank) : -1;
}

// Asking uses the change up: after a pair becomes two pair, the first call answers true and a
// second one false until the name changes again.
bool HD_UserInfo::isPedigreeChange() {
    if (Pedigree_ == Pedigree_Old_) return false;
    Pedigree_Old_ = Pedigree_;
    return true;
}

void HD_UserInfo::ChangeCardValue(size_t index, HD_GAMECARD card) {
    // The cards have to come in order when the list is empty: index 0 appends, then index 1 does.
    // Index 1 on an empty list is past the end and is dropped.
    if (index < GameCards_.size()) {
        GameCards_[index] = card;
    } else if (index == GameCards_.size()) {
        GameCards_.push_back(card);
    }
}

void PlayManager_HD::DebugUser() const {
    for (const auto& [id, user] : User_) {
        log::debug("UserID_ : {}", user.SeatInfo_.UserID_);
        log::debug("UserName_ : {}", user.SeatInfo_.UserName_);
        log::debug("SeatIndex_ : {}", user.SeatInfo_.SeatIndex_);
    }
}

// The tables already tried are not forgotten here, so a search that goes on over several tables
// still knows them.
void PlayManager_HD::ClearGame() {
    DealerIndex_ = -1;
    MySeatIndex_ = -1;
    HD_TABLE_STATE_ = HD_TABLE_STATE::WAIT;
    Reserved_ = 0;
    Chip_Pot_ = 0;
    Chip_Call_ = 0;
    AutoRebuyChip_ = 0;
    SB_ = BB_ = MinBuyIn_ = MaxBuyIn_ = 0;
    ClearGameWaitSync();
}

// Empties the seats but keeps the table state, the stakes, the dealer and MySeatIndex_. Sync fills
// in what it is given, and isMy(int) checks the record in the seat, so an own seat number left
// from before does not count by itself.
void PlayManager_HD::ClearGameWaitSync() {
    User_.clear();
    SeatTaken_.fill(false);
    for (std::string& ip : IP_Address_) ip.clear();
    IP_Type_List_.clear();
    InitAfterGame();
}

// Everyone stays seated. Each player goes back to play state NONE with FOLD as the action, so
// whatever gives a seat its state for the new hand has to come after this.
void PlayManager_HD::InitAfterGame() {
    Chip_Pot_ = 0;
    Chip_Call_ = 0;
    Pots_.fill(0);
    for (auto& [id, user] : User_) user.Clear();
    CommunityCard_.clear();
}

std::string PlayManager_HD::keyOf(std::string_view userID) {
    std::string key(userID);
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which a plain char may hold for bytes above 127. IDs that differ only in case end up on the
    // same key.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

bool PlayManager_HD::isMy(std::string_view userID) {
    return keyOf(userID) == keyOf(UserInfoManager::Instance().UserID_);
}

// Only User_ is emptied here. SeatTaken_ and IP_Address_ are filled but not reset, so
// ClearGameWaitSync has to run first or a seat left in the meantime would still read as taken.
bool PlayManager_HD::Sync(const SC_HD_SYNC_DATA& sync) {
    User_.clear();
    DealerIndex_ = isHoldemSeat(sync.DealerIndex_) ? sync.DealerIndex_ : 0;
    AutoRebuyChip_ = sync.AutoRebuyChip_;
    HD_TABLE_STATE_ = sync.TableState_;
    // The record's arrays go by entry, the model's by seat. If entry 0 names seat 5, the family
    // info and address come from entry 0, while SeatTaken_[5] and IP_Address_[5] are set.
    for (int entry = 0; entry < kSeatCount; ++entry) {
        const HD_SEAT_INFO& info = sync.SeatInfos_[entry];
        // The record has vouched for the seat of every taken entry; an empty one says nothing.
        if (!info.isTaken() || !hasSeat(info.SeatIndex_)) continue;
        SeatTaken_[info.SeatIndex_] = true;
        HD_UserInfo user;
        user.SeatInfo_ = info;
        user.Family_Regi_Info_ = sync.Family_Regi_Info_[entry];
        User_[keyOf(info.UserID_)] = std::move(user);
        if (isMy(info.UserID_)) MySeatIndex_ = info.SeatIndex_;
        IP_Address_[info.SeatIndex_] = sync.IP_Address_Info_[entry].IP_Address_;
    }
    // Grouping compares all seats with each other, so it waits until every address is in.
    Set_IP_Type();
    return true;
}

// Needs Sync to have run: it looks up the players Sync created and reads the table state it set.
// The arrays of this record are indexed by seat, not by entry.
void PlayManager_HD::SyncGame(const SC_HD_SYNC_DATA_GAME& game) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        HD_UserInfo* user = GetUserInfo(seat);
        if (!user) continue;
        user->PlayState_ = game.PlayState_[seat];
        user->Bet_Chip_ = game.RoundBet_[seat];
        // The comparison relies on the order of HD_TABLE_STATE, where the streets from PRE_FLOP on
        // come after the blinds.
        const bool dealt = HD_TABLE_STATE_ >= HD_TABLE_STATE::PRE_FLOP && user->PlayState_ != HD_PLAY_STATE::NONE;
        if (dealt) {
            user->GameCards_.assign(game.PocketCard_[seat].Cards_.begin(), game.PocketCard_[seat].Cards_.end());
        }
        // A seat still in the hand plays on, also while the blinds are asked before the deal: only a fold puts it
        // out. What it staked before the resume is not known; its round bet is, and the stake counts from there.
        const bool live = user->PlayState_ != HD_PLAY_STATE::NONE && user->PlayState_ != HD_PLAY_STATE::FOLDED;
        // A new record starts with FOLD as its action, which isDie takes as out. ANTE stands for
        // still in, without claiming a bet.
        user->HD_BETTYPE_ = live ? HD_BETTYPE::ANTE : HD_BETTYPE::FOLD;
        user->Total_Bet_Chip_ = user->Bet_Chip_;
    }
    CommunityCard_.clear();
    if (HD_TABLE_STATE_ >= HD_TABLE_STATE::FLOP) {
        for (const HD_GAMECARD& card : game.CommunityCard_) {
            if (card.isKnown()) CommunityCard_.push_back(card);
        }
    }
    // The amounts are taken only when the action is on the player's own seat. The chosen raise
    // starts at the minimum.
    if (isMy(MySeatIndex_) && game.ActionUser_ == MySeatIndex_) {
        Chip_Call_ = game.CallAmount_;
        Chip_Min_Raise_ = Chip_Raise_ = game.MinRaise_;
        Chip_Max_Raise_ = game.MaxRaise_;
    }
}

void PlayManager_HD::TakeRoom(const HD_TABLE_INFO* room) {
    if (!room) return;
    SB_ = room->SB_;
    BB_ = room->BB_;
    MinBuyIn_ = room->MinBuyIn_;
    MaxBuyIn_ = room->MaxBuyIn_;
}

bool PlayManager_HD::TakeSeat(const HD_SEAT_INFO& seat, const FAMILY_REGI_INFO& family, std::string_view ip) {
    const int index = seat.SeatIndex_;
    if (!hasSeat(index)) return false;
    if (SeatTaken_[index]) {
        log::warning("TakeSeat {}", index);
        return false;
    }
    SeatTaken_[index] = true;
    HD_UserInfo& user = User_[keyOf(seat.UserID_)];
    // The lookup creates a record for a new ID but returns the existing one for a known ID, whose
    // bets and cards must not carry over.
    user.Clear();
    user.SeatInfo_ = seat;
    user.Family_Regi_Info_ = family;
    if (isMy(seat.UserID_)) MySeatIndex_ = index;
    IP_Address_[index] = ip;
    Set_IP_Type();
    return true;
}

void PlayManager_HD::LeaveUser(int seat) {
    if (!GetSeatTaken(seat)) return;
    SeatTaken_[seat] = false;
    IP_Address_[seat].clear();
    // The map is keyed by ID, so the record is found by the seat stored in it.
    std::erase_if(User_, [seat](const auto& entry) { return entry.second.SeatInfo_.SeatIndex_ == seat; });
    if (seat == MySeatIndex_) MySeatIndex_ = -1;
    Set_IP_Type();
}

bool PlayManager_HD::isMy(int seat) const {
    const HD_UserInfo* user = hasSeat(seat) && seat == MySeatIndex_ ? GetUserInfo(seat) : nullptr;
    return user && isMy(std::string_view(user->SeatInfo_.UserID_));
}

HD_UserInfo* PlayManager_HD::MyGetUserInfo() {
    const auto found = User_.find(keyOf(UserInfoManager::Instance().UserID_));
    return found == User_.end() ? nullptr : &found->second;
}

const HD_UserInfo* PlayManager_HD::MyGetUserInfo() const {
    return const_cast<PlayManager_HD&>(*this).MyGetUserInfo();
}

// Searches by the seat in each record, as the map is keyed by ID. The pointer goes into User_ and
// holds until that player's record is erased, as LeaveUser, Sync and the clears do.
HD_UserInfo* PlayManager_HD::GetUserInfo(int seat) {
    if (!hasSeat(seat)) return nullptr;
    for (auto& [id, user] : User_) {
        if (user.SeatInfo_.SeatIndex_ == seat) return &user;
    }
    return nullptr;
}

const HD_UserInfo* PlayManager_HD::GetUserInfo(int seat) const {
    // The cast is only for sharing the search, which changes nothing; the result is const again.
    return const_cast<PlayManager_HD&>(*this).GetUserInfo(seat);
}

const HD_UserInfo* PlayManager_HD::GetUserInfo(std::string_view userID) const {
    const auto found = User_.find(keyOf(userID));
    return found == User_.end() ? nullptr : &found->second;
}

int PlayManager_HD::GetScreenSeatIndex(int seat) const {
    if (!isMy(MySeatIndex_)) return seat;
    // Seats turn so that the own one lands on kOwnPlace. With nine seats and the own seat 7, seat
    // 7 gives 4 and seat 8 gives 5. Seat 0 gives -3, and since % keeps the sign, adding kSeatCount
    // and reducing again makes it 6.
    return ((seat - MySeatIndex_ + kOwnPlace) % kSeatCount + kSeatCount) % kSeatCount;
}

// A folded player still takes part, since FOLDED is not NONE; isDie tells who is out. Seats
// without a buy-in or sitting out do not count, even when a play state was set for them.
bool PlayManager_HD::isGamePlay(int seat) const {
    const HD_UserInfo* user = GetSeatTaken(seat) ? GetUserInfo(seat) : nullptr;
    if (!user) return false;
    if (HD_TABLE_STATE_ == HD_TABLE_STATE::WAIT || HD_TABLE_STATE_ == HD_TABLE_STATE::WAIT_START) return false;
    using enum HD_SEAT_STATE;
    const HD_SEAT_STATE state = user->SeatInfo_.SeatState_;
    if (state == NONE || state == NOT_BUYIN || state == MUST_BREAK || state == SIT_OUT) return false;
    return user->PlayState_ != HD_PLAY_STATE::NONE;
}

bool PlayManager_HD::isDie(int seat) const {
    const HD_UserInfo* user = GetSeatTaken(seat) ? GetUserInfo(seat) : nullptr;
    // Either sign is enough. The action matters on its own because TakeResult replaces the play
    // state of a folded player with RESULT, and because a player not yet dealt in still has FOLD
    // from Clear. An empty seat answers false.
    return user && (user->PlayState_ == HD_PLAY_STATE::FOLDED || user->HD_BETTYPE_ == HD_BETTYPE::FOLD);
}

int PlayManager_HD::GetLiveCount(const PerHoldemSeat<uint8_t>& rank) const {
    int count = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Rank 0 means not placed, so only places 1 to 9 are counted.
        if (GetSeatTaken(seat) && GetUserInfo(seat) && rank[seat] >= 1 && rank[seat] <= 9) ++count;
    }
    return count;
}

int PlayManager_HD::GamePlayCount() const {
    int count = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) count += isGamePlay(seat) ? 1 : 0;
    return count;
}

int64_t PlayManager_HD::GetCurChip(int seat) const {
    const HD_UserInfo* user = GetUserInfo(seat);
    return user ? user->Get_CurChip() : 0;
}

void PlayManager_HD::SetCurChip(int seat, int64_t chips) {
    if (HD_UserInfo* user = GetUserInfo(seat)) user->Set_CurChip(chips);
}

int64_t PlayManager_HD::Add_BetChip(int seat, int64_t amount) {
    HD_UserInfo* user = GetUserInfo(seat);
    if (!user) return 0;
    // The two sums part ways later: TakePots sets the round bet back to 0, while the total runs on
    // to the end of the hand.
    user->Total_Bet_Chip_ = saturatingAdd(user->Total_Bet_Chip_, amount);
    return user->Bet_Chip_ = saturatingAdd(user->Bet_Chip_, amount);
}

int64_t PlayManager_HD::Get_BetChip(int seat) const {
    const HD_UserInfo* user = GetUserInfo(seat);
    return user ? user->Bet_Chip_ : 0;
}

int64_t PlayManager_HD::Get_Total_BetChip(int seat) const {
    const HD_UserInfo* user = GetUserInfo(seat);
    return user ? user->Total_Bet_Chip_ : 0;
}

int64_t PlayManager_HD::Get_GetChip(int seat) const {
    const HD_UserInfo* user = GetUserInfo(seat);
    return user ? user->Get_Chip_ : 0;
}

void PlayManager_HD::ChangeSeatState(int seat, HD_SEAT_STATE state) {
    if (HD_UserInfo* user = GetSeatTaken(seat) ? GetUserInfo(seat) : nullptr) user->SeatInfo_.SeatState_ = state;
}

void PlayManager_HD::ChangePlayState(int seat, HD_PLAY_STATE state) {
    if (HD_UserInfo* user = GetSeatTaken(seat) ? GetUserInfo(seat) : nullptr) user->PlayState_ = state;
}

void PlayManager_HD::ChangeAction(int seat, HD_BETTYPE action) {
    if (HD_UserInfo* user = GetUserInfo(seat)) user->HD_BETTYPE_ = action;
}

void PlayManager_HD::Set_IP_Type() {
    IP_Type_List_.clear();
    // Each seat is compared with the later ones only, so the last seat needs no turn as first.
    // Free seats and empty addresses match nothing, and a seat on its own makes no group.
    for (int first = 0; first < kSeatCount - 1; ++first) {
        std::vector<int> group{first};
        for (int other = first + 1; other < kSeatCount; ++other) {
            const bool same = SeatTaken_[first] && SeatTaken_[other] && !IP_Address_[first].empty() &&
                              IP_Address_[first] == IP_Address_[other];
            if (same) group.push_back(other);
        }
        if (group.size() > 1) IP_Type_List_[first] = std::move(group);
    }
}

int PlayManager_HD::Get_IP_Type(int seat) const {
    int number = 0;
    // The map runs in order of first seat, so the count is the group's number. With seats 0 and 3
    // on one address and 2 and 5 on another, seat 5 gets 2.
    for (const auto& [first, group] : IP_Type_List_) {
        ++number;
        if (std::ranges::find(group, seat) != group.end()) return number;
    }
    return 0;
}

// Tables are kept and compared by address and are not owned, so the entries have to outlive this
// list; the first one is read here to see its room. A table of another room, or one without
// players, starts the list afresh with itself as the first entry.
void PlayManager_HD::Rem_InTableIndex(const TableDataInfo_HD& table) {
    const bool otherRoom = !List_Rem_InTableIdx.empty() && List_Rem_InTableIdx.front()->RoomType_ != table.RoomType_;
    if (otherRoom || table.PlayerCount_ == 0) List_Rem_InTableIdx.clear();
    if (std::ranges::find(List_Rem_InTableIdx, &table) == List_Rem_InTableIdx.end())
        List_Rem_InTableIdx.push_back(&table);
}

const TableDataInfo_HD* PlayManager_HD::ChooseChangeTable(const std::map<int, TableDataInfo_HD>& tables,
                                                          int roomType) const {
    std::vector<const TableDataInfo_HD*> candidates;
    for (const auto& [index, table] : tables) {
        if (table.RoomType_ == roomType && table.TableIndex_ != TableIndex_) candidates.push_back(&table);
    }
    // The sort is stable, so tables with equal player counts stay in the order of the map.
    std::ranges::stable_sort(candidates, [](const TableDataInfo_HD* a, const TableDataInfo_HD* b) {
        return a->PlayerCount_ > b->PlayerCount_;
    });
    const auto untried = [this](const TableDataInfo_HD* table) {
        return std::ranges::find(List_Rem_InTableIdx, table) == List_Rem_InTableIdx.end();
    };
    // The second pass can only add empty tables, since the first has tried all others. With tables
    // at 6 of 6, 3 of 6 and 0 of 6, the first pass skips the full one and takes the one with 3; if
    // that was tried already, the second pass takes the empty one.
    for (const bool needsCompany : {true, false}) {
        for (const TableDataInfo_HD* table : candidates) {
            const bool fits = table->PlayerCount_ < table->Player_ && (!needsCompany || table->PlayerCount_ >= 1);
            if (fits && untried(table)) return table;
        }
    }
    return nullptr;
}

void PlayManager_HD::TakeGameStart(const SC_HD_GAME_START& start) {
    // Has to come first: it puts every play state back to NONE and would wipe the BLIND states set
    // below.
    InitAfterGame();
    HD_TABLE_STATE_ = HD_TABLE_STATE::BLIND;
    DealerIndex_ = isHoldemSeat(start.DealerIndex_) ? start.DealerIndex_ : 0;
    for (int seat = 0; seat < kSeatCount; ++seat) ChangePlayState(seat, HD_PLAY_STATE::BLIND);
}

void PlayManager_HD::TakeBlind(const SC_HD_RST_BLIND& blind) {
    if (blind.Result_ != HD_BLIND_RESULT::SUCCEED) return;
    // The pot belongs to the table, so it is taken even when the seat has no player in the model.
    Chip_Pot_ = blind.TotalPot_;
    const int seat = blind.SeatIndex_;
    if (!GetUserInfo(seat)) return;
    // BlindChip_ is what is added to the bet, while LeftChip_ replaces the stack. The stack is not
    // worked out here, so it cannot drift from the server's.
    Add_BetChip(seat, blind.BlindChip_);
    SetCurChip(seat, blind.LeftChip_);
    // Posting brings a player who sat out back to the table.
    ChangeSeatState(seat, HD_SEAT_STATE::JOINED_TABLE);
    ChangePlayState(seat, HD_PLAY_STATE::BLIND_DONE);
    ChangeAction(seat, blind.BlindType_);
}

void PlayManager_HD::TakePocketCards(const SC_HD_POCKETCARD& dealt) {
    HD_TABLE_STATE_ = HD_TABLE_STATE::PRE_FLOP;
    // Others' cards are placeholders, the ace of spades, until they are shown.
    constexpr HD_GAMECARD kPlaceholder{.Shape_ = 0, .Number_ = PlayingCard::kAce};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        HD_UserInfo* user = GetUserInfo(seat);
        if (dealt.PlayUser_[seat] != 1 || !user) continue;
        user->GameCards_.clear();
        // Entry 0 holds the player's own cards, whatever the seat. For the others the loop only
        // sets how many placeholders they get, which TakeShowCard and TakeResult later overwrite.
        for (const HD_GAMECARD& card : dealt.PocketCards_[0].Cards_) user->AddCard(isMy(seat) ? card : kPlaceholder);
        user->SeatInfo_.SeatState_ = HD_SEAT_STATE::JOINED_TABLE;
        user->PlayState_ = HD_PLAY_STATE::BLIND_DONE;
        // Takes the place of the FOLD left by Clear; without it isDie would count the dealt seat
        // as out.
        user->HD_BETTYPE_ = HD_BETTYPE::ANTE;
    }
}

// Appends to the board, so each call should bring just the street's new cards. Unknown cards are
// skipped, and the board stops growing at HD_COMMUNITY_CARD_COUNT.
void PlayManager_HD::TakeBoard(std::span<const HD_GAMECARD> cards, HD_TABLE_STATE street) {
    HD_TABLE_STATE_ = street;
    for (const HD_GAMECARD& card : cards) {
        if (card.isKnown() && CommunityCard_.size() < DEFINE_VAL::HD_COMMUNITY_CARD_COUNT)
            CommunityCard_.push_back(card);
    }
}

void PlayManager_HD::TakeChooseBet(const SC_HD_CHOOSE_BET& turn) {
    HD_TABLE_STATE_ = turn.TableState_;
    Chip_Pot_ = turn.TotalPot_;
    const int seat = turn.SeatIndex_;
    ChangePlayState(seat, HD_PLAY_STATE::BET);
    // The seat's stack is the server's as its turn begins.
    SetCurChip(seat, turn.CurChip_);
    // Call and raise amounts are kept for the own turn only; another seat's turn must not
    // overwrite them.
    if (!isMy(seat)) return;
    Chip_Call_ = turn.Call_Amount_;
    Chip_Min_Raise_ = Chip_Raise_ = turn.Min_Raise_;
    Chip_Max_Raise_ = turn.Max_Raise_;
}

bool PlayManager_HD::TakeBet(const SC_HD_RST_BET& bet) {
    if (bet.Result_ != HD_BET_RESULT::SUCCEED) return false;
    const int seat = bet.SeatIndex_;
    Chip_Pot_ = bet.Pot_Chip_;
    if (!GetUserInfo(seat)) return true;
    // Bet_Chip_ is the amount of this one action: a bet of 100 followed by one of 200 leaves a
    // round bet of 300.
    Add_BetChip(seat, bet.Bet_Chip_);
    SetCurChip(seat, bet.Left_Chip_);
    ChangeAction(seat, bet.Act_Index_);
    const bool folded = bet.Act_Index_ == HD_BETTYPE::FOLD;
    // An empty stack means all-in unless the player folded, so the fold is checked first.
    const bool allIn = !folded && bet.Left_Chip_ == 0;
    ChangePlayState(seat, folded ? HD_PLAY_STATE::FOLDED : allIn ? HD_PLAY_STATE::ALL_IN : HD_PLAY_STATE::BET_DONE);
    return true;
}

void PlayManager_HD::TakePots(const SC_HD_POT_INFO& pots) {
    Chip_Pot_ = pots.TotalPot_;
    for (const HD_POT_INFO& pot : pots.pots()) Pots_[pot.Priority_] = pot.PotChip_;
    // The chips in front of the seats have moved into the pots. Whoever needs the round's bets,
    // for example as input to potFlights, has to read them before this call.
    for (auto& [id, user] : User_) user.Bet_Chip_ = 0;
}

void PlayManager_HD::TakeOverbetReturn(const SC_HD_RETURN_OVERBET_CHIP& returned) {
    HD_UserInfo* user = GetUserInfo(returned.SeatIndex_);
    if (!user) return;
    // More than the model knows of may come back after a resume: a stake never goes below nothing.
    const int64_t back = std::max<int64_t>(returned.ReturnChip_, 0);
    // Round bet and total are limited separately. With 300 in front, 200 back leaves 100 and 500
    // back leaves 0. If TakePots has already zeroed the round bet, it stays at 0 and only the
    // total goes down.
    user->Bet_Chip_ = std::max<int64_t>(user->Bet_Chip_ - std::min(back, user->Bet_Chip_), 0);
    user->Total_Bet_Chip_ = std::max<int64_t>(user->Total_Bet_Chip_ - std::min(back, user->Total_Bet_Chip_), 0);
    user->Set_CurChip(returned.ResultChip_);
}

void PlayManager_HD::TakeShowCard(const SC_HD_RST_SHOW_CARD& shown) {
    HD_UserInfo* user = GetUserInfo(shown.SeatIndex_);
    if (!user) return;
    user->ShowOption_ = shown.ShowOption_;
    // The show option is noted for the own seat too, but its cards are already known and are not
    // replaced.
    if (!isGamePlay(shown.SeatIndex_) || isMy(shown.SeatIndex_)) return;
    for (size_t index = 0; index < DEFINE_VAL::HD_POCKET_CARD_COUNT; ++index) {
        const HD_GAMECARD card = shown.PocketCards_[0].Cards_[index];
        // A player may show one card only; the other keeps its placeholder.
        if (card.isKnown()) user->ChangeCardValue(index, card);
    }
}

void PlayManager_HD::TakeResult(const SC_HD_GAME_RESULT& result) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (!isGamePlay(seat)) continue;
        // isGamePlay has already found the record for this seat, so the pointer is not null here.
        HD_UserInfo& user = *GetUserInfo(seat);
        user.PlayState_ = HD_PLAY_STATE::RESULT;
        // A seat without a place keeps the cards the model had for it, so the placeholders of a
        // folded hand stay.
        if (result.Rank_[seat] != 0) {
            for (size_t index = 0; index < DEFINE_VAL::HD_POCKET_CARD_COUNT; ++index) {
                const HD_GAMECARD card = result.UserCard_[seat].Cards_[index];
                if (card.isKnown()) user.ChangeCardValue(index, card);
            }
        }
        user.Rank_ = result.Rank_[seat];
        user.Get_Chip_ = result.GetChip_[seat];
        user.Set_CurChip(result.CurChip_[seat]);
        user.New_CurChip_ = result.CurChip_[seat];
        user.New_Level_ = result.ResultLevel_[seat];
        user.New_UpExp_ = result.ResultExp_[seat];
        user.New_MaxExp_ = result.MaxExp_[seat];
    }
    HD_TABLE_STATE_ = HD_TABLE_STATE::RESULT;
}

int64_t amountAt(int64_t min, int64_t max, int64_t step, float fraction) {
    if (max <= min) return std::max<int64_t>(min, 0);
    const float clamped = std::clamp(fraction, 0.0f, 1.0f);
    // The product is taken in double because a float cannot hold every whole number above
    // 16,777,216, and chip amounts can be larger.
    int64_t amount = min + static_cast<int64_t>(static_cast<double>(max - min) * clamped);
    if (step > 0) amount = amount / step * step;
    return std::clamp(amount, min, max);
}

PerHoldemSeat<std::vector<PotFlight>> potFlights(const PerHoldemSeat<int64_t>& bets, std::span<const int64_t> growth) {
    // What each seat has not yet paid carries over from pot to pot. With bets of 100, 300 and 300
    // and growth of 300 and 400, the first pot takes 100 from each, leaving 0, 200 and 200, and
    // the second takes those 200s.
    PerHoldemSeat<int64_t> left{};
    for (size_t seat = 0; seat < left.size(); ++seat) left[seat] = std::max<int64_t>(bets[seat], 0);
    PerHoldemSeat<std::vector<PotFlight>> flights{};
    for (size_t entry = 0; entry < growth.size(); ++entry) {
        int64_t rest = growth[entry];
        PerHoldemSeat<int64_t> paid{};
        // Layer by layer: every seat still paying puts in what the smallest of their bets leaves, until the pot has
        // grown as far as it did; a last layer too small for that is shared evenly, the odd chips to the first seats.
        while (rest > 0) {
            int64_t level = 0;
            int64_t payers = 0;
            for (const int64_t bet : left) {
                if (bet <= 0) continue;
                level = payers == 0 ? bet : std::min(level, bet);
                ++payers;
            }
            // The bets are used up before the growth is, so the remainder is not flown.
            if (payers == 0) break;
            // Dividing instead of multiplying level by payers gives the same answer without the
            // risk of overflow.
            const bool whole = level <= rest / payers;
            const int64_t each = whole ? level : rest / payers;
            // With three bets of 50 and a growth of 100, the level of 50 is above 100 / 3, so each
            // pays 33 and the first seat pays the odd chip: 34, 33 and 33.
            int64_t odd = whole ? 0 : rest % payers;
            for (size_t seat = 0; seat < left.size(); ++seat) {
                if (left[seat] <= 0) continue;
                const int64_t amount = std::min(left[seat], each + (odd > 0 ? 1 : 0));
                if (odd > 0) --odd;
                left[seat] -= amount;
                paid[seat] += amount;
                rest -= amount;
            }
            // A shared layer uses up the whole rest. A full layer empties at least one seat, so
            // the loop comes to an end either way.
            if (!whole) break;
        }
        for (size_t seat = 0; seat < left.size(); ++seat) {
            // Inserting at the front puts the highest pot entry first.
            if (paid[seat] > 0) flights[seat].insert(flights[seat].begin(), PotFlight{entry, paid[seat]});
        }
    }
    return flights;
}

PerHoldemSeat<int64_t> potShares(const HD_POT_INFO& pot) {
    PerHoldemSeat<int64_t> shares{};
    const int64_t winners = std::ranges::count_if(pot.Title_, [](uint8_t title) { return title != 0; });
    if (winners == 0) return shares;
    // A rake larger than the pot leaves nothing to pay, not a negative share.
    const int64_t paid = std::max<int64_t>(saturatingSub(pot.PotChip_, pot.Rake_), 0);
    int64_t odd = paid % winners;
    for (int seat = 0; seat < DEFINE_VAL::HD_SEAT_COUNT; ++seat) {
        if (pot.Title_[seat] == 0) continue;
        // A pot of 1000 with a rake of 50 and three winners pays 950: 316 each and two odd chips,
        // so 317, 317 and 316 in seat order.
        shares[seat] = paid / winners + (odd > 0 ? 1 : 0);
        if (odd > 0) --odd;
    }
    return shares;
}

bool PlayManager_HD::Play_Pedigree_Effect(bool bSoundPlay, int SeatIndex, bool bResult) {
    return isMy(SeatIndex) ? Play_UI_Animation(bSoundPlay, SeatIndex, bResult)
                           : Play_Pedigree_Particle(bSoundPlay, SeatIndex);
}

std::optional<SOUND_NUMBER> PlayManager_HD::pedigreeSound(int rank) {
    return handClassSound(rank);
}

void PlayManager_HD::PlaySound_Pedigree(int rank) {
    // Stays silent when the rank has no sound or no effects are set.
    if (const auto id = pedigreeSound(rank); id && effects_) effects_->sound(*id);
}

void PlayManager_HD::MyPlaySound_Pedigree() {
    // Names the class from the last evaluation of the own hand; nothing is evaluated here.
    if (const HD_UserInfo* mine = MyGetUserInfo()) PlaySound_Pedigree(static_cast<int>(mine->GetPedigree()));
}

// A strong hand cheers and names itself; a weaker one only names itself, when a sound is asked for.
bool PlayManager_HD::Play_UI_Animation(bool bSoundPlay, int SeatIndex, bool bResult) {
    HD_UserInfo* user = GetSeatTaken(SeatIndex) ? GetUserInfo(SeatIndex) : nullptr;
    // isPedigree comes last because it does work: it evaluates the hand and sets the name that the
    // change check below compares.
    if (!user || !isGamePlay(SeatIndex) || isDie(SeatIndex) || !user->isPedigree(CommunityCard_)) return false;
    // The change check stands first so that it also runs at the result and records the name;
    // bResult then lets an unchanged hand through.
    if (!user->isPedigreeChange() && !bResult) return false;
    const int effect = user->GetPedigreeEffect();
    if (effect >= static_cast<int>(HandClass::THREE_OF_A_KIND)) {
        if (effects_) {
            // The badges count from 0, so the class of three of a kind is taken off.
            effects_->animation(effect - static_cast<int>(HandClass::THREE_OF_A_KIND));
            effects_->cheer();
        }
        PlaySound_Pedigree(static_cast<int>(user->GetPedigree()));
        return true;
    }
    if (bSoundPlay) PlaySound_Pedigree(static_cast<int>(user->GetPedigree()));
    return true;
}

bool PlayManager_HD::Play_Pedigree_Particle(bool bSoundPlay, int SeatIndex) {
    HD_UserInfo* user = GetSeatTaken(SeatIndex) ? GetUserInfo(SeatIndex) : nullptr;
    if (!user || !isGamePlay(SeatIndex) || isDie(SeatIndex) || !user->isPedigree(CommunityCard_)) return false;
    // Unlike the own badge, the burst has no exception for the result: an unchanged hand shows
    // nothing.
    if (!user->isPedigreeChange()) return false;
    const int effect = user->GetPedigreeEffect();
    if (effect >= static_cast<int>(HandClass::THREE_OF_A_KIND)) {
        if (effects_) {
            // The place is turned to the screen's order, and the class goes out as it is, not
            // counted from 0.
            effects_->particle(GetScreenSeatIndex(SeatIndex), effect);
            effects_->cheer();
        }
        PlaySound_Pedigree(static_cast<int>(user->GetPedigree()));
        return true;
    }
    if (bSoundPlay) PlaySound_Pedigree(static_cast<int>(user->GetPedigree()));
    return true;
}

}  // namespace zelk
