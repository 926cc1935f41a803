/*
 * Ties each mini-game packet from the server to the manager method that takes it, and groups these
 * ties into one table per feature. The aliases in the unnamed namespace pair a record type with a
 * method, and the public functions at the end list them by type. Some of the game centre's packets
 * also log a name or open a view, and one jackpot notice has an empty handler. A new packet needs
 * two entries, an alias and a place in a list: an alias that no list names reaches no table.
 */
#include "minigames/minigames_routes.h"

#include "engine/core/log.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/popup/shared_window.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "minigames/game_center/game_center_manager.h"
#include "minigames/girl_manager_etc.h"
#include "minigames/jackpot_world_manager.h"
#include "minigames/key_manager.h"
#include "minigames/ladder_manager.h"
#include "minigames/lottery_ticket_manager.h"
#include "minigames/lucky_ticket_manager.h"
#include "minigames/ondra_random_box_manager.h"
#include "minigames/panel_game_center.h"
#include "minigames/pig_event_manager.h"
#include "minigames/random_box_manager.h"
#include "net/command.h"

namespace zelk {
namespace {

using GC = GameCenterManager;

// A command's name, for the log.
template <size_t N>
struct Name {
    // N is deduced from the literal and counts its closing null, so the copy is a complete C
    // string. "Execute_SC_GC_DART_INFO" has 23 characters, which makes N 24 and leaves the null in
    // text[23].
    constexpr Name(const char (&name)[N]) { std::copy_n(name, N, text); }  // NOLINT: a literal turns into one
    // Must stay public, and the constructor constexpr: a class can be a template argument only
    // when its members are public and the value is built at compile time. The braces give the
    // array a value before the constructor body fills it, which a constant expression relied on
    // before C++20.
    char text[N]{};
};

// Logs its own name first, as the game centre's replies do.
template <class Record, auto Method, Name Logged>
class NamedCommand final : public CommandFor<Record> {
public:
    // The name is logged before the manager runs, so it stands ahead of whatever the handler logs
    // itself.
    void execute() override {
        log::debug("{}", Logged.text);
        (GC::Instance().*Method)(this->packet_);
    }
};

// A game's info opens its view in the game centre, or, when the game is closed, says it opens soon. Without the
// window (the lobby is gone, or it was closed) the state is kept and nothing more happens.
template <class Record, auto Method, GC_GAME_TYPE Game, Name Logged>
class InfoCommand final : public CommandFor<Record> {
public:
    // This is the second half of opening a game: the panel's openGame raises the wait circle and
    // asks for the info, and this reply decides what the player sees. Game must name the game that
    // Record belongs to, as nothing in the packet is compared with it.
    void execute() override {
        log::debug("{}", Logged.text);
        (GC::Instance().*Method)(this->packet_);
        // The manager has taken the packet before the window is looked up. Show_Game asks for the
        // history with the sequence number the manager holds at that moment, so the order matters.
        const auto window = ifOpen<Panel_GameCenter>();
        if (!window) return;
        // Any value but 0 opens the view here, while openGame in the panel sends its request only
        // for a 1 in the general info.
        if (this->packet_.OnOff_ != 0) return window->Show_Game(Game);
        // Show_Game lowers the wait circle itself, so only the closed case has to do it here.
        // Without this the circle raised by openGame would stay up over the notice.
        PopupManager::GetInst()->OnOffWaitCircle(false, 60);
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr(STRING_NUMBER::OPEN_SOON_WORD));
    }
};

using Execute_SC_RST_GC_INFO = Command<SC_RST_GC_INFO, &GC::Receive_GCInfo>;
using Execute_SC_GC_DAYNIGHT_INFO = InfoCommand<SC_GC_DAYNIGHT_INFO, &GC::Receive_GC_DayNightInfo,
                                                GC_GAME_TYPE::DAYNIGHT, "Execute_SC_GC_DAYNIGHT_INFO">;
using Execute_SC_RST_GC_DAYNIGHT_BET =
    NamedCommand<SC_RST_GC_DAYNIGHT_BET, &GC::Receive_DayNight_BetResult, "Execute_SC_RST_GC_DAYNIGHT_BET">;
using Execute_SC_GC_DAYNIGHT_GAME_RESULT = Command<SC_GC_DAYNIGHT_GAME_RESULT, &GC::Receive_DayNight_GameResult>;
using Execute_SC_GC_DAYNIGHT_BET_HISTORY =
    NamedCommand<SC_GC_DAYNIGHT_BET_HISTORY, &GC::Receive_DayNight_BetHistory, "Execute_SC_GC_DAYNIGHT_BET_HISTORY">;
using Execute_SC_GC_DAYNIGHT_HISTORY =
    NamedCommand<SC_GC_DAYNIGHT_HISTORY, &GC::Receive_DayNight_History, "Execute_SC_GC_DAYNIGHT_HISTORY">;
using Execute_SC_GC_DART_INFO =
    InfoCommand<SC_GC_DART_INFO, &GC::Receive_GC_DartInfo, GC_GAME_TYPE::DART, "Execute_SC_GC_DART_INFO">;
using Execute_SC_RST_GC_DART_BET =
    NamedCommand<SC_RST_GC_DART_BET, &GC::Receive_Dart_BetResult, "Execute_SC_RST_GC_DART_BET">;
using Execute_SC_GC_DART_GAME_RESULT = Command<SC_GC_DART_GAME_RESULT, &GC::Receive_Dart_GameResult>;
using Execute_SC_GC_DART_BET_HISTORY =
    NamedCommand<SC_GC_DART_BET_HISTORY, &GC::Receive_Dart_BetHistory, "Execute_SC_GC_DART_BET_HISTORY">;
using Execute_SC_GC_DART_HISTORY =
    NamedCommand<SC_GC_DART_HISTORY, &GC::Receive_Dart_History, "Execute_SC_GC_DART_HISTORY">;

using Execute_SC_RST_LADDER_INFO = Command<SC_RST_LADDER_INFO, &LadderManager::Receive_Ladder_Info>;
using Execute_SC_RST_LADDER_USE = Command<SC_RST_LADDER_USE, &LadderManager::Receive_Ladder_Use>;

using Execute_SC_RST_LOTTERY_INFO = Command<SC_RST_LOTTERY_INFO, &LotteryTicketManager::Receive_Lottery_Info>;
using Execute_SC_RST_LOTTERY_USE = Command<SC_RST_LOTTERY_USE, &LotteryTicketManager::Receive_Lottery_Use>;

using Execute_SC_RST_LUCKY_TICKET_INFO =
    Command<SC_RST_LUCKY_TICKET_INFO, &LuckyTicketManager::Receive_LuckyTicket_Info>;
using Execute_SC_RST_LUCKY_TICKET_USE = Command<SC_RST_LUCKY_TICKET_USE, &LuckyTicketManager::Receive_LuckyTicket_Use>;

using Execute_SC_RST_GIRL_INFO = Command<SC_RST_GIRL_INFO, &GirlManager_ETC::Receive_Girl_Info>;
using Execute_SC_RST_GIRL_BONUS = Command<SC_RST_GIRL_BONUS, &GirlManager_ETC::Receive_Girl_Bonus>;
using Boxes = RandomBoxManager;
using Execute_SC_RST_RANDOM_BOX_INFO = Command<SC_RST_RANDOM_BOX_INFO, &Boxes::Receive_RandomBox_Info>;
using Execute_SC_RST_RANDOM_BOX_USE = Command<SC_RST_RANDOM_BOX_USE, &Boxes::Receive_RandomBox_Use>;
using Execute_SC_RST_LIMIT_RANDOM_BOX_INFO = Command<SC_RST_LIMIT_RANDOM_BOX_INFO, &Boxes::Receive_LimitRandomBox_Info>;
using Execute_SC_RST_LIMIT_RANDOM_BOX_USE = Command<SC_RST_LIMIT_RANDOM_BOX_USE, &Boxes::Receive_LimitRandomBox_Use>;
using Execute_SC_RST_LIMIT_RANDOM_BOX_CHANGE =
    Command<SC_RST_LIMIT_RANDOM_BOX_CHANGE, &Boxes::Receive_LimitRandomBox_Change>;

using Execute_SC_RST_ONDRA_RANDOM_BOX_INFO =
    Command<SC_RST_ONDRA_RANDOM_BOX_INFO, &OndraRandomBoxManager::Receive_OndraRandomBox_Info>;
using Execute_SC_RST_ONDRA_RANDOM_BOX_USE =
    Command<SC_RST_ONDRA_RANDOM_BOX_USE, &OndraRandomBoxManager::Receive_OndraRandomBox_Result>;

using Execute_SC_RST_KEY_INFO = Command<SC_RST_KEY_INFO, &KeyManager::Receive_Key_Info>;

using JW = JackpotWorldManager;
using Execute_SC_RST_JACKPOTWORLD_INFO = Command<SC_RST_JACKPOTWORLD_INFO, &JW::Receive_JackpotWorld_Info>;
using Execute_SC_RST_JACKPOTWORLD_TICKET_BUY = Command<SC_RST_JACKPOTWORLD_TICKET_BUY, &JW::Receive_JackpotWorld_Buy>;
using Execute_SC_RST_JACKPOTWORLD_TICKET_USE = Command<SC_RST_JACKPOTWORLD_TICKET_USE, &JW::Receive_JackpotWorld_Use>;
using Execute_SC_RST_JACKPOT_RANDOM_BOX_INFO =
    Command<SC_RST_JACKPOT_RANDOM_BOX_INFO, &JW::Receive_Jackpot_Random_Box_Info>;
using Execute_SC_RST_JACKPOT_RANDOM_BOX_USE =
    Command<SC_RST_JACKPOT_RANDOM_BOX_USE, &JW::Receive_Jackpot_Random_Box_Use>;
using Execute_SC_RST_JACKPOTWORLD_HIGHSCORE =
    Command<SC_RST_JACKPOTWORLD_HIGHSCORE, &JW::Receive_Jackpot_HightScoreInfo>;

// The lobby keeps its own jackpot figure: the notice is taken off the wire and dropped.
class Execute_SC_JACKPOT_VALUE final : public CommandFor<SC_JACKPOT_VALUE> {
public:
    // Leaves packet_ unread, so this notice changes no manager and no window.
    void execute() override {}
};

using Execute_SC_RST_GOLDPIGGYBANK_INFO =
    Command<SC_RST_GOLDPIGGYBANK_INFO, &PigEventManager::Receive_GoldPiggyBank_Info>;
using Execute_SC_RST_GOLDHAMMER_USE = Command<SC_RST_GOLDHAMMER_USE, &PigEventManager::Receive_GoldHammer_Use>;

}  // namespace

