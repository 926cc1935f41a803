/*
 * Declares the messages a Hold'em table receives, each tying a number from HD_INGAME_MSG_S2C to
 * its fields. ZELK_RECORD then fixes the order and total size of those fields on the wire, where
 * the common base takes 10 bytes. Records whose content could mislead a handler, such as a seat
 * index or an enum value, have a valid() that tests it; the longer checks are defined in the
 * source file. Fields that valid() passes over are left for the reader to interpret, as the notes
 * beside them say.
 */
#pragma once

// What the server tells a Hold'em table. A refusal passes its check whatever seat it names, because it must still
// end the player's wait: its handler looks at Result_ first.

#include "games/common/protocol/record_checks.h"
#include "games/common/protocol/table_chat_records.h"
#include "games/holdem/protocol/holdem_types.h"

namespace zelk {

// The values are written out because they are the numbers on the wire; renumbering one would route
// a message to the wrong record.
enum class HD_INGAME_MSG_S2C : uint8_t {
    RESULT_SEAT_OPEN = 0,
    SYNC_TABLE = 1,
    RESULT_BUYIN_INFO = 2,
    RESULT_BUYIN = 3,
    GAME_START_WILL = 4,
    GAME_START = 5,
    CHOOSE_BLIND = 6,
    RESULT_BLIND = 7,
    CHOOSE_BET = 8,
    RESULT_BET = 9,
    GAME_RESULT = 10,
    POCKET_CARD = 11,
    FLOP_CARD = 12,
    TURN_CARD = 13,
    RIVER_CARD = 14,
    CHOOSE_SHOW_CARD = 15,
    RESULT_SHOW_CARD = 16,
    POT_INFO = 17,
    RESULT_SEAT_LEAVE = 18,
    RESULT_CHAT = 19,
    RESULT_EMOTICON = 20,
    START_COUNT = 21,  // not handled
    RESULT_GOTO_LOBBY = 22,
    CANCEL_GAME = 23,
    RESERVED_EXIT = 24,  // accepted and dropped
    SYNC_TABLE_GAME = 25,
    MISSION_DATA = 26,
    RESULT_SIT_OUT = 27,
    RESULT_IM_BACK = 28,
    BET_ANTE = 29,
    RESULT_ADD_CHIP = 30,  // accepted and dropped
    RETURN_OVERBET_CHIP = 31,
    RESULT_SET_AUTOREBUY = 32,
    RESULT_SIT_OUT_RESERVE = 33,
};

// In these result enums the success value comes first and is 0, so a value-initialised Result_
// reads as success. Their order is part of the protocol.
enum class HD_SEAT_OPEN_RESULT : uint8_t { SUCCEED, NO_SEAT, WRONG_INDEX, OCCUPIED, SERVER_MAINTENANCE, UNKNOWN };
enum class HD_BUYIN_INFO_RESULT : uint8_t { POSSIBLE, UNDER_MIN, UNKNOWN };
enum class HD_BUYIN_RESULT : uint8_t { SUCCEED, FAILED_CHIP, FAILED_IN_PLAY, FAILED_ETC };
enum class HD_BLIND_RESULT : uint8_t { SUCCEED, DENY, FAILED_ETC };
enum class HD_BET_RESULT : uint8_t { SUCCEED, FAILED_CHIP, FAILED_WRONG_TURN, FAILED_ETC };
enum class HD_SEAT_LEAVE_RESULT : uint8_t { SUCCEED, PLAYING, UNKNOWN };
enum class HD_IMBACK_RESULT : uint8_t { SUCCEED, NO_CHIP };

// Binds a message number to the Hold'em domain. Record is the base that supplies the common
// fields; a message with extra shared fields passes its own, as the streets do with StreetNotice.
template <HD_INGAME_MSG_S2C Number, class Record = PacketBase2_S>
using HoldemReply = As<Record, Domain::Holdem, Number>;

using SC_HD_RST_LEAVE_TABLE = HoldemReply<HD_INGAME_MSG_S2C::RESULT_GOTO_LOBBY, LeaveTableReply>;
using SC_HD_CANCEL_START = HoldemReply<HD_INGAME_MSG_S2C::CANCEL_GAME>;
using SC_HD_RST_CHAT = FromSeat<SC_RST_CHAT, Domain::Holdem, HD_INGAME_MSG_S2C::RESULT_CHAT, DEFINE_VAL::HD_SEAT_COUNT>;
using SC_HD_RST_EMOTICON =
    FromSeat<SC_RST_EMOTICON, Domain::Holdem, HD_INGAME_MSG_S2C::RESULT_EMOTICON, DEFINE_VAL::HD_SEAT_COUNT>;

// Who sits where. From PRE_FLOP on, SC_HD_SYNC_DATA_GAME follows.
struct SC_HD_SYNC_DATA : HoldemReply<HD_INGAME_MSG_S2C::SYNC_TABLE> {
    HD_TABLE_STATE TableState_{};
    int64_t AutoRebuyChip_{};
    // valid() checks only the seats that are taken, so the rest of an empty seat's entry may hold
    // anything; ask isTaken() first.
    PerHoldemSeat<HD_SEAT_INFO> SeatInfos_{};
    uint8_t DealerIndex_{};  // above 8: taken as 0
    PerHoldemSeat<FAMILY_REGI_INFO> Family_Regi_Info_{};
    PerHoldemSeat<uint8_t> UseCardIndex_{};  // unread
    PerHoldemSeat<IP_ADDRESS_INFO> IP_Address_Info_{};

