#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/game_type.h"
#include "foundation/foundation_fixture.h"
#include "foundation/user_info_manager.h"
#include "games/common/view/pot_chips.h"
#include "games/holdem/in_game_manager_hd.h"
#include "games/holdem/view/holdem_cards.h"
#include "games/holdem/view/holdem_dialogs.h"
#include "games/holdem/view/seat_info_hd.h"
#include "lobby/etc/etc_records.h"
#include "practice_server/tables/holdem/holdem_table.h"
#include "support/client_routes.h"
#include "support/table_peer.h"
#include "ui/label.h"

namespace zelk::test {
namespace {

using enum HD_TABLE_STATE;

// A person among robots at the practice server's Hold'em table, whose frames the client's routes take into the
// table's controller; the person answers what the controller's model says.
class HoldemLoopback : public WithFoundation {
protected:
    HoldemLoopback() {
        UserInfoManager::Instance().UserID_ = "ann";
        entry.table.players = 4;
        ann.account().chips = 10'000'000;
        ann.sit(tables, entry);
        ann.send(CS_HD_REQ_SYNC{});
        table = tables.listed(GAME_TYPE::HOLDEM, entry.table.index);
    }
    ~HoldemLoopback() override { UserInfoManager::Instance().UserID_.clear(); }

    // Every frame so far reaches the controller; the number of results among them.
    int deliver() {
        int results = 0;
        for (const Frame& frame : ann.receivedFrames()) {
            const auto id = wire::messageIdOf(frame);
            EXPECT_TRUE(runOnTheClient(frame)) << (id ? toString(*id) : "?");
            // The lobby's manager, which is not here, takes a bonus into the balance.
            if (id == SC_RECEIVE_BONUS::kId) {
                const auto bonus = PacketUtil::Deserialize<SC_RECEIVE_BONUS>(frame);
                UserInfoManager::Instance().SetProperty(bonus.Data_.RewardType_, bonus.Data_.ResultValue_);
            }
            results += id == SC_HD_GAME_RESULT::kId ? 1 : 0;
        }
        return results;
    }
    void step(double seconds = 0.25) {
        server.advance(server.timers().now() + seconds);
        world.run(seconds);
    }

