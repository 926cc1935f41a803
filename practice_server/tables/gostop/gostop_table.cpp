/*
 * Runs a two-seat game around the client's engine, which judges the moves. A repeating tick starts
 * the draw for the lead once both seats are taken, and later lets the engine move on, held back
 * while a turn or a result is being shown. Requests are forwarded to the engine, and its reports
 * come back through Relay, which sends them to the seats, starts and updates the mission and has
 * the chips settled. choosingLead_ covers the time in which the engine's own status is still WAIT,
 * so isPlaying and tick read the two together.
 */
#include "practice_server/tables/gostop/gostop_table.h"

#include <algorithm>
#include <numeric>

#include "games/gostop/model/flower_cards.h"
#include "practice_server/tables/tables.h"

namespace zelk::practice {
namespace {

using enum GOSTOP_TABLE_STATUS;

// The pauses below are checked once a tick, so a wait can run over by up to a quarter of a second.
constexpr double kTick = 0.25;
constexpr const char* GoStopGame = "gostop";
constexpr double kBeforeTheLead = 1;
constexpr double kAfterTheLead = 2.5;
constexpr int kMissionCards = 3;
// The mission's prize, in points of the room's stake.
constexpr int64_t kMissionPoints = 3;

}  // namespace

// The engine's reports, each to the seats that may see it: a seat's own hand only to that seat.
class GoStopTable::Relay final : public GoStopListener {
public:
    explicit Relay(GoStopTable& table) : table_(table) {}

