/*
 * Hands one Server to the install function of each domain in turn, so that each can register what
 * it answers. The functions are declared here and not included, so this list needs no header but
 * the server's. A new domain takes two lines, a declaration and a call.
 */
#include "practice_server/core/server.h"

// The one list of what the practice server serves, a line a domain.
namespace zelk::practice {

// A declaration must match its definition in namespace, name and parameter, or the call fails to
// link. One without a call below draws no error, but its domain is then not installed from here.
void installStartUp(Server& server);
void installLogin(Server& server);
void installVerification(Server& server);
void installAccountPages(Server& server);
void installProfiles(Server& server);
void installLookups(Server& server);
void installRankings(Server& server);
void installPictures(Server& server);
void installSwitches(Server& server);
void installAdChannels(Server& server);
void installLobby(Server& server);
void installBaccarat(Server& server);
void installBlackjack(Server& server);
void installSoloBlackjack(Server& server);
void installPoker(Server& server);
void installHoldem(Server& server);
void installBadugi(Server& server);
void installGoStop(Server& server);
void installPages(Server& server);
void installNotices(Server& server);
void installLossLimit(Server& server);
void installAdRewards(Server& server);
void installTutorial(Server& server);
void installInformation(Server& server);
void installSlots(Server& server);
void installMiniSlots(Server& server);
void installShop(Server& server);
void installBonusCoupons(Server& server);
void installStamps(Server& server);
void installExchange(Server& server);
void installChanceItems(Server& server);
void installBank(Server& server);
void installThanksCoupons(Server& server);
void installGooglePlay(Server& server);
void installWebStores(Server& server);
void installRefills(Server& server);
void installSocial(Server& server);
void installFamily(Server& server);
void installTerritoryWar(Server& server);
void installCollectionMissions(Server& server);
// Its handlers keep a reference to the server, so the server must outlive them.
void installCardCollection(Server& server);
void installQuests(Server& server);
void installPeriodEvent(Server& server);
void installTimeBonus(Server& server);
void installGameCentre(Server& server);
void installTickets(Server& server);
void installMascot(Server& server);
void installRandomBoxes(Server& server);

void installDomains(Server& server) {
    // The order can matter for web paths: WebServer::on replaces an earlier handler of the same
    // path, so if two domains name one path while they install, the lower line wins. An exception
    // from one line leaves those below it uninstalled.
    installStartUp(server);
    installLogin(server);
    installVerification(server);
    installAccountPages(server);
    installProfiles(server);
    installLookups(server);
    installRankings(server);
    installPictures(server);
    installSwitches(server);
    installAdChannels(server);
    installLobby(server);
    installBaccarat(server);
    installBlackjack(server);
    installSoloBlackjack(server);
    installPoker(server);
    installHoldem(server);
    installBadugi(server);
    installGoStop(server);
    installPages(server);
    installNotices(server);
    installLossLimit(server);
    installAdRewards(server);
    installTutorial(server);
    installInformation(server);
    installSlots(server);
    installMiniSlots(server);
    installShop(server);
    installBonusCoupons(server);
    installStamps(server);
    installExchange(server);
    installChanceItems(server);
    installBank(server);
    installThanksCoupons(server);
    installGooglePlay(server);
    installWebStores(server);
    installRefills(server);
    installSocial(server);
    installFamily(server);
    installTerritoryWar(server);
    installCollectionMissions(server);
    // Only registers a handler here. The players' cards are read from the store when a request or
    // a granted card first needs them, so this line can stand anywhere in the list.
    installCardCollection(server);
    installQuests(server);
    installPeriodEvent(server);
    installTimeBonus(server);
    installGameCentre(server);
    installTickets(server);
    installMascot(server);
    installRandomBoxes(server);
}

}  // namespace zelk::practice
