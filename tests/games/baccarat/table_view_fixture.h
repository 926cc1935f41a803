/*
 * Brings the game up to the lobby, then loads a scene that holds just a RecordingHost and a
 * TableView, with the model set to the betting phase. Tests drive the view through game and read
 * the outcome from host or from the view itself. make creates a card at a place, and raise goes on
 * from there to a card held up for opening. The scene's builder captures this, so a BareTable has
 * to stay where it was constructed.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/gfx/camera.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/recording_host.h"
#include "games/baccarat/view/card_maker.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/normal_card.h"
#include "games/baccarat/view/table.h"
#include "games/baccarat/view/table_geometry.h"
#include "games/baccarat/view/table_view.h"
#include "games/common/view/card_animation.h"
#include "harness/journey.h"
#include "lobby/navi_manager_manager.h"

namespace zelk::test {

// The table alone in a scene, while bets are taken.
class BareTable {
public:
    static constexpr int kOwnPlace = 2;

    explicit BareTable(JourneyOptions options = {}, uint8_t super6 = 0) : game(std::move(options)) {
        game.reachLobby();
        scenes().add("BareTable", [this](Node& root) {
            host = root.add<RecordingHost>();
            view = root.add<TableView>();
        });
        scenes().load("BareTable");
        NaviManagerManager::GetInst()->Hide();
        game.wait(2);
        // The view and the model each hold this setting, so it is set in both.
        view->Table_->SetSuper6(super6);

        PlayManager& play = host->play();
        play.Super6_ = super6;
        play.TABLE_STATE_ = TABLE_STATE::TS_BETTING;
        play.SeatTaken_[play.SeatIndex_] = true;
        play.ChangeSeatState(play.SeatIndex_, SEAT_STATE::BETTING);
        play.Min_Bet_.fill(1'000);
        play.Max_Bet_.fill(1'000'000);
        play.OwnChip_ = 1'000'000;
        // Equal to the minimum, so a single tap is an accepted bet of 1,000.
        play.SelectChips_ = 1'000;
    }

    CardAnimation& make(CARD_POSITION position, int shape, int number, bool bend = false, bool raised = false) {
        // CardMake gives no card for number 0, so callers pass a real number: the result is
        // dereferenced at once.
        const Ref<Node> card = CardMaker::GetInst()->CardMake(shape, number, position, Vec3(0), bend, raised);
        card->get<CardAnimation>()->SetSide(position);
        return *card->get<CardAnimation>();
    }

    // A Player card held up to be opened, as the controller does it.
    template <class Card>
    Card& raise(CARD_POSITION position, bool mine, int shape = 2, int number = 8) {
        CardAnimation& motion = make(position, shape, number, !std::is_same_v<Card, NormalCard>, true);
        Card& card = *motion.card().template get<Card>();
        card.ReadyOpen(mine);
        // Player's places are 0, 2 and 4, so halving gives 0, 1 and 2.
        motion.MoveCardTo(ConstValues::CARD_UP_PLAYER_POS_.at(toInt(position) / 2));
        motion.RotCardTo(ConstValues::CARD_UP_ROT_);
        // A card shows its close-up pictures on this layer; on the felt's layer it goes back to
        // the usual ones.
        card.SetLayer(GAME_LAYER::SQUEEZECARD, 0);
        card.TunrOnOffCollider(mine);
        return card;
    }

    Ref<RecordingHost> host;
    Journey game;
    Ref<TableView> view;
};

}  // namespace zelk::test
