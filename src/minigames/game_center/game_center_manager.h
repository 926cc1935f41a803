#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/base_singleton.h"
#include "minigames/protocol/game_center_records.h"

namespace zelk {

// The state of the game centre's two games between messages: whether each is open, the game that takes bets, and the
// histories of decided games and of the player's own bets. The open game view is told of each reply by a callback,
// which answers whether the view took it; results and histories are kept whether or not a view is shown.
class GameCenterManager : public BaseSingleton<GameCenterManager> {
public:
    using Func_DayNight_GameResult = std::function<bool(const SC_GC_DAYNIGHT_GAME_RESULT&)>;
    using Func_DayNight_GameHistory = std::function<bool()>;
    using Func_DayNight_BetgResult = std::function<bool(const SC_RST_GC_DAYNIGHT_BET&)>;
    using Func_DayNight_BetHistory = std::function<bool()>;
    using Func_Dart_GameResult = std::function<bool(const SC_GC_DART_GAME_RESULT&)>;
    using Func_Dart_GameHistory = std::function<bool()>;
    using Func_Dart_BetgResult = std::function<bool(const SC_RST_GC_DART_BET&)>;
    using Func_Dart_BetHistory = std::function<bool()>;

    GameCenterManager();

    void Receive_GCInfo(const SC_RST_GC_INFO& record);
    void Receive_GC_DayNightInfo(const SC_GC_DAYNIGHT_INFO& record);
    void Receive_DayNight_GameResult(const SC_GC_DAYNIGHT_GAME_RESULT& record);
    void Receive_DayNight_History(const SC_GC_DAYNIGHT_HISTORY& record);
    void Receive_DayNight_BetResult(const SC_RST_GC_DAYNIGHT_BET& record);
    void Receive_DayNight_BetHistory(const SC_GC_DAYNIGHT_BET_HISTORY& record);
    void Receive_GC_DartInfo(const SC_GC_DART_INFO& record);
    void Receive_Dart_GameResult(const SC_GC_DART_GAME_RESULT& record);
    void Receive_Dart_History(const SC_GC_DART_HISTORY& record);
    void Receive_Dart_BetResult(const SC_RST_GC_DART_BET& record);
    void Receive_Dart_BetHistory(const SC_GC_DART_BET_HISTORY& record);

    void _Add_DayNight_History(const GC_DAYNIGHT_GAME_DATA& entry);
    void _Add_DayNight_BetHistory(const GC_DAYNIGHT_BET_DATA_CLIENT& entry);
    void _Add_Dart_History(const GC_DART_GAME_DATA& entry);
    void _Add_Dart_BetHistory(const GC_DART_BET_DATA_CLIENT& entry);

    // The games open among the first five of the list.
    int Get_On_GameCount() const;
    // A game number as it is shown: its last four digits.
    static std::string Get_GameSeq(int GameSeq);

    SC_RST_GC_INFO SC_RST_GC_INFO_{};

    SC_GC_DAYNIGHT_INFO SC_GC_DAYNIGHT_INFO_{};
    Func_DayNight_GameResult on_DayNight_GameResult_;
    Func_DayNight_GameHistory on_DayNight_History_;
    Func_DayNight_BetgResult on_DayNight_BetResult_;
    Func_DayNight_BetHistory on_DayNight_BetHistory_;
    std::vector<GC_DAYNIGHT_GAME_DATA> DayNight_History_;
    std::vector<GC_DAYNIGHT_BET_DATA_CLIENT> DayNight_BetHistory_;
    int32_t DayNightLastGameSeq_ = 0;
    int32_t DayNightBetLastGameSeq_ = 0;

    SC_GC_DART_INFO SC_GC_DART_INFO_{};
    Func_Dart_GameResult on_Dart_GameResult_;
    Func_Dart_GameHistory on_Dart_History_;
    Func_Dart_BetgResult on_Dart_BetResult_;
    Func_Dart_BetHistory on_Dart_BetHistory_;
    std::vector<GC_DART_GAME_DATA> Dart_History_;
    std::vector<GC_DART_BET_DATA_CLIENT> Dart_BetHistory_;
    int32_t DartLastGameSeq_ = 0;
    int32_t DartBetLastGameSeq_ = 0;

    std::function<void()> onRefresh_GameCenter_;

private:
    // The account's games and bets go with it.
    void forgetAccount();
};

}  // namespace zelk
