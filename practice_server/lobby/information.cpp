/*
 * Answers a few independent lobby requests, mostly with fixed replies. The recommended games are
 * built from a constant list and the web server's address, and a player's memo is added to the
 * store under his account id.
 */
#include <fmt/format.h>

#include "lobby/etc/etc_records.h"
#include "lobby/menu/user_memo_records.h"
#include "practice_server/core/server.h"

namespace zelk::practice {
namespace {

constexpr std::string_view kOtherGames[] = {"Zelk Solitaire", "Zelk Mahjong", "Lucky Dice", "Bingo Night"};

SC_RST_RECOMMEND_GAME recommendedGames(const std::string& webAddress) {
    SC_RST_RECOMMEND_GAME list;
    for (const std::string_view name : kOtherGames) {
        // The count before the increment is both the slot and the number in the image's address
        // and the bundle id: the second name gets slot 1 and /apps/1.png. The names must not
        // outnumber the slots of GameList_.
        const int number = list.Count_++;
        list.GameList_[number] = {.IsUse_ = 1,
                                  .Image_Url_ = fmt::format("{}/apps/{}.png", webAddress, number),
                                  .Get_Url_ = webAddress + "/store",
                                  .GameName_ = std::string(name),
                                  .BundleID_ = fmt::format("example.zelk.game{}", number)};
    }
    return list;
}

}  // namespace

// What the lobby is told after a login, and the letter box of the operators.
void installInformation(Server& server) {
    server.on<CS_REQ_RECOMMEND_GAME>(
        [&server](Session& session) { session.send(recommendedGames(server.web().address())); });
    server.on<CS_REQ_RANKING_INIT_TIME>([](Session& session) { session.send(SC_RST_RANKING_INIT_TIME{.Result_ = 1}); });
    // Switched off.
    server.on<CS_REQ_NEW_USER_EVENT>([](Session& session) { session.send(SC_RST_NEW_USER_EVENT{}); });

    server.on<CS_REQ_CS_MAIL_TYPE>(
        [](Session& session) { session.send(SC_RST_CS_MAIL{.IsUse_ = CS_MAIL_TYPE::DIRECT}); });
    server.on<CS_USER_MEMO>([&server](Session& session, const CS_USER_MEMO& memo) {
        auto& memos = server.store().section<std::map<std::string, std::vector<std::string>>>("memos");
        // The first memo creates the player's list and later ones follow in order of arrival; no
        // reply is sent.
        memos[session.account().id].push_back(memo.Message_);
    });
}

}  // namespace zelk::practice