    // Requires a known table state and sound data in each taken seat. DealerIndex_ is not tested,
    // because a value out of range has a meaning of its own.
    bool valid() const;
};
// Apart from the 10 bytes of the base, the state, the rebuy amount and the dealer take 10 more.
// The remaining 2925 are nine seats of 325 bytes, one of which is UseCardIndex_.
ZELK_RECORD(SC_HD_SYNC_DATA, 2945, TableState_, AutoRebuyChip_, SeatInfos_, DealerIndex_, Family_Regi_Info_,
            UseCardIndex_, IP_Address_Info_);

// The hand in progress.
struct SC_HD_SYNC_DATA_GAME : HoldemReply<HD_INGAME_MSG_S2C::SYNC_TABLE_GAME> {
    PerHoldemSeat<HD_PLAY_STATE> PlayState_{};
    PerHoldemSeat<int64_t> RoundBet_{};
    PerHoldemSeat<HD_POCKET_CARD> PocketCard_{};
    // A slot not dealt yet is marked by a shape of kShapeCount or above, and valid() lets it
    // through. A slot with a real shape must be a valid card.
    std::array<HD_GAMECARD, DEFINE_VAL::HD_COMMUNITY_CARD_COUNT> CommunityCard_{};
    int64_t GameSeq_{};
    uint8_t ActionUser_{};    // whose decision is awaited; above 8: nobody's
    uint8_t LeftSec_{};       // 0 shows no timer
    HD_BETTYPE BlindType_{};  // when that decision is about a blind
    int64_t CallAmount_{};    // or the amount of that blind
    int64_t MinRaise_{};
    int64_t MaxRaise_{};

    // Checks the play states and the board only. ActionUser_ passes at any value, since one above
    // 8 says that nobody is to act.
    bool valid() const;
};
// The base takes 10 bytes, nine seats of 1 + 8 + 4 take 117, five board cards of two bytes take
// 10, and the remaining fields take 35, which makes 172.
ZELK_RECORD(SC_HD_SYNC_DATA_GAME, 172, PlayState_, RoundBet_, PocketCard_, CommunityCard_, GameSeq_, ActionUser_,
            LeftSec_, BlindType_, CallAmount_, MinRaise_, MaxRaise_);

// Seats, buying in and sitting out.

struct SC_HD_RST_OPEN_SEAT : HoldemReply<HD_INGAME_MSG_S2C::RESULT_SEAT_OPEN> {
    HD_SEAT_OPEN_RESULT Result_{};
    // An array of one, so that allValid() can check it like a longer list.
    std::array<HD_SEAT_INFO, 1> UserInfo_{};
    std::array<FAMILY_REGI_INFO, 1> Family_Regi_Info_{};
    uint8_t UseCardIndex_{};  // unread
    Text<DEFINE_VAL::MAX_IP_STRING_LENGTH> IP_Address_{};