    practice::Server server{{.keepRequests = true}};
    practice::Tables<practice::HoldemTable>& tables = server.domain<practice::Tables<practice::HoldemTable>>();
    practice::Entry entry{GAME_TYPE::HOLDEM, server.domain<practice::Lobby>().tables(GAME_TYPE::HOLDEM).front()};
    TablePeer ann{server, "ann"};
    practice::HoldemTable* table = nullptr;
    // The cards and chips that the pools make.
    bool recipes_ = [] {
        addHoldemRecipes();
        addPokerChipRecipes();
        return true;
    }();
    InGameManager_HD& client = scenes().root().createChild().add<InGameManager_HD>();
    PlayManager_HD& play = client.play();
};

// The player buys in from the offer, posts the blinds, calls or checks, and shows: after every hand the stack that the
// table shows is the server's.
TEST_F(HoldemLoopback, HandAfterHandTheClientsStackIsTheServers) {
    while (!client.BuyInOffer_) {
        step();
        deliver();
    }
    EXPECT_EQ(client.ownSeatIndex(), ann.seat());
    EXPECT_EQ(client.BuyInOffer_->min, table->room().MinBuyIn_);
    ann.send(CS_HD_BUYIN{.BuyInAmount_ = client.BuyInOffer_->min});
    ann.send(CS_HD_SET_AUTOREBUY{.AutoBuyInAmount_ = client.BuyInOffer_->min});
    deliver();
    EXPECT_EQ(play.Get_MyCurChip(), table->room().MinBuyIn_);
    EXPECT_EQ(client.Panel_BuyInfo_HD_->AutoBuyInAmount_, table->room().MinBuyIn_);

    constexpr int kHands = 12;
    int hands = 0;
    for (double end = server.timers().now() + kHands * 300; hands < kHands && server.timers().now() < end;) {
        step();
        const int results = deliver();
        if (results > 0) {
            hands += results;
            EXPECT_EQ(play.Get_MyCurChip(), table->stackAt(ann.seat())) << "hand " << hands;
            EXPECT_EQ(UserInfoManager::Instance().PHBG_Chip_(), ann.account().chips) << "hand " << hands;
        }
        if (client.BlindAsked_) {
            ann.send(CS_HD_BLIND{.Choice_ = BlindChoice::Post, .BlindType_ = client.BlindAsked_->BlindType_});
            client.BlindAsked_.reset();
        }
        if (client.OwnTurn_) {
            const bool free = client.OwnTurn_->Call_Amount_ == 0;
            ann.send(CS_HD_BET{.Act_Index_ = free ? HD_BETTYPE::CHECK : HD_BETTYPE::CALL,
                               .BetChip_ = client.OwnTurn_->Call_Amount_});
            client.OwnTurn_.reset();
        }
        if (client.ShowCardAsked_) {
            ann.send(CS_HD_SHOW_CARD{.Option_ = client.bFoldWin_ ? HD_SHOW_CARD_OPTION::DONT_SHOW
                                                                 : HD_SHOW_CARD_OPTION::SHOW_BOTH});
            client.ShowCardAsked_ = false;
        }
        // The result's end, as the client's sequence tells it.
        if (play.HD_TABLE_STATE_ == WAIT_START && table->state() == RESULT) ann.send(CS_HD_FINISH_ANI{{.State_ = 9}});
    }
    EXPECT_EQ(hands, kHands);
}

// Two hundred hands of a seeded run, every fourth one with the person all in against the robots' deeper stacks, so
// that side pots are made: after each hand's result every seat's money label reads what the server holds for that
// seat, and after leaving the player's money is the account's.
TEST_F(HoldemLoopback, TwoHundredHandsTheDrawnStacksAreTheServers) {
    while (!client.BuyInOffer_) {
        step();
        deliver();
    }
    ann.send(CS_HD_BUYIN{.BuyInAmount_ = client.BuyInOffer_->min});
    ann.send(CS_HD_SET_AUTOREBUY{.AutoBuyInAmount_ = client.BuyInOffer_->min});
    deliver();
    // The money label that the seat's widget draws, as the player reads it.
    const auto drawn = [this](int seat) {
        for (const Ref<SeatInfo_HD>& widget : client.node().allInChildren<SeatInfo_HD>()) {
            if (widget->node().activeInHierarchy() &&
                widget->isUserID_Equals(play.GetUserInfo(seat)->SeatInfo_.UserID_))
                return widget->node().find("Label_Chip_")->get<ui::Label>()->text();
        }
        return std::string("no widget");
    };
    const auto written = [](int64_t chips) {
        const std::string amount = ConstFunctions::GetChipsString(chips);
        return ConstValues::IsKoreanEdition() ? amount : "$ " + amount;
    };
    constexpr int kHands = 200;
    int hands = 0;
    int sidePots = 0;
    bool checked = false;
    for (double end = server.timers().now() + kHands * 300; hands < kHands && server.timers().now() < end;) {
        // A second at a time: no robot thinks, no turn runs and no clip plays shorter than that.
        step(1);
        for (const Frame& frame : ann.receivedFrames()) {
            const auto id = wire::messageIdOf(frame);
            EXPECT_TRUE(runOnTheClient(frame));
            if (id == SC_RECEIVE_BONUS::kId) {
                const auto bonus = PacketUtil::Deserialize<SC_RECEIVE_BONUS>(frame);
                UserInfoManager::Instance().SetProperty(bonus.Data_.RewardType_, bonus.Data_.ResultValue_);
            }
            if (id != SC_HD_GAME_RESULT::kId) continue;
            ++hands;
            checked = false;
            for (const HD_POT_INFO& pot : PacketUtil::Deserialize<SC_HD_GAME_RESULT>(frame).PotInfo_)
                sidePots += pot.Priority_ > 0 && pot.PotChip_ > 0 ? 1 : 0;
        }
        if (client.BlindAsked_) {
            ann.send(CS_HD_BLIND{.Choice_ = BlindChoice::Post, .BlindType_ = client.BlindAsked_->BlindType_});
            client.BlindAsked_.reset();
        }
        if (client.OwnTurn_) {
            const SC_HD_CHOOSE_BET turn = *client.OwnTurn_;
            if (hands % 4 == 3 && turn.Max_Raise_ > turn.Call_Amount_) {
                ann.send(CS_HD_BET{.Act_Index_ = HD_BETTYPE::RAISE, .BetChip_ = play.Get_MyCurChip()});
            } else {
                ann.send(CS_HD_BET{.Act_Index_ = turn.Call_Amount_ == 0 ? HD_BETTYPE::CHECK : HD_BETTYPE::CALL,
                                   .BetChip_ = turn.Call_Amount_});
            }
            client.OwnTurn_.reset();
        }
        if (client.ShowCardAsked_) {
            ann.send(CS_HD_SHOW_CARD{.Option_ = client.bFoldWin_ ? HD_SHOW_CARD_OPTION::DONT_SHOW
                                                                 : HD_SHOW_CARD_OPTION::SHOW_BOTH});
            client.ShowCardAsked_ = false;
        }
        // The result's end, as the client's sequence tells it: once the amounts have counted up, every seat reads
        // the server's stack.
        if (play.HD_TABLE_STATE_ == WAIT_START && table->state() == RESULT) {
            if (!checked) {
                world.run(1);
                for (int seat = 0; seat < PlayManager_HD::kSeatCount; ++seat) {
                    if (!play.GetSeatTaken(seat) || !play.GetUserInfo(seat)) continue;
                    EXPECT_EQ(drawn(seat), written(table->stackAt(seat))) << "seat " << seat << ", hand " << hands;
                }
                checked = true;
            }
            ann.send(CS_HD_FINISH_ANI{{.State_ = 9}});
        }
    }
    EXPECT_EQ(hands, kHands);
    EXPECT_GT(sidePots, 0);
    ann.send(CS_HD_GOTO_LOBBY{});
    deliver();
    EXPECT_EQ(UserInfoManager::Instance().PHBG_Chip_(), ann.account().chips);
}

// A pause on the turn: the client forgets the table, asks for it again, and finds the board, the bets, the pot and
// the turn as the server has them.
TEST_F(HoldemLoopback, AResumeOnTheTurnBringsTheHandBack) {
    while (!client.BuyInOffer_) {
        step();
        deliver();
    }
    ann.send(CS_HD_BUYIN{.BuyInAmount_ = client.BuyInOffer_->min});
    for (double end = server.timers().now() + 300; server.timers().now() < end;) {
        step();
        deliver();
        if (client.BlindAsked_) {
            ann.send(CS_HD_BLIND{.Choice_ = BlindChoice::Post, .BlindType_ = client.BlindAsked_->BlindType_});
            client.BlindAsked_.reset();
        }
        if (client.OwnTurn_) {
            ann.send(CS_HD_BET{.Act_Index_ = client.OwnTurn_->Call_Amount_ == 0 ? HD_BETTYPE::CHECK : HD_BETTYPE::CALL,
                               .BetChip_ = client.OwnTurn_->Call_Amount_});
            client.OwnTurn_.reset();
        }
        if (table->state() == TURN && table->actor() >= 0 && play.isGamePlay(ann.seat()) && !play.isDie(ann.seat()))
            break;
        if (table->state() == RESULT) ann.send(CS_HD_FINISH_ANI{{.State_ = 9}});
    }
    ASSERT_EQ(table->state(), TURN);
    client.resynchronise();
    EXPECT_FALSE(client.isSynced());
    EXPECT_EQ(play.GetUserCount(), 0);
    ann.send(CS_HD_REQ_SYNC{});
    deliver();
    EXPECT_TRUE(client.isSynced());
    EXPECT_EQ(play.HD_TABLE_STATE_, TURN);
    EXPECT_EQ(play.CommunityCard_.size(), 4u);
    EXPECT_EQ(play.Get_MyCurChip(), table->stackAt(ann.seat()));
    EXPECT_EQ(play.GetUserInfo(ann.seat())->CardCount(), 2);
    EXPECT_FALSE(play.isDie(ann.seat()));
    EXPECT_GT(play.Chip_Pot_, 0);
    EXPECT_EQ(client.OwnTurn_.has_value(), table->actor() == ann.seat());
}

TEST_F(HoldemLoopback, SittingOutAndComingBackWithoutChips) {
    while (!client.BuyInOffer_) {
        step();
        deliver();
    }
    ann.send(CS_HD_BUYIN{.BuyInAmount_ = client.BuyInOffer_->min});
    ann.send(CS_HD_REQ_SIT_OUT{});
    deliver();
    EXPECT_TRUE(client.ImBackShown_);
    EXPECT_EQ(play.GetUserInfo(ann.seat())->SeatInfo_.SeatState_, HD_SEAT_STATE::SIT_OUT);
    ann.send(CS_HD_REQ_IM_BACK{});
    deliver();
    EXPECT_FALSE(client.ImBackShown_);
    EXPECT_FALSE(client.bNoChip_ImBack_AutoBuyin_);

    // Without chips the return asks for a buy-in first.
    ann.send(CS_HD_REQ_SIT_OUT{});
    ann.send(CS_HD_SEAT_LEAVE{});
    deliver();
    EXPECT_EQ(client.ownSeatIndex(), -1);
    ann.send(CS_HD_OPEN_SEAT{.SeatIndex_ = static_cast<uint8_t>(ann.seat())});
    deliver();
    EXPECT_EQ(client.ownSeatIndex(), ann.seat());
    ann.send(CS_HD_REQ_IM_BACK{});
    deliver();
    ASSERT_TRUE(client.BuyInOffer_);
    EXPECT_EQ(client.BuyInOffer_->seconds, 10);
    EXPECT_TRUE(client.bNoChip_ImBack_AutoBuyin_);
    ann.send(CS_HD_BUYIN{.BuyInAmount_ = client.BuyInOffer_->min});
    deliver();
    EXPECT_FALSE(client.bNoChip_ImBack_AutoBuyin_);
    EXPECT_EQ(play.Get_MyCurChip(), table->room().MinBuyIn_);
}

}  // namespace
}  // namespace zelk::test
