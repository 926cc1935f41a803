/*
 * Stages crowded tables and takes pictures of them, once for each parameter of the Shots suite.
 * Each test builds a BareTable, fills it through layOutBets, then starts effects or raises cards
 * between the shots. The table is kept from one shot to the next, so what an earlier step left
 * behind can still be in a later picture, and the order of the steps is part of the result.
 */
#include "games/baccarat/table_view_fixture.h"
#include "games/baccarat/view/bend_card.h"
#include "games/baccarat/view/panel_change_open.h"
#include "games/baccarat/view/panel_ingame_things.h"
#include "games/baccarat/view/panel_open_hand.h"
#include "journeys/shots.h"
#include "widgets/grids/number_min_max.h"

namespace zelk::test {
namespace {

using enum CARD_POSITION;

void layOutBets(BareTable& table) {
    PlayManager& play = table.host->play();
    // The fourth amount is 3,000 when Super6_ is 1 and nothing when it is 0, so BareTable must
    // have set the model first.
    const AreaAmounts own{423'000, 0, 12'000, play.Super6_ * 3'000, 6'000, 150'000};
    play.SetBetChip(play.SeatIndex_, own);
    for (const int place : {0, 1, 3, 4}) {
        // Seats 1 and 3 put 37,000 on the first area and seats 0 and 4 put 60,000,000 on the
        // second, so short and long amounts appear together. Seat 2 is left out because the own
        // bets go there.
        table.view->Table_->BetMake(place, {place % 2 * 37'000, (1 - place % 2) * 60'000'000, 1'500, 500, 0, 10'000});
    }
    // The view is filled separately from the model, so it gets the same amounts again.
    table.view->Table_->BetMake(BareTable::kOwnPlace, own);
    table.view->ETCInfo_->SetBetAmount(play.Super6_);
    table.view->Min_->setNumber(1'000);
    table.view->Max_->setNumber(500'000);
}

}  // namespace

TEST_P(Shots, BaccaratFeltAndEffects) {
    BareTable table(inLanguage(), 1);
    ETCInfo& effects = *table.view->ETCInfo_;
    layOutBets(table);
    for (int position = 0; position < toInt(COUNT); ++position) {
        // Shapes run 0 1 2 3 0 1 and numbers 13 down to 8, so no two cards are alike.
        table.make(CARD_POSITION(position), position % 4, 13 - position).PlayAnimation(CARD_STATE::OPEN);
    }
    effects.SetNumber();
    effects.ShowPP();
    effects.ShowBP();
    effects.ShowTie(1);
    effects.MoveDriverButton(BET_AREA::BA_PLAYER, table.view->layout().node("SeatPlace_2").position(), 0, false);
    table.view->WinMark_.at(toInt(BET_AREA::BA_TIE))->setActive(true);
    table.game.shot("baccarat_felt_super6", 1);

    table.game.resize({1024, 768});
    effects.Play_Natural_9_Effect_NEW_LEFT(8);
    effects.ShowFingerHand();
    table.view->ParticleSystem_Tie_->play();
    table.game.shot("baccarat_felt_4x3");

    table.game.resize({2400, 1080});
    effects.ShowDragonEffect();
    table.game.shot("baccarat_dragon_20x9", 1.2);

    table.game.wait(2);
    effects.Play_Natural_9_Effect();
    table.game.shot("baccarat_nine", 0.5);

    table.view->Panel_ChangeOpen_->Show();
    table.game.shot("baccarat_open_style");
}

TEST_P(Shots, BaccaratRaisedCards) {
    BareTable table(inLanguage());
    layOutBets(table);
    for (const CARD_POSITION position : {BANKER_1, BANKER_2})
        table.make(position, 0, 1).PlayAnimation(CARD_STATE::DRAW);
    CardMaker::GetInst()->CardMakeRedCard()->get<CardAnimation>()->Ani_Burn();
    table.game.shot("baccarat_felt_cut_card", 1);
    table.game.wait(2);

    // ShowOpenButton brings up no button during betting, so the phase has to change first.
    table.host->play().TABLE_STATE_ = TABLE_STATE::TS_SQUEEZE_PLAYER;
    const BendCard& first = table.raise<BendCard>(PLAYER_1, true);
    table.raise<BendCard>(PLAYER_2, true);
    table.view->ETCInfo_->SetNumber();
    table.view->Panel_Ingame_Things_->ShowOpenButton();
    table.view->Panel_Ingame_Things_->ShowOpenTimer(4);
    table.view->Panel_OpenHand_->Show(PLAYER_2, true);
    // Projected from the card, so the press lands on it; the drag that follows is added in screen
    // points.
    const Vec2 grip = engine::screenPointOf(first.node());
    table.game.press(grip);
    table.game.moveTo(grip + Vec2(14, 250), 1);
    table.game.release();
    table.game.shot("baccarat_bent_card");

    table.view->ETCInfo_->Play_CartoonLine_Effect();
    table.game.shot("baccarat_suspense");
}

}  // namespace zelk::test