    // After a refusal UserInfo_ is not checked, so it must not be read until Result_ is known to
    // be SUCCEED.
    bool valid() const { return Result_ != HD_SEAT_OPEN_RESULT::SUCCEED || allValid(UserInfo_); }
};
ZELK_RECORD(SC_HD_RST_OPEN_SEAT, 336, Result_, UserInfo_, Family_Regi_Info_, UseCardIndex_, IP_Address_);

// The range counts whatever the result.
struct SC_HD_RST_BUYIN_INFO : HoldemReply<HD_INGAME_MSG_S2C::RESULT_BUYIN_INFO> {
    // There is no valid() here: the record names no seat, and its range is used with any result.
    HD_BUYIN_INFO_RESULT Result_{};
    uint8_t DecideSec_{};
    int64_t BuyInChip_Min_{};
    int64_t BuyInChip_Max_{};
};
ZELK_RECORD(SC_HD_RST_BUYIN_INFO, 28, Result_, DecideSec_, BuyInChip_Min_, BuyInChip_Max_);

struct SC_HD_RST_BUYIN : HoldemReply<HD_INGAME_MSG_S2C::RESULT_BUYIN> {
    HD_BUYIN_RESULT Result_{};
    uint8_t SeatIndex_{};
    int64_t BuyInChip_{};        // unread
    int64_t ResultTableChip_{};  // the seat's stack
    int64_t ResultGameMoney_{};  // the player's money away from the table

    // A refusal naming seat 255 passes, while a success must name a real seat because its stack is
    // about to be updated.
    bool valid() const { return Result_ != HD_BUYIN_RESULT::SUCCEED || isHoldemSeat(SeatIndex_); }
};
ZELK_RECORD(SC_HD_RST_BUYIN, 36, Result_, SeatIndex_, BuyInChip_, ResultTableChip_, ResultGameMoney_);

struct SC_HD_RST_LEAVE_SEAT : HoldemReply<HD_INGAME_MSG_S2C::RESULT_SEAT_LEAVE> {
    HD_SEAT_LEAVE_RESULT Result_{};
    uint8_t SeatIndex_{};

    // PLAYING and UNKNOWN pass with any seat, so SeatIndex_ may be used as an index only after
    // SUCCEED.
    bool valid() const { return Result_ != HD_SEAT_LEAVE_RESULT::SUCCEED || isHoldemSeat(SeatIndex_); }
};
ZELK_RECORD(SC_HD_RST_LEAVE_SEAT, 12, Result_, SeatIndex_);

struct SC_HD_RST_SIT_OUT : HoldemReply<HD_INGAME_MSG_S2C::RESULT_SIT_OUT> {
    uint8_t SeatIndex_{};

    // With no result field there is no refusal to let through, so the seat is checked every time.
    bool valid() const { return isHoldemSeat(SeatIndex_); }
};
ZELK_RECORD(SC_HD_RST_SIT_OUT, 11, SeatIndex_);

// Here a refusal needs its seat too: NO_CHIP on the own seat opens the buy-in.
struct SC_HD_RST_IM_BACK : HoldemReply<HD_INGAME_MSG_S2C::RESULT_IM_BACK> {
    uint8_t SeatIndex_{};
    HD_IMBACK_RESULT Result_{};

