/*
 * Joins the route tables of the features into the one table that Client hands to
 * PacketManager::create. Each feature builds its routes in its own functions; allRoutes calls
 * these, holds the results in a local array and copies their routes one after another into a
 * single sequence. It keeps no state of its own, so each call puts the table together afresh.
 */
#include "app/routes.h"

#include "events/protocol/attendance_records.h"
#include "events/protocol/big_lotto_records.h"
#include "events/protocol/bonus_notice_records.h"
#include "events/protocol/card_collection_records.h"
#include "events/protocol/collection_mission_records.h"
#include "events/protocol/game_count_event_records.h"
#include "events/protocol/period_event_records.h"
#include "events/protocol/push_event_records.h"
#include "events/protocol/quest_records.h"
#include "events/protocol/sp_event_records.h"
#include "events/protocol/special_mission_records.h"
#include "events/protocol/streak_mission_records.h"
#include "events/protocol/time_bonus_records.h"
#include "events/protocol/user_goal_records.h"
#include "family/family_routes.h"
#include "games/baccarat/protocol/baccarat_routes.h"
#include "games/badugi/protocol/badugi_routes.h"
#include "games/blackjack/protocol/blackjack_routes.h"
#include "games/blackjack_solo/protocol/blackjack_solo_routes.h"
#include "games/common/protocol/sync_failed.h"
#include "games/common/protocol/table_routes.h"
#include "games/gostop/protocol/gostop_routes.h"
#include "games/holdem/protocol/holdem_routes.h"
#include "games/poker/protocol/poker_routes.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_routes.h"
#include "lobby/notices/notice_info_manager.h"
#include "login/login_routes.h"
#include "minigames/minigames_routes.h"
#include "net/function_method.h"
#include "net/web/web_view_manager.h"
#include "profile/profile_routes.h"
#include "profile/user_search.h"
#include "purchase/purchase_routes.h"
#include "shop/shop_routes.h"
#include "slots/slot_routes.h"
#include "social/social_routes.h"
#include "widgets/table/seat_records.h"

namespace zelk {

// A new feature needs its function called in the list below; without that, its routes are not in
// the table that PacketManager gets, even if its header is included. The array takes its length
// from the list, and a braced list is evaluated from left to right, so the functions run in the
// order written.
RouteTable allRoutes() {
    // A line a feature.
    // clang-format off
    const RouteTable tables[] = {
        handshakeRoutes(),
        creationRoutes(),
        accountRoutes(),
        ownInfoRoutes(),
        itemRoutes(),
        photoRoutes(),
        rankRoutes(),
        hallOfFameRoutes(),
        userSearchRoutes(),
        functionMethodRoutes(),
        webViewRoutes(),
        tableRoutes(), baccaratRoutes(),
        seatRoutes(),
        lobbyRoutes(),
        noticeRoutes(),
        etcRoutes(),
        syncFailedRoutes(),
        blackjackRoutes(),
        blackjackSoloRoutes(),
        pokerRoutes(),
        badugiRoutes(),
        holdemRoutes(),
        gostopRoutes(),
        shopCatalogueRoutes(),
        bankRoutes(),
        thanksCouponRoutes(),
        inAppPurchaseRoutes(),
        refillRoutes(),
        slotRoutes(),
        buddyRoutes(), mailRoutes(), inviteRoutes(), presentRoutes(), shoutRoutes(), boardRoutes(),
        familyRoutes(), territoryReservationRoutes(), cityWarRoutes(), scoutRoutes(),
        collectionMissionRoutes(), streakMissionRoutes(), cardCollectionRoutes(),
        questRoutes(), attendanceRoutes(), userGoalRoutes(),
        periodEventRoutes(), timeBonusRoutes(), spEventRoutes(),
        bigLottoRoutes(), specialMissionRoutes(), pushEventRoutes(),
        gameCountEventRoutes(),
        bonusNoticeRoutes(),
        gameCenterRoutes(), ladderRoutes(), lotteryRoutes(), luckyTicketRoutes(),
        girlRoutes(),
        randomBoxRoutes(), keyRoutes(),
        jackpotWorldRoutes(), pigRoutes(),
    };
    // clang-format on

    RouteTable all;
    // Order is kept and nothing is merged: tables of 3, 0 and 2 routes give 5, the first table's
    // at 0 to 2 and the last one's at 3 and 4. A route listed in two tables appears twice. The end
    // is asked for anew at each pass, because growth can move it.
    for (const RouteTable& table : tables) all.insert(all.end(), table.begin(), table.end());
    return all;
}

}  // namespace zelk