// The two game infos can open a view, the bet results and both kinds of history log their names
// first, and the general info and the two game results go straight to the manager.
RouteTable gameCenterRoutes() {
    return routesOf<Execute_SC_RST_GC_INFO, Execute_SC_GC_DAYNIGHT_INFO, Execute_SC_RST_GC_DAYNIGHT_BET,
                    Execute_SC_GC_DAYNIGHT_GAME_RESULT, Execute_SC_GC_DAYNIGHT_BET_HISTORY,
                    Execute_SC_GC_DAYNIGHT_HISTORY, Execute_SC_GC_DART_INFO, Execute_SC_RST_GC_DART_BET,
                    Execute_SC_GC_DART_GAME_RESULT, Execute_SC_GC_DART_BET_HISTORY, Execute_SC_GC_DART_HISTORY>();
}

// Both replies end in LadderManager, the first with its state and the second with the outcome of a
// use.
RouteTable ladderRoutes() {
    return routesOf<Execute_SC_RST_LADDER_INFO, Execute_SC_RST_LADDER_USE>();
}

// Info and use are separate records with separate methods, so neither handler has to tell the two
// apart.
RouteTable lotteryRoutes() {
    return routesOf<Execute_SC_RST_LOTTERY_INFO, Execute_SC_RST_LOTTERY_USE>();
}

