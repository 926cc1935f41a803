/*
 * Lists the game's scenes and hooks the features into the layers below. Each scene entry pairs a
 * name with a function that adds one controller to the scene's root. installFeatures registers
 * these, adds the card and chip recipes, appends steps to the boot plan and connects the parts
 * that belong to no scene. Client calls it before the first scene is loaded.
 */
#include "app/features.h"

#include "engine/core/scenes.h"
#include "events/game_count_event_manager.h"
#include "foundation/boot/boot_plan.h"
#include "foundation/boot/intro_loading.h"
#include "foundation/boot/intro_manager.h"
#include "foundation/services/advertisement_manager.h"
#include "foundation/services/save_watch.h"
#include "games/baccarat/in_game_manager.h"
#include "games/baccarat/view/card_maker.h"
#include "games/badugi/in_game_manager_bd.h"
#include "games/badugi/view/card_animator_bd.h"
#include "games/blackjack/in_game_manager_bj.h"
#include "games/blackjack/view/card_animator_bj.h"
#include "games/blackjack_solo/in_game_manager_bj_solo.h"
#include "games/common/view/pot_chips.h"
#include "games/gostop/in_game_manager_gs.h"
#include "games/holdem/in_game_manager_hd.h"
#include "games/holdem/view/holdem_cards.h"
#include "games/poker/in_game_manager_pk.h"
#include "games/poker/view/card_animator_pk.h"
#include "lobby/etc/manager_etc.h"
#include "lobby/lobby_event_receiver.h"
#include "lobby/navi_manager_manager.h"
#include "profile/history/history_info_manager.h"
#include "slots/reel_manager.h"
#include "widgets/pools/all_pools.h"

namespace zelk {
namespace {

struct Scene {
    std::string_view name;
    void (*build)(Node& root);
};

// A scene is its controller, which builds the rest.
template <class Controller>
constexpr Scene scene(std::string_view name) {
    // The lambda captures nothing, so it converts to a plain function pointer and the whole table
    // can be constexpr.
    return {name, [](Node& root) { root.add<Controller>(); }};
}

// The first entry uses the same constant that Client loads, so the two names cannot drift apart.
constexpr std::array kScenes{
    scene<IntroLoading>(kFirstScene),
    scene<IntroManager>("Intro"),
    scene<LobbyEventReceiver>("Lobby"),
    scene<InGameManager>("GameTable"),
    scene<InGameManagerBJ>("GameTableBlackJack"),
    scene<InGameManager_PK>("GameTable_Poker"),
    scene<InGameManager_BD>("GameTable_Badugi"),
    scene<InGameManagerBJ_SOLO>("GameTableBlackJack_SOLO"),
    scene<InGameManager_GS>("GameTable_GoStop"),
    scene<InGameManager_HD>("GameTable_Holdem"),
    scene<ReelManager>("MyGame"),
};

}  // namespace

std::vector<std::string_view> allScenes() {
    std::vector<std::string_view> names;
    // The views point at string constants, so they stay valid after the vector is gone.
    for (const Scene& listed : kScenes) names.push_back(listed.name);
    return names;
}

void installFeatures() {
    for (const auto& [name, build] : kScenes) scenes().add(std::string(name), build);
    addBaccaratCardRecipes();
    addBlackjackCardRecipe();
    addSevenCardRecipes();
    addBadugiCardRecipes();
    addPokerChipRecipes();
    addHoldemRecipes();
    // This stores the step without running it. Steps are appended, so a second call to
    // installFeatures would put the history and the game counts in the plan twice.
    BootPlan::Instance().steps.push_back([] { HistoryInfoManager::Instance().LoadHistory(); });
    BootPlan::Instance().steps.push_back(GameCountManager::LoadFromPlayerPref);
    fillPoolsAtBoot();

    NaviManagerManager::install();
    // Placed under the persistent root, so it is not part of whichever scene is loaded.
    scenes().persistentRoot().createChild("SaveWatch").add<SaveWatch>();
    AdvertisementManager::GetInst()->channelsArrived.connect(&Manager_ETC::Instance(),
                                                             &Manager_ETC::Receive_AdvertisementUse);
}

}  // namespace zelk