    // The engine leaves games unnumbered; clients tell them apart by the server's number.
    void Receive_StartGame(const SC_GOSTOP_START_GAME& record) override {
        // The number goes into the engine first: the copies sent below, the timer's check and
        // later syncs read it from there.
        table_.engine().GameSeq_ = table_.nextGameNumber(GoStopGame);
        for (int seat = 0; seat < table_.seatCount(); ++seat) {
            SC_GOSTOP_START_GAME own = record;
            own.GameSeq_ = table_.engine().GameSeq_;
            // The hand is emptied and filled again for each seat from the engine's record, so that
            // no seat is sent the other's cards.
            own.MyHandCard_ = {};
            fillCards(own.MyHandCard_, table_.engine().Record_[seat].Cards_Hand_.CopyCard_Hand());
            table_.send(seat, own);
        }
        // The mission follows the deal, so a client hears of the new game before the cards to
        // collect in it.
        table_.startMission();
        table_.dealShown_ = {};
        const int64_t game = table_.engine().GameSeq_;
        table_.later(kDealSeconds, [this, game] {
            // A timer left from an earlier game finds another number and does nothing. If a client
            // has already reported the deal, dealShown merely sets the same flag again.
            if (table_.engine().GameSeq_ != game) return;
            for (int seat = 0; seat < table_.seatCount(); ++seat) table_.dealShown(seat);
        });
    }
    void Receive_CancelStart() override { table_.broadcast(SC_GS_CANCEL_START{}); }
    void Receive_AskDrawCard(const SC_GOSTOP_ASK_DRAW_CARD& record) override { table_.broadcast(record); }
    void Receive_DrawCard(const SC_GOSTOP_RST_DRAW_CARD& record) override {
        // Starts the pause that tick keeps: after a card at 100.0 the engine is not moved on
        // before 102.5.
        table_.lastTurnAt_ = table_.server().timers().now();
        table_.broadcast(record);
        table_.updateMission(record.SeatIndex_);
    }
    void Receive_DrawCardBonus(const SC_GOSTOP_RST_DRAW_CARD_BONUS& record) override {
        for (int seat = 0; seat < table_.seatCount(); ++seat) {
            SC_GOSTOP_RST_DRAW_CARD_BONUS seen = record;
            // The other seat learns that a bonus card was replaced, but not which card came in its
            // place.
            if (seat != record.SeatIndex_) seen.NewCard_ = {};
            table_.send(seat, seen);
        }
    }
    void Receive_AskChooseCardTwo(const SC_GOSTOP_ASK_CHOOSE_CARD_TWO& record) override { table_.broadcast(record); }
    void Receive_ChooseCardTwo(const SC_GOSTOP_RST_CHOOSE_CARD_TWO& record) override {
        table_.lastTurnAt_ = table_.server().timers().now();
        table_.broadcast(record);
        table_.updateMission(record.SeatIndex_);
    }
    void Receive_AskChooseGoStop(const SC_GOSTOP_ASK_CHOOSE_GO_STOP& record) override { table_.broadcast(record); }
    void Receive_ChooseGoStop(const SC_GOSTOP_RST_CHOOSE_GO_STOP& record) override { table_.broadcast(record); }
    void Receive_Shake(const SC_GOSTOP_RST_SHAKE& record) override { table_.broadcast(record); }
    void Receive_Ask_Choose_Kukssang(const SC_GOSTOP_ASK_CHOOSE_KUKSSANG& record) override { table_.broadcast(record); }
    void Receive_Choose_Kukssang(const SC_GOSTOP_RST_CHOOSE_KUKSSANG& record) override { table_.broadcast(record); }
    void Receive_Ask_Choose_Chongtong(const SC_GOSTOP_ASK_CHOOSE_CHONGTONG& record) override {
        table_.broadcast(record);
    }
    void Receive_Choose_Chongtong(const SC_GOSTOP_RST_CHOOSE_CHONGTONG& record) override { table_.broadcast(record); }
    void Receive_First_Fuck(const SC_GOSTOP_RST_FIRST_FUCK& record) override {
        SC_GOSTOP_RST_FIRST_FUCK shown = record;
        for (int seat = 0; seat < table_.seatCount(); ++seat) {
            // The balance shown is the one the table holds; an empty seat keeps what the engine
            // wrote.
            if (table_.isTaken(seat)) shown.Balance_[seat] = table_.balanceAt(seat);
        }
        table_.broadcast(shown);
    }
    void Receive_Auto_Play_Status(const SC_GOSTOP_AUTO_PLAY_STATUS& record) override { table_.broadcast(record); }
    void Receive_GameResult(const SC_GOSTOP_GAME_RESULT& record) override {
        SC_GOSTOP_GAME_RESULT result = record;
        table_.resultAt_ = table_.server().timers().now();
        // Settling comes before the broadcast because it fills in the chips, level and experience
        // that the record carries.
        table_.settle(result);
        table_.broadcast(result);
    }

private:
    GoStopTable& table_;
};

// The engine keeps a reference to the relay, so relay_ has to be declared before engine_: members
// are built in that order and destroyed in reverse. The clock and the random numbers are handed
// in, so the engine runs on the server's.
GoStopTable::GoStopTable(Server& server, const Entry& entry)
    : Table(server, entry),
      relay_(std::make_unique<Relay>(*this)),
      engine_(std::make_unique<GoStop_Table>(
          *relay_, [&server] { return server.timers().now(); },
          [this](int low, int high) { return random().range(low, high); })) {
    engine_->InitTable(goStopRoom(entry.table.roomType));
    engine_->setBothPeople(true);
}

GoStopTable::~GoStopTable() {
    // The tick's callback holds this table, so its timer must not outlive it.
    ticker_.cancel();
}

bool GoStopTable::isPlaying() const {
    const GOSTOP_TABLE_STATUS status = engine_->TableStatus_;
    // The draw for the lead counts as play although the engine still waits. So does the result, so
    // nobody may leave while it is shown.
    return choosingLead_ || (status != WAIT && status != WAIT_GAME);
}

SEAT_INFO_GOSTOP GoStopTable::seatInfo(int seat) const {
    SEAT_INFO_GOSTOP info;
    if (!isTaken(seat)) return info;
    SeatOccupant occupant;
    describe(seat, occupant);
    info.SeatIndex_ = static_cast<uint8_t>(seat);
    info.Level_ = occupant.Level_;
    const GOSTOP_SEAT_STATUS state = engine_->Record_[seat].Status_;
    // A taken seat is never reported as NONE; before the engine has given it a state it reads as
    // waiting.
    info.SeatState_ = state == GOSTOP_SEAT_STATUS::NONE ? GOSTOP_SEAT_STATUS::WAIT : state;
    info.UploadPic_ = occupant.UploadPic_;
    info.CurChip_ = occupant.CurChip_;
    info.UserName_ = occupant.UserName_;
    info.UserID_ = occupant.UserID_;
    info.Out_Reserved_ = reserved_[seat];
    return info;
}

// Seats

void GoStopTable::onSat(int seat) {
    // A reservation belongs to the person, not the seat, so one left by the last occupant is
    // dropped.
    reserved_[seat] = GOSTOP_OUT_RESERVE_TYPE::NONE;
    engine_->TakeSeat(seatInfo(seat));
    const SC_GOSTOP_JOIN_PLAYER join{.SeatInfos_ = seatInfo(seat), .Family_Regi_Info_ = familyTagAt(seat)};
    for (int other = 0; other < seatCount(); ++other) {
        if (other != seat) send(other, join);
    }
}

// A player who leaves in mid-game leaves it undecided: the other is sent the cancel, and nobody pays.
void GoStopTable::onLeaving(int seat) {
    // The draw for the lead and the result count as play here too, so leaving in either also
    // resets the engine and sends the cancel.
    if (isPlaying()) {
        engine_->GameEndInit();
        engine_->Change_TableStatus(WAIT);
        choosingLead_ = false;
        broadcast(SC_GS_CANCEL_START{});
    }
    engine_->Seats_[seat].LeaveSeat();
    reserved_[seat] = GOSTOP_OUT_RESERVE_TYPE::NONE;
    for (int other = 0; other < seatCount(); ++other) {
        if (other != seat) send(other, SC_GOSTOP_LEAVE_PLAYER{.SeatIndex_ = static_cast<uint8_t>(seat)});
    }
}

uint8_t GoStopTable::secondsToAnswer() const {
    const auto passed = static_cast<int64_t>(server().timers().now()) - engine_->ChangeStatusTick_;
    // With 10 seconds to answer and 4 passed this gives 6. A late clock gives 0, and one behind
    // the engine's start gives no more than the full time.
    return static_cast<uint8_t>(std::clamp<int64_t>(engine_->TimeForWait_ - passed, 0, engine_->TimeForWait_));
}

void GoStopTable::sendSync(int seat) {
    SC_GOSTOP_SYNC sync{.TableStatus_ = engine_->TableStatus_, .MyIndex_ = static_cast<uint8_t>(seat)};
    for (int each = 0; each < seatCount(); ++each) sync.SeatInfo_[each] = seatInfo(each);
    describeFamilies(sync.Family_Regi_Info_);
    send(seat, sync);
    // Between games and during the draw for the lead there are no hands or board to describe, so
    // the seats are all that is sent.
    if (!isPlaying() || choosingLead_) return;

    const GoStop_Record& own = engine_->Record_[seat];
    const GoStop_Record& other = engine_->Record_[GoStop_Table::GetOtherIndex(seat)];
    SC_GOSTOP_SYNC_GAME game{.FirstUserIndex_ = static_cast<uint8_t>(engine_->FirstUserIndex_),
                             .ActionUserIndex_ = static_cast<uint8_t>(engine_->ActionUserIndex_),
                             .Left_Sec_ = secondsToAnswer(),
                             .GameSEq_ = engine_->GameSeq_,
                             .NagariCount_ = static_cast<uint8_t>(engine_->NagariCount_)};
    // The only hand in the record is the viewer's own; of the other seat it gets the captured
    // cards and the counts.
    fillCards(game.MyHandCard_, own.Cards_Hand_.CopyCard_Hand());
    fillCards(game.BoardCard_, engine_->Board_.Copy_BoardCard());
    fillCards(game.GotCard_, own.Cards_Got_);
    fillCards(game.GotCard_Other_, other.Cards_Got_);
    for (int each = 0; each < seatCount(); ++each) {
        const GoStop_Record& record = engine_->Record_[each];
        game.DrawCount_[each] = static_cast<uint8_t>(record.Card_Draw_Count_);
        game.GoCount_[each] = static_cast<uint8_t>(record.GoCount_);
        game.ShakeCount_[each] = static_cast<uint8_t>(record.ShakeCount_);
        game.FuckCount_[each] = static_cast<uint8_t>(record.FuckCount_);
        // The field is unsigned, so a negative count is sent as 0: cast as it stands, -1 would
        // arrive as 255.
        game.Cur_Empty_[each] = static_cast<uint8_t>(std::max(0, record.BomeTurnCount_));
        game.Score_[each] = record.Get_Total_Score();
        game.IsAuto_[each] = record.AutoPlay_;
    }
    send(seat, game);
    SC_GOSTOP_MISSION_START mission{
        .Mission_ = mission_, .HaveCards_0_ = missionHave_[0], .HaveCards_1_ = missionHave_[1], .IsSync_ = 1};
    for (int each = 0; each < seatCount(); ++each) mission.Succeed_[each] = missionCount_[each];
    send(seat, mission);
}

// The game

void GoStopTable::start() {
    // Cancelling first keeps a single chain of ticks when start is called again.
    ticker_.cancel();
    ticker_ = server().timers().after(*this, kTick, [this] { tick(); });
}

void GoStopTable::stop() {
    ticker_.cancel();
    engine_->GameEndInit();
    engine_->Change_TableStatus(WAIT);
    choosingLead_ = false;
}

void GoStopTable::tick() {
    // The next tick is set before anything else, because the returns below would otherwise end the
    // chain.
    ticker_ = server().timers().after(*this, kTick, [this] { tick(); });
    if (peopleCount() < DEFINE_VAL::GOSTOP_SEAT_COUNT) return;
    if (engine_->TableStatus_ == WAIT && !choosingLead_) return askForTheLead();
    // The draw runs on its own timers, and the engine is left alone until leadChosen starts the
    // game.
    if (choosingLead_) return;
    const double now = server().timers().now();
    if (now < lastTurnAt_ + kTurnPause) return;
    // The result is shown whoever plays on auto-play: the next deal waits for a table to report its end.
    if (engine_->TableStatus_ == RESULT && now < resultAt_ + kResultSeconds) return;
    engine_->OnCheckTableStatus();
    // The engine may just have left the result, which is when the reserved leavers go.
    afterEngine();
}

// Each seat draws a card face down; the higher month leads. A seat that does not draw in time is drawn for.
void GoStopTable::askForTheLead() {
    // Set before the delay, so that the ticks in between do not start a second draw.
    choosingLead_ = true;
    leadMonth_ = {};
    constexpr int kOffered = 8;
    later(kBeforeTheLead, [this] {
        broadcast(SC_GOSTOP_ASK_CHOOSE_CARD{.GiveSec_ = kChooseSeconds, .CardCount_ = kOffered});
        // The time runs from the question, not from the start of the draw. Seats that have drawn
        // by then are passed over by chooseFirst.
        later(kChooseSeconds, [this] {
            for (int seat = 0; seat < seatCount(); ++seat) chooseFirst(seat);
        });
    });
}

void GoStopTable::chooseFirst(int seat) {
    constexpr int kMonths = 12;
    // A second request from a seat that has drawn changes nothing, so nobody can try for a better
    // month.
    if (!choosingLead_ || !isGoStopSeat(seat) || leadMonth_[seat] != 0) return;
    int month = 0;
    // Drawn again while it equals the other's month, so there is never a tie. An undrawn seat
    // holds 0, which is outside 1 to 12, so the first to draw keeps the first number.
    do {
        month = random().range(1, kMonths + 1);
    } while (month == leadMonth_[GoStop_Table::GetOtherIndex(seat)]);
    leadMonth_[seat] = month;
    // The month's best card.
    const FLOWER_CARD card = flowerCard(4 * month - 3);
    broadcast(SC_GOSTOP_RST_CHOOSE_FIRST{.SeatIndex_ = static_cast<uint8_t>(seat), .Card_ = card});
    if (leadMonth_[0] != 0 && leadMonth_[1] != 0) leadChosen();
}

void GoStopTable::leadChosen() {
    const int lead = leadMonth_[0] > leadMonth_[1] ? 0 : 1;
    broadcast(SC_GOSTOP_FIRST_ACTION{.SeatIndex_ = static_cast<uint8_t>(lead)});
    later(kAfterTheLead, [this, lead] {
        // The flag falls in the same callback that takes the engine out of WAIT, so no tick can
        // see both cleared and ask for the lead again. The first seat must be set before the
        // engine deals.
        choosingLead_ = false;
        engine_->FirstUserIndex_ = lead;
        engine_->setLocalSeat(lead);
        engine_->Change_TableStatus(WAIT_GAME);
        engine_->DO_StartGame();
    });
}

// Passes a request to one of the engine's entry points, given as a member pointer. The raw pointer
// is needed because unique_ptr has no ->* operator.
template <class Request>
void GoStopTable::forward(void (GoStop_Table::*entry)(int, const Request&), int seat, const Request& request) {
    (engine_.get()->*entry)(seat, request);
}

void GoStopTable::finishAnimation(int seat, const CS_GOSTOP_FINISH_ANI& request) {
    // The end of the deal is held until both seats have reported it; other animations go straight
    // to the engine.
    if (request.TableStatus_ == FIRST_CARD_DRAW) return dealShown(seat);
    forward(&GoStop_Table::DO_Finish_Ani, seat, request);
    afterEngine();
}

// The first turn is asked once both have seen their hands dealt: a table that is still dealing would show the
// question over its deal.
void GoStopTable::dealShown(int seat) {
    if (!isGoStopSeat(seat) || engine_->TableStatus_ != FIRST_CARD_DRAW) return;
    dealShown_[seat] = true;
    // The engine is told once, in the name of whichever seat completes the pair.
    if (!dealShown_[0] || !dealShown_[1]) return;
    forward(&GoStop_Table::DO_Finish_Ani, seat, CS_GOSTOP_FINISH_ANI{.TableStatus_ = FIRST_CARD_DRAW});
    afterEngine();
}

// Those who reserved their leave go once the result is over.
void GoStopTable::afterEngine() {
    const bool result = engine_->TableStatus_ == RESULT;
    // The exchange stores the new state and returns the old one, so this fires once, on the step
    // out of the result, and not on each tick between games.
    if (std::exchange(inResult_, result) && !result) dismissReserved();
}

// This and the methods below pass the request on unchecked by the table: the engine judges it, and
// what comes of it returns through Relay.
void GoStopTable::play(int seat, const CS_GOSTOP_DRAW_CARD& request) {
    forward(&GoStop_Table::DO_Draw_Card, seat, request);
}
void GoStopTable::goOrStop(int seat, const CS_GOSTOP_CHOOSE_GOSTOP& request) {
    forward(&GoStop_Table::DO_Choose_GoStop, seat, request);
}
void GoStopTable::chooseOfTwo(int seat, const CS_GOSTOP_CHOOSE_CARD_TWO& request) {
    forward(&GoStop_Table::DO_Choose_Card_Two, seat, request);
}
void GoStopTable::shake(int seat, const CS_GOSTOP_SHAKE& request) {
    forward(&GoStop_Table::DO_Shake, seat, request);
}
void GoStopTable::kukssang(int seat, const CS_GOSTOP_CHOOSE_KUKSSANG& request) {
    forward(&GoStop_Table::DO_Choose_KukSsang, seat, request);
}
void GoStopTable::autoPlay(int seat, const CS_GOSTOP_CHOOSE_AUTO_PLAY& request) {
    forward(&GoStop_Table::DO_Choose_AutoPlay, seat, request);
}
void GoStopTable::chongtong(int seat, const CS_GOSTOP_CHOOSE_CHONGTONG& request) {
    forward(&GoStop_Table::DO_Choose_ChongTong, seat, request);
}

// The engine reports gains and losses; the chips move here.
void GoStopTable::settle(SC_GOSTOP_GAME_RESULT& result) {
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (!isTaken(seat)) continue;
        int64_t& balance = balanceAt(seat);
        // The balance stops at 0: with 300 chips, a loss of 500 leaves 0, while recordGame is
        // still given the full 500.
        balance = std::max<int64_t>(0, balance + result.WinChip_[seat]);
        const LevelPrize prize = recordGame(seat, result.WinChip_[seat]);
        // A level's prize is added here only if it is in the money this table plays for.
        if (prize.type == entry().table.money) balance += prize.amount;
        result.CurChip_[seat] = balance;
        const Profile& profile = profileAt(seat);
        result.ResultLevel_[seat] = static_cast<uint8_t>(profile.level);
        result.ResultExp_[seat] = profile.exp;
        result.MaxExp_[seat] = profile.expForNextLevel();
        result.WinChip_Daily_[seat] = dailyWinAt(seat);
        // The engine's copy is brought into line once the loss and the prize are both in.
        engine_->Record_[seat].Balance_ = balance;
    }
}