// Follows the same pair of info and use as the lottery, but with a manager of its own.
RouteTable luckyTicketRoutes() {
    return routesOf<Execute_SC_RST_LUCKY_TICKET_INFO, Execute_SC_RST_LUCKY_TICKET_USE>();
}

// Serves the mascot's panel, which reads the picture address and today's bonus from the manager
// these two replies go to.
RouteTable girlRoutes() {
    return routesOf<Execute_SC_RST_GIRL_INFO, Execute_SC_RST_GIRL_BONUS>();
}

// Two managers share this table. The first five packets, plain and limited boxes, go to
// RandomBoxManager, and the last two to OndraRandomBoxManager, where the use reply lands in
// Receive_OndraRandomBox_Result.
RouteTable randomBoxRoutes() {
    return routesOf<Execute_SC_RST_RANDOM_BOX_INFO, Execute_SC_RST_RANDOM_BOX_USE, Execute_SC_RST_LIMIT_RANDOM_BOX_INFO,
                    Execute_SC_RST_LIMIT_RANDOM_BOX_USE, Execute_SC_RST_LIMIT_RANDOM_BOX_CHANGE,
                    Execute_SC_RST_ONDRA_RANDOM_BOX_INFO, Execute_SC_RST_ONDRA_RANDOM_BOX_USE>();
}

// The only table here with a single packet.
RouteTable keyRoutes() {
    return routesOf<Execute_SC_RST_KEY_INFO>();
}

// Covers the tickets, the machines' random boxes and the high scores, which all go to
// JackpotWorldManager. The jackpot value is listed as well, though its handler does nothing, so
// that the packet has an entry in the table.
RouteTable jackpotWorldRoutes() {
    return routesOf<Execute_SC_RST_JACKPOTWORLD_INFO, Execute_SC_RST_JACKPOTWORLD_TICKET_BUY,
                    Execute_SC_RST_JACKPOTWORLD_TICKET_USE, Execute_SC_RST_JACKPOT_RANDOM_BOX_INFO,
                    Execute_SC_RST_JACKPOT_RANDOM_BOX_USE, Execute_SC_RST_JACKPOTWORLD_HIGHSCORE,
                    Execute_SC_JACKPOT_VALUE>();
}

// Both the piggy bank's info and the hammer's use go to PigEventManager, so one table holds the
// two.
RouteTable pigRoutes() {
    return routesOf<Execute_SC_RST_GOLDPIGGYBANK_INFO, Execute_SC_RST_GOLDHAMMER_USE>();
}

}  // namespace zelk