    bool valid() const { return isHoldemSeat(SeatIndex_); }
};
ZELK_RECORD(SC_HD_RST_IM_BACK, 12, SeatIndex_, Result_);

struct SC_HD_RST_SIT_OUT_RESERVE : HoldemReply<HD_INGAME_MSG_S2C::RESULT_SIT_OUT_RESERVE> {
    uint8_t Option_{};  // 1 reserved, 0 not
};
ZELK_RECORD(SC_HD_RST_SIT_OUT_RESERVE, 11, Option_);

struct SC_HD_RST_SET_AUTOREBUY : HoldemReply<HD_INGAME_MSG_S2C::RESULT_SET_AUTOREBUY> {
    int64_t AutoBuyInAmount_{};  // 0 is off
};
ZELK_RECORD(SC_HD_RST_SET_AUTOREBUY, 18, AutoBuyInAmount_);

// The start of a hand, and the blinds.

struct SC_HD_GAME_START_WILL : HoldemReply<HD_INGAME_MSG_S2C::GAME_START_WILL> {
    uint8_t LeftCount_{};  // seconds until the hand
    // The two reserved amounts fill 16 of the 27 bytes and must stay listed for the size to match.
    int64_t RESERVED_{};
    int64_t RESERVED_1_{};
};
ZELK_RECORD(SC_HD_GAME_START_WILL, 27, LeftCount_, RESERVED_, RESERVED_1_);

// The stakes are unread: the table shows those of its room.
struct SC_HD_GAME_START : HoldemReply<HD_INGAME_MSG_S2C::GAME_START> {
    HD_BETTYPE BlindType_{};
    // Though unread, these three amounts must stay: they take 24 bytes ahead of DealerIndex_ and
    // GameSeq_, which would otherwise be read from the wrong place.
    int64_t Ante_{};
    int64_t SB_{};
    int64_t BB_{};
    uint8_t DealerIndex_{};  // above 8: no dealer button
    int64_t GameSeq_{};
};
ZELK_RECORD(SC_HD_GAME_START, 44, BlindType_, Ante_, SB_, BB_, DealerIndex_, GameSeq_);

struct SC_HD_CHOOSE_BLIND : HoldemReply<HD_INGAME_MSG_S2C::CHOOSE_BLIND> {
    uint8_t SeatIndex_{};
    HD_BETTYPE BlindType_{};
    uint8_t SecBet_{};
    int64_t BlindChip_{};

    // COUNT is one past the last type, hence the strict comparison. This is a prompt and not a
    // reply, so both fields must be sound every time.
    bool valid() const { return isHoldemSeat(SeatIndex_) && BlindType_ < HD_BETTYPE::COUNT; }
};
ZELK_RECORD(SC_HD_CHOOSE_BLIND, 21, SeatIndex_, BlindType_, SecBet_, BlindChip_);

struct SC_HD_RST_BLIND : HoldemReply<HD_INGAME_MSG_S2C::RESULT_BLIND> {
    HD_BLIND_RESULT Result_{};
    uint8_t SeatIndex_{};
    HD_BETTYPE BlindType_{};
    int64_t BlindChip_{};
    int64_t LeftChip_{};
    int64_t TotalPot_{};

    bool valid() const {
        // Only a blind that was really posted needs a seat and a type; DENY and FAILED_ETC pass
        // whatever those fields hold.
        return Result_ != HD_BLIND_RESULT::SUCCEED || (isHoldemSeat(SeatIndex_) && BlindType_ < HD_BETTYPE::COUNT);
    }
};
ZELK_RECORD(SC_HD_RST_BLIND, 37, Result_, SeatIndex_, BlindType_, BlindChip_, LeftChip_, TotalPot_);

// Read, then ignored.
struct SC_HD_BET_ANTE : HoldemReply<HD_INGAME_MSG_S2C::BET_ANTE> {
    uint8_t SeatIndex_{};
    int64_t AnteChip_{};
    int64_t ResultTableChip_{};

    // The seat is still checked although the message has no effect.
    bool valid() const { return isHoldemSeat(SeatIndex_); }
};
ZELK_RECORD(SC_HD_BET_ANTE, 27, SeatIndex_, AnteChip_, ResultTableChip_);

// Cards and missions.

struct SC_HD_POCKETCARD : HoldemReply<HD_INGAME_MSG_S2C::POCKET_CARD> {
    // Indexed by seat, unlike PocketCards_, which holds a single hand. Together they take 9 + 4
    // bytes after the 10 of the base.
    PerHoldemSeat<uint8_t> PlayUser_{};            // exactly 1 for each seat that is dealt in
    std::array<HD_POCKET_CARD, 1> PocketCards_{};  // the own; unchecked, as it may be anything when not dealt in
};
ZELK_RECORD(SC_HD_POCKETCARD, 23, PlayUser_, PocketCards_);

// What every street carries after its cards: the mission prize that the receiver earns with them.
struct StreetNotice : PacketBase2_S {
    // These three fields take 10 bytes, which each street's size below includes.
    uint8_t MissionType_{};  // unread
    REWARD_TYPE RewardType_{};
    int64_t RewardValue_{};
};

struct SC_HD_FLOPCARD : HoldemReply<HD_INGAME_MSG_S2C::FLOP_CARD, StreetNotice> {
    std::array<HD_GAMECARD, 3> FlopCards_{};

