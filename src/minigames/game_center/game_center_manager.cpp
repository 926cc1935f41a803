/*
 * Keeps what the server sends about two games, DayNight and Dart, and passes it on through
 * callbacks. Where a record is both stored and announced, storing comes first, so a listener that
 * reads the manager finds the new state. Each history runs from oldest to newest, has a limit, and
 * is paired with a variable holding the sequence number of its latest entry. Both games go through
 * the same templates, so a change there affects both. Logging out empties the records and
 * histories.
 */
#include "minigames/game_center/game_center_manager.h"

#include "engine/core/log.h"
#include "foundation/app_signals.h"
#include "foundation/popup/popup_manager.h"

namespace zelk {
namespace {

// Adds at the end and drops the oldest beyond the limit; the list's last number follows the entry.
template <class Entry>
void boundedAppend(std::vector<Entry>& list, const Entry& entry, size_t limit, int32_t& lastGameSeq) {
    // With a limit of 3, a list of 5, 6, 7 that receives 8 becomes 6, 7, 8, and the last number
    // becomes 8. One erase is enough because each call adds one entry. The entry must not be an
    // element of the same list, since it is read again after the list has changed.
    list.push_back(entry);
    if (list.size() > limit) list.erase(list.begin());
    lastGameSeq = entry.GameSeq_;
}

// The server lists the games older first, up to the first empty slot.
template <class Entry, size_t N>
void appendGames(std::vector<Entry>& list, const std::array<Entry, N>& games, int32_t& lastGameSeq) {
    // The record's own size is the limit, so a full record pushes out everything that was in the
    // list. Slots 11, 12, 0, 0 add 11 and 12 and end the loop there.
    for (const Entry& game : games) {
        if (game.GameSeq_ == 0) break;
        boundedAppend(list, game, N, lastGameSeq);
    }
}

// The server lists the own bets newer first, with empty slots among them.
template <class Entry, size_t N>
void appendBets(std::vector<Entry>& list, const std::array<Entry, N>& bets, int32_t& lastGameSeq) {
    // Walking backwards turns the record's order into the list's. Slots 9, 0, 7 are added as 7 and
    // then 9, which leaves 9 as the last number. An empty slot is skipped here and does not end
    // the loop.
    for (auto bet = bets.rbegin(); bet != bets.rend(); ++bet) {
        if (bet->GameSeq_ != 0) boundedAppend(list, *bet, N, lastGameSeq);
    }
}

// Handles one finished game: it enters the history under its own number, while info moves on to
// the number and betting end of the next game. The player's bet, if there was one, goes to the
// other list. The caller supplies the list, last number and limit that belong together.
template <class Result, class Info, class Game, class Bet>
void applyResult(const Result& result, Info& info, std::vector<Game>& games, int32_t& lastGame, size_t gameLimit,
                 std::vector<Bet>& bets, int32_t& lastBet, size_t betLimit) {
    boundedAppend(games, Game{.GameSeq_ = result.GameSeq_, .ResultType_ = result.GameResult_}, gameLimit, lastGame);
    info.GameSeq_ = result.NextGameSeq_;
    info.UnixBetEnd_ = result.NextUnixBetEnd_;
    info.ADDTIME_ = result.ADDTIME_;
    const auto& bet = result.BetData_[0];
    // A result without a stake adds no entry, so the bet list does not fill up with games the
    // player sat out.
    if (bet.BetValue_ > 0) {
        boundedAppend(bets,
                      Bet{.GameSeq_ = bet.GameSeq_,
                          .BetType_ = bet.BetType_,
                          .GameResult_ = bet.GameResult_,
                          .RewardType_ = bet.RewardType_,
                          .BetValue_ = bet.BetValue_,
                          .GetValue_ = bet.GetValue_},
                      betLimit, lastBet);
    }
}

template <class Callback, class... Args>
void tell(const Callback& callback, const Args&... args) {
    // An unset callback is skipped, so records can arrive while nobody is listening.
    if (callback) callback(args...);
}

}  // namespace

GameCenterManager::GameCenterManager() {
    appSignals().loggedOut.connect(this, &GameCenterManager::forgetAccount);
}

// The lists and their last numbers are reset together, because each number describes the end of
// its list. The callbacks stay set, so listeners need not register again for the next account.
void GameCenterManager::forgetAccount() {
    SC_RST_GC_INFO_ = {};
    SC_GC_DAYNIGHT_INFO_ = {};
    SC_GC_DART_INFO_ = {};
    DayNight_History_.clear();
    DayNight_BetHistory_.clear();
    Dart_History_.clear();
    Dart_BetHistory_.clear();
    DayNightLastGameSeq_ = DayNightBetLastGameSeq_ = DartLastGameSeq_ = DartBetLastGameSeq_ = 0;
}

void GameCenterManager::Receive_GCInfo(const SC_RST_GC_INFO& record) {
    SC_RST_GC_INFO_ = record;
    // The wait ends before the listener is told, so a circle that the listener raises is not taken
    // down here.
    PopupManager::GetInst()->OnOffWaitCircle(false, 60);
    tell(onRefresh_GameCenter_);
}

void GameCenterManager::Receive_GC_DayNightInfo(const SC_GC_DAYNIGHT_INFO& record) {
    SC_GC_DAYNIGHT_INFO_ = record;
    log::debug("Receive_GC_DayNightInfo : {}", record.MinBet_);
    log::debug("Receive_GC_DayNightInfo : {}", record.MaxBet_);
}

void GameCenterManager::Receive_GC_DartInfo(const SC_GC_DART_INFO& record) {
    SC_GC_DART_INFO_ = record;
    log::debug("Receive_GC_DartInfo : {}", record.MinBet_);
    log::debug("Receive_GC_DartInfo : {}", record.MaxBet_);
}

void GameCenterManager::Receive_DayNight_GameResult(const SC_GC_DAYNIGHT_GAME_RESULT& record) {
    applyResult(record, SC_GC_DAYNIGHT_INFO_, DayNight_History_, DayNightLastGameSeq_,
                DEFINE_VAL::GC_DAYNIGHT_MAX_HISTORY_COUNT, DayNight_BetHistory_, DayNightBetLastGameSeq_,
                DEFINE_VAL::GC_DAYNIGHT_MAX_BET_HISTORY_COUNT);
    // By now the finished game is in the history and the info describes the next one. The listener
    // gets the record itself for the details of the game just played.
    tell(on_DayNight_GameResult_, record);
}

void GameCenterManager::Receive_Dart_GameResult(const SC_GC_DART_GAME_RESULT& record) {
    applyResult(record, SC_GC_DART_INFO_, Dart_History_, DartLastGameSeq_, DEFINE_VAL::GC_DART_MAX_HISTORY_COUNT,
                Dart_BetHistory_, DartBetLastGameSeq_, DEFINE_VAL::GC_DART_MAX_BET_HISTORY_COUNT);
    tell(on_Dart_GameResult_, record);
}

void GameCenterManager::Receive_DayNight_History(const SC_GC_DAYNIGHT_HISTORY& record) {
    appendGames(DayNight_History_, record.History_, DayNightLastGameSeq_);
    tell(on_DayNight_History_);
}

void GameCenterManager::Receive_Dart_History(const SC_GC_DART_HISTORY& record) {
    appendGames(Dart_History_, record.History_, DartLastGameSeq_);
    tell(on_Dart_History_);
}

// Nothing is stored, so without a listener the reply is dropped. The bet enters the history later,
// with the result of its game.
void GameCenterManager::Receive_DayNight_BetResult(const SC_RST_GC_DAYNIGHT_BET& record) {
    tell(on_DayNight_BetResult_, record);
}

void GameCenterManager::Receive_Dart_BetResult(const SC_RST_GC_DART_BET& record) {
    tell(on_Dart_BetResult_, record);
}

void GameCenterManager::Receive_DayNight_BetHistory(const SC_GC_DAYNIGHT_BET_HISTORY& record) {
    appendBets(DayNight_BetHistory_, record.BetHistory_, DayNightBetLastGameSeq_);
    tell(on_DayNight_BetHistory_);
}

void GameCenterManager::Receive_Dart_BetHistory(const SC_GC_DART_BET_HISTORY& record) {
    appendBets(Dart_BetHistory_, record.BetHistory_, DartBetLastGameSeq_);
    tell(on_Dart_BetHistory_);
}

// This and the three methods below let other code add a single entry under the same limit and
// last-number rule as the server's records.
void GameCenterManager::_Add_DayNight_History(const GC_DAYNIGHT_GAME_DATA& entry) {
    boundedAppend(DayNight_History_, entry, DEFINE_VAL::GC_DAYNIGHT_MAX_HISTORY_COUNT, DayNightLastGameSeq_);
}

void GameCenterManager::_Add_DayNight_BetHistory(const GC_DAYNIGHT_BET_DATA_CLIENT& entry) {
    boundedAppend(DayNight_BetHistory_, entry, DEFINE_VAL::GC_DAYNIGHT_MAX_BET_HISTORY_COUNT, DayNightBetLastGameSeq_);
}

void GameCenterManager::_Add_Dart_History(const GC_DART_GAME_DATA& entry) {
    boundedAppend(Dart_History_, entry, DEFINE_VAL::GC_DART_MAX_HISTORY_COUNT, DartLastGameSeq_);
}

void GameCenterManager::_Add_Dart_BetHistory(const GC_DART_BET_DATA_CLIENT& entry) {
    boundedAppend(Dart_BetHistory_, entry, DEFINE_VAL::GC_DART_MAX_BET_HISTORY_COUNT, DartBetLastGameSeq_);
}

int GameCenterManager::Get_On_GameCount() const {
    // Looks at the first five entries alone and counts those that are not zero, so the array must
    // hold at least five.
    return static_cast<int>(std::count_if(SC_RST_GC_INFO_.OnOff_.begin(), SC_RST_GC_INFO_.OnOff_.begin() + 5,
                                          [](uint8_t on) { return on != 0; }));
}

std::string GameCenterManager::Get_GameSeq(int GameSeq) {
    // Keeps the last four digits, padded with zeros: 1234567 gives "4567", 120045 gives "0045" and
    // 10000 gives "0000". Numbers 10000 apart therefore look the same, so this is for display and
    // not for telling games apart.
    return fmt::format("{:04d}", GameSeq % 10000);
}

}  // namespace zelk