// Leaving

void GoStopTable::reserveLeaving(int seat, const CS_GOSTOP_OUT_RESERVE& request) {
    reserved_[seat] = request.Out_Reserve_ == GOSTOP_OUT_RESERVE_TYPE::RESERVE ? GOSTOP_OUT_RESERVE_TYPE::RESERVE
                                                                               : GOSTOP_OUT_RESERVE_TYPE::NONE;
    broadcast(SC_GOSTOP_RST_OUT_RESERVE{.SeatIndex_ = static_cast<uint8_t>(seat), .Out_Reserve_ = reserved_[seat]});
    // During a game the reservation waits for afterEngine; with none running there is nothing to
    // wait for.
    if (reserved_[seat] == GOSTOP_OUT_RESERVE_TYPE::RESERVE && !isPlaying()) dismissReserved();
}

bool GoStopTable::mayLeave(int /*seat*/) const {
    return !isPlaying();
}

void GoStopTable::dismissReserved() {
    for (int seat = 0; seat < seatCount(); ++seat) {
        if (reserved_[seat] != GOSTOP_OUT_RESERVE_TYPE::RESERVE || !isPerson(seat)) continue;
        Session* session = sessionAt(seat);
        if (session) Tables<GoStopTable>::dismiss<SC_GOSTOP_RST_LEAVE_TABLE>(*session);
    }
}