    // All three cards must be known. The board of SC_HD_SYNC_DATA_GAME may have empty slots, but a
    // street that has been dealt may not.
    bool valid() const { return std::ranges::all_of(FlopCards_, &HD_GAMECARD::isKnown); }
};
// The cards are listed first and so come first on the wire, although the base class places the
// mission fields before them in the object. The size is 10 + 3 * 2 + 10 = 26; the turn and the
// river, with one card, come to 22.
ZELK_RECORD(SC_HD_FLOPCARD, 26, FlopCards_, MissionType_, RewardType_, RewardValue_);

struct SC_HD_TURNCARD : HoldemReply<HD_INGAME_MSG_S2C::TURN_CARD, StreetNotice> {
    std::array<HD_GAMECARD, 1> TurnCards_{};

    bool valid() const { return TurnCards_[0].isKnown(); }
};
ZELK_RECORD(SC_HD_TURNCARD, 22, TurnCards_, MissionType_, RewardType_, RewardValue_);

struct SC_HD_RIVERCARD : HoldemReply<HD_INGAME_MSG_S2C::RIVER_CARD, StreetNotice> {
    std::array<HD_GAMECARD, 1> RiverCards_{};

    bool valid() const { return RiverCards_[0].isKnown(); }
};
ZELK_RECORD(SC_HD_RIVERCARD, 22, RiverCards_, MissionType_, RewardType_, RewardValue_);

struct SC_HD_MISSION_DATA : HoldemReply<HD_INGAME_MSG_S2C::MISSION_DATA> {
    std::array<HD_MISSION_DATA, 5> MissionData_{};
};
// Five missions of 18 bytes follow the 10 of the base.
ZELK_RECORD(SC_HD_MISSION_DATA, 100, MissionData_);

// Betting and pots.

struct SC_HD_CHOOSE_BET : HoldemReply<HD_INGAME_MSG_S2C::CHOOSE_BET> {
    HD_TABLE_STATE TableState_{};
    uint8_t SecBet_{};
    uint8_t SeatIndex_{};
    int64_t Call_Amount_{};
    int64_t Min_Raise_{};
    int64_t TotalPot_{};
    int64_t CurChip_{};
    int64_t Max_Raise_{};

    // RESULT is itself an accepted state, so the comparison includes it, unlike those against a
    // COUNT. The amounts are not checked here.
    bool valid() const { return TableState_ <= HD_TABLE_STATE::RESULT && isHoldemSeat(SeatIndex_); }
};
ZELK_RECORD(SC_HD_CHOOSE_BET, 53, TableState_, SecBet_, SeatIndex_, Call_Amount_, Min_Raise_, TotalPot_, CurChip_,
            Max_Raise_);

struct SC_HD_RST_BET : HoldemReply<HD_INGAME_MSG_S2C::RESULT_BET> {
    HD_BET_RESULT Result_{};  // unread: the action is applied whatever this says
    uint8_t SeatIndex_{};
    HD_BETTYPE Act_Index_{};
    int64_t Bet_Chip_{};
    int64_t Left_Chip_{};
    int64_t Pot_Chip_{};

    // Since the action is applied whatever the result, a refusal gets no exemption here: the seat
    // and the action must be usable every time.
    bool valid() const { return isHoldemSeat(SeatIndex_) && Act_Index_ < HD_BETTYPE::COUNT; }
};
ZELK_RECORD(SC_HD_RST_BET, 37, Result_, SeatIndex_, Act_Index_, Bet_Chip_, Left_Chip_, Pot_Chip_);

// What a seat bet beyond what anybody could match goes back to it.
struct SC_HD_RETURN_OVERBET_CHIP : HoldemReply<HD_INGAME_MSG_S2C::RETURN_OVERBET_CHIP> {
    uint8_t SeatIndex_{};
    // If a seat bets 500 and nobody can match more than 300, the 200 above that is what comes
    // back.
    int64_t ReturnChip_{};
    int64_t ResultChip_{};

