#include <algorithm>

#include "games/gostop_engine/capture.h"
#include "games/gostop_engine/card_lists.h"
#include "games/gostop_engine/gostop_table.h"

namespace zelk {
namespace {

using enum GOSTOP_TURN_RESULT;

constexpr int kPpeoksToWin = 3;

// The named hand cards, up to the first that is not held, if with the floor they make one whole month.
FlowerCards findBomb(const CS_GOSTOP_DRAW_CARD& request, const GoStop_Hand& hand, const GoStop_Board& floor) {
    FlowerCards bomb;
    for (const FLOWER_CARD& named : request.DrawCard_) {
        const auto card = hand.FindCard_InHand(named.Identifier_);
        if (!card || !card_lists::addOnce(bomb, *card)) break;
    }
    if (bomb.size() < 2) return {};

    const FLOWER_CARD_NUMBER month = bomb.front().Number_;
    const bool oneMonth = isMonth(month) && cardsOfMonth(bomb, month).size() == bomb.size();
    const bool whole = std::ssize(bomb) + floor.HowManyCard(month) == DEFINE_VAL::GOSTOP_CARD_SHAPE_COUNT;
    return oneMonth && whole ? bomb : FlowerCards{};
}

}  // namespace

void GoStop_Table::_DO_Draw_Card(int seatIndex, const CS_GOSTOP_DRAW_CARD& request) {
    // A dealt deck holds a month card for every turn. Should it ever not, nobody can play on.
    if (!Board_.Shoe_.hasMonthCard()) {
        Proc_GameResult(GOSTOP_GAME_RESULT::NAGARI, kNoSeat);
        return;
    }
    switch (const PlayOutcome outcome = resolvePlay(seatIndex, request)) {
        case PlayOutcome::Resolved:
        case PlayOutcome::BonusPlayed: Proc_Finish_Turn(seatIndex, outcome); break;
        case PlayOutcome::MustChoose: Proc_Notify_Choose_TwoCard(seatIndex); break;
        case PlayOutcome::ThirdPpeok: Proc_GameResult(GOSTOP_GAME_RESULT::FUCK3_WIN, seatIndex); break;
        case PlayOutcome::Refused: break;
    }
}

// A request only names cards; what they are is read from the hand.
GoStop_Table::PlayOutcome GoStop_Table::resolvePlay(int seatIndex, const CS_GOSTOP_DRAW_CARD& request) {
    if (request.DrawType_ == GOSTOP_DRAW_TYPE::BOMB) return _Draw_Card_Bome(seatIndex, request);
    if (request.DrawType_ == GOSTOP_DRAW_TYPE::EMPTY) return _Draw_Card_Empty(seatIndex);

    const auto card = Record_[seatIndex].Cards_Hand_.FindCard_InHand(request.DrawCard_[0].Identifier_);
    if (request.DrawType_ != GOSTOP_DRAW_TYPE::NORMAL || !card) return PlayOutcome::Refused;
    return isBonus(*card) ? _Draw_Card_Bonus(seatIndex, *card) : _Draw_Card_Normal(seatIndex, *card);
}

GoStop_Table::PlayOutcome GoStop_Table::_Draw_Card_Normal(int seatIndex, const FLOWER_CARD& card) {
    Record_[seatIndex].play(card);
    Play play{.type = GOSTOP_DRAW_TYPE::NORMAL, .played = {card}, .turned = Board_.TurnCard()};
    if (play.turned.back().Number_ == card.Number_) return resolveSameMonth(seatIndex, play);
    return resolveTwoMonths(seatIndex, play);
}

GoStop_Table::PlayOutcome GoStop_Table::resolveSameMonth(int seatIndex, Play& play) {
    const FlowerCards& floorCards = Board_.Get_Same_Number(play.played.front().Number_);
    const bool lastTurn = Record_[seatIndex].isOnLastTurn();
    if (floorCards.size() < 2) Board_.Shoe_.addShufflePass();
    if (floorCards.size() == 1 && !lastTurn) return resolvePpeok(seatIndex, play);

    Capture capture(Board_, seatIndex);
    capture.take(play.played);
    if (floorCards.size() == 1) {
        // Nobody could take a ppeok left by the last turn, so the played card keeps its match.
        capture.take(turnedBonusCards(play.turned));
        capture.take(floorCards);
        capture.laid = {play.turned.back()};
        play.result = FIRST;
    } else {
        capture.take(floorCards);
        capture.take(play.turned);
        capture.junkOwed = 1;
        const GOSTOP_TURN_RESULT jjok = lastTurn ? SECOND : JJOK;
        play.result = floorCards.empty() ? jjok : DDA_DDAK;
    }
    return settle(seatIndex, play, capture);
}

// Everything played and turned stays on the floor, bonus cards too.
GoStop_Table::PlayOutcome GoStop_Table::resolvePpeok(int seatIndex, Play& play) {
    GoStop_Record& record = Record_[seatIndex];
    const FLOWER_CARD& card = play.played.front();
    for (FLOWER_CARD& turned : play.turned) {
        if (isBonus(turned)) turned.Belong_ = static_cast<uint8_t>(card.Number_);
    }
    Board_.Set_Fuck(card.Number_, seatIndex);
    ++record.FuckCount_;
    play.result = record.Card_Draw_Count_ == 0 ? FUCK_FIRST : FUCK;

    Capture capture(Board_, seatIndex);
    capture.laid = play.played;
    card_lists::append(capture.laid, play.turned);
    settle(seatIndex, play, capture);

    if (play.result == FUCK_FIRST) Proc_First_Fuck(seatIndex, card);
    return record.FuckCount_ == kPpeoksToWin ? PlayOutcome::ThirdPpeok : PlayOutcome::Resolved;
}

GoStop_Table::PlayOutcome GoStop_Table::resolveTwoMonths(int seatIndex, Play& play) {
    const FLOWER_CARD& card = play.played.front();
    const FlowerCards& forPlayed = Board_.Get_Same_Number(card.Number_);
    const FlowerCards& forTurned = Board_.Get_Same_Number(play.turned.back().Number_);

    if (needsChoice(forPlayed) || needsChoice(forTurned)) {
        play.result = BOTH;
        if (forTurned.empty()) play.result = FIRST;
        if (forPlayed.empty()) play.result = SECOND;
        return holdForChoice(play, needsChoice(forPlayed) ? forPlayed : FlowerCards{},
                             needsChoice(forTurned) ? forTurned : FlowerCards{});
    }

    // A card that met a pair is listed first. The order counts: junk is given up in pile order.
    Capture capture(Board_, seatIndex);
    if (forTurned.size() == 2 && forPlayed.size() != 2) {
        capture.meetTurned(play.turned);
        capture.meet(card);
    } else {
        capture.meet(card);
        capture.meetTurned(play.turned);
    }
    if (forPlayed.size() == 2 && forTurned.size() == 2) play.result = BOTH;
    return settle(seatIndex, play, capture);
}

GoStop_Table::PlayOutcome GoStop_Table::_Draw_Card_Empty(int seatIndex) {
    GoStop_Record& record = Record_[seatIndex];
    if (record.BomeTurnCount_ < 1) return PlayOutcome::Refused;
    record.AddCard_Draw(GoStop_Shoes::Card_Bome_);
    --record.BomeTurnCount_;

    Play play{.type = GOSTOP_DRAW_TYPE::EMPTY, .turned = Board_.TurnCard()};
    const FlowerCards& forTurned = Board_.Get_Same_Number(play.turned.back().Number_);
    play.result = forTurned.empty() ? NOTHING : SECOND;

    // Unlike other plays, an empty turn asks even when the two are worth the same.
    if (forTurned.size() == 2) return holdForChoice(play, {}, forTurned);

    Capture capture(Board_, seatIndex);
    capture.meetTurned(play.turned);
    return settle(seatIndex, play, capture);
}

GoStop_Table::PlayOutcome GoStop_Table::_Draw_Card_Bonus(int seatIndex, const FLOWER_CARD& card) {
    GoStop_Record& record = Record_[seatIndex];
    SC_GOSTOP_RST_DRAW_CARD_BONUS report{.SeatIndex_ = static_cast<uint8_t>(seatIndex),
                                         .NewCard_ = Board_.Shoe_.DrawCard_P().value(),
                                         .DrawCard_ = card};
    const FlowerCards stolen = stealJunk(seatIndex, isTAKE(card) ? 1 : 0);
    if (!stolen.empty()) report.StealCard_ = stolen.front();

    record.play(card);
    record.Cards_Hand_.AddCard_Hand(report.NewCard_);
    record.AddCard_Got(card);
    report.Score_ = rescore();
    reports_.post(&GoStopListener::Receive_DrawCardBonus, report);
    return PlayOutcome::BonusPlayed;
}

GoStop_Table::PlayOutcome GoStop_Table::_Draw_Card_Bome(int seatIndex, const CS_GOSTOP_DRAW_CARD& request) {
    GoStop_Record& record = Record_[seatIndex];
    const FlowerCards bomb = findBomb(request, record.Cards_Hand_, Board_);
    if (bomb.empty()) return PlayOutcome::Refused;
    for (const FLOWER_CARD& card : bomb) record.play(card);
    record.BomeTurnCount_ += static_cast<int>(bomb.size()) - 1;
    ++record.ShakeCount_;

    Play play{.type = GOSTOP_DRAW_TYPE::BOMB, .played = bomb, .turned = Board_.TurnCard(), .result = BOTH};
    const FlowerCards& forTurned = Board_.Get_Same_Number(play.turned.back().Number_);
    if (needsChoice(forTurned)) return holdForChoice(play, {}, forTurned);

    // As in a normal play, a turned card that met a pair is listed first, and reports no result of its own.
    const bool metPair = forTurned.size() == 2;
    Capture capture(Board_, seatIndex);
    if (metPair) capture.meetTurned(play.turned);
    capture.take(bomb);
    capture.take(Board_.Get_Same_Number(bomb.front().Number_));
    ++capture.junkOwed;
    if (!metPair) capture.meetTurned(play.turned);

    if (metPair) play.result = NOTHING;
    if (forTurned.empty()) play.result = FIRST;
    return settle(seatIndex, play, capture);
}

// Ends a turn that needed no choice. A sweep and each bonus card taken cost the opponent one junk more.
GoStop_Table::PlayOutcome GoStop_Table::settle(int seatIndex, const Play& play, const Capture& capture) {
    const GoStop_Record& record = Record_[seatIndex];
    apply(seatIndex, capture);
    const bool swept = !record.isOnLastTurn() && Board_.GetCardCount() == 0;
    const int bonusCards = static_cast<int>(std::ranges::count_if(capture.taken, isBonus));
    const FlowerCards stolen = stealJunk(seatIndex, capture.junkOwed + bonusCards + (swept ? 1 : 0));

    FlowerCards got = capture.taken;
    card_lists::append(got, stolen);

    SC_GOSTOP_RST_DRAW_CARD report;
    report.SeatIndex_ = seatIndex;
    report.DrawType_ = play.type;
    report.TurnResult_ = play.result;
    fillCards(report.DrawCard_, play.played);
    fillCards(report.TurnCard_, play.turned);
    fillCards(report.GotCard_, got);
    fillCards(report.StealCard_, stolen);
    fillCards(report.AddBoardCard_, capture.laid);
    if (play.type != GOSTOP_DRAW_TYPE::NORMAL) report.Cur_Empty_ = record.BomeTurnCount_;
    report.GoCount_ = record.GoCount_;
    report.ShakeCount_ = record.ShakeCount_;
    report.FuckCount_ = record.FuckCount_;
    report.Score_ = rescore();
    report.IsClear_ = swept;
    reports_.post(&GoStopListener::Receive_DrawCard, report);
    return PlayOutcome::Resolved;
}

void GoStop_Table::apply(int seatIndex, const Capture& capture) {
    for (const FLOWER_CARD& card : capture.taken) {
        Board_.DelCard(card);
        Record_[seatIndex].AddCard_Got(card);
    }
    for (const FLOWER_CARD& card : capture.laid) Board_.AddCard(card);
}

// Moves junk from the opponent's pile to the seat's and returns it. The last turn steals nothing.
FlowerCards GoStop_Table::stealJunk(int seatIndex, int junkOwed) {
    GoStop_Record& taker = Record_[seatIndex];
    if (junkOwed < 1 || taker.isOnLastTurn()) return {};

    const int otherIndex = GetOtherIndex(seatIndex);
    GoStop_Record& giver = Record_[otherIndex];
    const FlowerCards stolen = giver.Get_Steal_Card(junkOwed);

    // A seat that keeps its kukssang card rather than pay with it has made it an animal.
    if (junkValue(stolen) < junkOwed && giver.Kukssang_Select_ == KUKSSANG_TYPE::NO_SELECT) {
        __DO_Choose_KukSsang(otherIndex, KUKSSANG_TYPE::SELECT_GURIM);
    }
    for (const FLOWER_CARD& card : stolen) {
        giver.DelCard_Got(card);
        taker.AddCard_Got(card);
        if (!card.has(FLOWER_CARD_ATTRI::KUKSSANG)) continue;
        taker.Kukssang_Select_ = KUKSSANG_TYPE::SELECT_PEE;
        giver.Kukssang_Select_ = KUKSSANG_TYPE::NONE;
    }
    return stolen;
}

// Recounts both piles and returns the scores with their go points.
PerGoStopSeat<int32_t> GoStop_Table::rescore() {
    for (GoStop_Record& record : Record_) record.Calc_Score();
    return {Record_[0].Get_Total_Score(), Record_[1].Get_Total_Score()};
}

}  // namespace zelk