// Missions: three month cards are drawn at the deal; the first seat to capture all three wins the stake three
// times over at once. Each capture of one of them is reported.

void GoStopTable::startMission() {
    mission_ = {.Number_ = 1,
                .Type_ = GOSTOP_MISSION_TYPE::COLLECT_SPECIFIC,
                .Multiply_ = 1,
                .Status_ = GOSTOP_MISSION_STATUS::GOING};
    missionHave_ = {};
    missionCount_ = {};
    missionDone_ = false;
    std::vector<int> months(DEFINE_VAL::GOSTOP_MISSION_COUNT);
    std::iota(months.begin(), months.end(), 1);
    // Taking the first three of a shuffled list gives three different months, which drawing each
    // at random would not.
    std::ranges::shuffle(months, random());
    for (int each = 0; each < kMissionCards; ++each) {
        // A month's four cards are numbered together: month 5 starts at 17, and adding 0 to 3
        // picks one of 17 to 20.
        const int best = 4 * months[each] - 3;
        mission_.NeedCards_[each] = flowerCard(best + random().range(0, 4));
    }
    broadcast(SC_GOSTOP_MISSION_START{.Mission_ = mission_});
}

void GoStopTable::updateMission(int seat) {
    // Once one seat has all three cards, the mission takes no more captures from either seat.
    if (missionDone_ || !isGoStopSeat(seat)) return;
    const FlowerCards& got = engine_->Record_[seat].Cards_Got_;
    FlowerCards have;
    for (const FLOWER_CARD& needed : presentCards(mission_.NeedCards_)) {
        if (std::ranges::any_of(got, [&](const FLOWER_CARD& card) { return card.Identifier_ == needed.Identifier_; }))
            have.push_back(needed);
    }
    // Most turns capture no needed card, and those send nothing.
    if (std::ssize(have) == missionCount_[seat]) return;
    missionCount_[seat] = static_cast<uint8_t>(have.size());
    missionHave_[seat] = {};
    fillCards(missionHave_[seat], have);
    SC_GOSTOP_MISSION_UPDATE update{.SeatIndex_ = static_cast<uint8_t>(seat),
                                    .Succeed_Count_ = missionCount_[seat],
                                    .HaveCards_ = missionHave_[seat],
                                    .MissionStatus_ = GOSTOP_MISSION_STATUS::GOING};
    if (missionCount_[seat] == kMissionCards) {
        missionDone_ = true;
        // Kept in mission_ as well as in the update, so a client that syncs later sees that the
        // mission is over.
        mission_.Status_ = update.MissionStatus_ = GOSTOP_MISSION_STATUS::SUCCEED;
        update.Reward_Type_ = entry().table.money;
        // At a stake of 100 chips a point the prize is 300. It is added before the balances are
        // read below, so the update shows it.
        update.Reward_Value_ = kMissionPoints * engine_->JumChip_;
        balanceAt(seat) += update.Reward_Value_;
    }
    for (int each = 0; each < seatCount(); ++each) {
        if (isTaken(each)) update.CurValue_[each] = balanceAt(each);
    }
    broadcast(update);
}

}  // namespace zelk::practice