    bool valid() const { return isHoldemSeat(SeatIndex_); }
};
ZELK_RECORD(SC_HD_RETURN_OVERBET_CHIP, 27, SeatIndex_, ReturnChip_, ResultChip_);

// The pots after a betting round.
struct SC_HD_POT_INFO : HoldemReply<HD_INGAME_MSG_S2C::POT_INFO> {
    // How many entries of PotInfos_ are in use; the array is sent in full whatever this says.
    uint8_t PotCount_{};
    std::array<HD_POT_INFO, DEFINE_VAL::MAX_POT_COUNT> PotInfos_{};
    int64_t TotalPot_{};

    // Go through this rather than PotInfos_ to leave out the unused entries. It relies on a count
    // that fits the array, which valid() establishes.
    std::span<const HD_POT_INFO> pots() const { return firstEntries(PotCount_, PotInfos_); }
    // countFits() has to come first: the short circuit keeps pots() from being formed with a count
    // larger than the array.
    bool valid() const { return countFits(PotCount_, PotInfos_) && allValid(pots()); }
};
ZELK_RECORD(SC_HD_POT_INFO, 253, PotCount_, PotInfos_, TotalPot_);

// The showdown.

struct SC_HD_CHOOSE_SHOW_CARD : HoldemReply<HD_INGAME_MSG_S2C::CHOOSE_SHOW_CARD> {
    uint8_t SeatIndex_{};
    uint8_t Sec_{};  // unread

    bool valid() const { return isHoldemSeat(SeatIndex_); }
};
ZELK_RECORD(SC_HD_CHOOSE_SHOW_CARD, 12, SeatIndex_, Sec_);

struct SC_HD_RST_SHOW_CARD : HoldemReply<HD_INGAME_MSG_S2C::RESULT_SHOW_CARD> {
    uint8_t SeatIndex_{};
    HD_SHOW_CARD_OPTION ShowOption_{};
    std::array<HD_POCKET_CARD, 1> PocketCards_{};

    // Tests the seat and the option but not the cards.
    bool valid() const { return isHoldemSeat(SeatIndex_) && ShowOption_ < HD_SHOW_CARD_OPTION::COUNT; }
};
ZELK_RECORD(SC_HD_RST_SHOW_CARD, 16, SeatIndex_, ShowOption_, PocketCards_);

struct SC_HD_GAME_RESULT : HoldemReply<HD_INGAME_MSG_S2C::GAME_RESULT> {
    // There is no count here as in SC_HD_POT_INFO; an entry is in use when isUsed() says so, and
    // valid() skips the others.
    std::array<HD_POT_INFO, DEFINE_VAL::MAX_POT_COUNT> PotInfo_{};
    PerHoldemSeat<HD_POCKET_CARD> UserCard_{};
    PerHoldemSeat<int64_t> CurChip_{};
    PerHoldemSeat<int64_t> GetChip_{};
    // Tied winners all carry 1, so more than one seat may have it. valid() refuses a rank above
    // the number of seats.
    PerHoldemSeat<uint8_t> Rank_{};  // 1 for each winner; 0 not placed
    PerHoldemSeat<uint8_t> ResultLevel_{};
    PerHoldemSeat<int32_t> ResultExp_{};
    PerHoldemSeat<int32_t> MaxExp_{};
    PerHoldemSeat<int64_t> WinChip_Daily_{};

    // Each used pot must be valid with a rake of at least 0, because the rake is later subtracted
    // from the pot.
    bool valid() const;
};
// The pots take 234 bytes, as in SC_HD_POT_INFO, and nine seats of 38 bytes take 342; with the 10
// of the base that is 586.
ZELK_RECORD(SC_HD_GAME_RESULT, 586, PotInfo_, UserCard_, CurChip_, GetChip_, Rank_, ResultLevel_, ResultExp_, MaxExp_,
            WinChip_Daily_);

}  // namespace zelk
