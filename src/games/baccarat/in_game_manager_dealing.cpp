// Dealing, turning cards where they lie, and the effects that an opened card sets off.

#include <algorithm>

#include "foundation/const_values.h"
#include "foundation/enums/game_layer.h"
#include "foundation/sounds/sound_manager.h"
#include "games/baccarat/in_game_manager.h"
#include "games/baccarat/model/baccarat_score.h"
#include "games/baccarat/model/card_phases.h"
#include "games/baccarat/view/base_card.h"
#include "games/baccarat/view/card_maker.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/panel_score_board_new.h"
#include "games/baccarat/view/table_geometry.h"
#include "games/baccarat/view/table_view.h"
#include "games/common/view/card_animation.h"
#include "widgets/pools/instance_manager.h"

namespace zelk {
namespace {

constexpr double kBetweenCards = 1;
constexpr double kBeforeLastGameCall = 0.5;
constexpr double kAfterLastGameCall = 2.5;
constexpr double kBeforeSideBetEffect = 0.5;
// Longer than the wait before a side bet's effect, as one card can set off both: a pair of fours
// is also a natural 8, so the pair shows after 0.5 seconds and the natural after 1.2.
constexpr double kBeforeNaturalEffect = 1.2;

constexpr Vec3 kTieSparks{0.038f, -7.2f, -0.62647f};
constexpr Vec3 kTieSparksSuper6{0.7f, -7.2f, -0.62647f};

}  // namespace

// Makes the nodes of all cards out of sight, third cards included, and then deals the opening ones
// a second apart. If the cut card lies among them, the deal waits 3 seconds more for ShowRedCard.
Routine InGameManager::Proc_CardDraw1() {
    stopSeatTimers();
    returnCards();
    for (const CARD_POSITION position : kCardPositions) {
        // An empty result is not stored, so that contains() can later tell whether a place has a
        // card.
        if (const Ref<Node> card = makeCard(position, ConstValues::CARD_HIDE_POS_)) List_Card_[position] = card;
    }
    for (const CARD_POSITION position : kOpeningCards) {
        // RedCardPos_ names the card that the cut card comes before, so it is shown ahead of that
        // card's deal.
        if (play_.RedCardPos_ == toInt(position)) co_await ShowRedCard();
        dealCard(position,
                 sideOf(position) == BET_AREA::BA_PLAYER ? SOUND_NUMBER::CARD_PLAYER : SOUND_NUMBER::CARD_BANKER);
        co_await seconds(kBetweenCards);
    }
    // Showing the scores sets them to 0, which would undo a card that has been opened already.
    if (std::ranges::none_of(kOpeningCards, [this](CARD_POSITION position) { return isOpen(position); }))
        ETCInfo_->OnOffNumber(true);
}

// Not a coroutine itself: it hands on the routine made by drawThirdCard, and the caller starts it.
Routine InGameManager::_Proc_CardDraw_Player_Second() {
    return drawThirdCard(CARD_POSITION::PLAYER_3, SOUND_NUMBER::ONE_CARD_PLAYER);
}

Routine InGameManager::_Proc_CardDraw_Banker_Second() {
    return drawThirdCard(CARD_POSITION::BANKER_3, SOUND_NUMBER::ONE_CARD_BANKER);
}

Routine InGameManager::drawThirdCard(CARD_POSITION position, SOUND_NUMBER call) {
    // Without a card for this place the whole step is dropped, cut card, call and count included.
    if (!List_Card_.contains(position)) co_return;
    if (play_.RedCardPos_ == toInt(position)) co_await ShowRedCard();
    dealCard(position, call);
}

void InGameManager::dealCard(CARD_POSITION position, SOUND_NUMBER call) {
    if (!List_Card_.contains(position)) return;
    // A card that is open already must not be drawn again face down, yet its sounds and the card
    // count below still follow.
    if (!isOpen(position)) animationOf(List_Card_[position]).PlayAnimation(CARD_STATE::DRAW, false);
    playOneOf(SOUND_NUMBER::CARD_SLIDE1, SOUND_NUMBER::CARD_SLIDE4);
    playSound(call);
    Panel_ScoreBoard_New_->Add_CardCount();
}

// The cut card announces the shoe's last game.
Routine InGameManager::ShowRedCard() {
    const Ref<Node> card = CardMaker::GetInst()->CardMakeRedCard();
    animationOf(card).Ani_Burn();
    co_await seconds(kBeforeLastGameCall);
    playSound(SOUND_NUMBER::LAST_GAME);
    co_await seconds(kAfterLastGameCall);
    InstanceManager::GetInst()->PushCard_Red(card);
}

// Cards that are open already are passed over by Proc_Open_DownCard, but the second's wait after
// each still runs.
Routine InGameManager::openFirstCards(BET_AREA side) {
    for (const CARD_POSITION position : firstCardsOf(side)) {
        Proc_Open_DownCard(position);
        co_await seconds(kBetweenCards);
    }
}

void InGameManager::Proc_Open_DownCard(CARD_POSITION position) {
    // Turning a card twice would score it and start its effects a second time, so an open card is
    // left alone, as is a place without one.
    if (isOpen(position) || !List_Card_.contains(position)) return;
    const Ref<Node> card = List_Card_[position];
    // It may have been on its way up to be squeezed.
    card->setLayer(toInt(GAME_LAYER::GAME_MAIN));
    animationOf(card).PlayAnimation(CARD_STATE::OPEN, false);
    scoreOpenedCard(position);
}

// The model opens the card before anything else looks at it: the number shown and both effect
// checks ask the model for open cards and scores.
void InGameManager::scoreOpenedCard(CARD_POSITION position) {
    playSound(SOUND_NUMBER::CARD_TURN);
    play_.OpenCard(position);
    ETCInfo_->SetNumber();
    CheckPPBBAndEffect(position);
    startRoutine(ShowNineEffect_NEW(position));
}

// A card shows one effect at most. That of Super 6 comes with the result.
void InGameManager::CheckPPBBAndEffect(CARD_POSITION position) {
    const bool allOpen = play_.IsAllCardOpen();
    // Leaves the moment to Super 6: when the last card completes it, neither a tie nor a pair is
    // shown here.
    if (allOpen && play_.IsGetS6()) return;
    if (allOpen && play_.IsGetTie()) {
        startRoutine(showSideBetEffect(BET_AREA::BA_TIE));
        return;
    }
    const BET_AREA side = sideOf(position);
    // A pair is complete when the second of the side's first two cards opens. The third card is
    // ruled out because those two are still open by then, and the pair would be celebrated again.
    if (isThirdCard(position) || !areOpen(firstCardsOf(side))) return;
    if (side == BET_AREA::BA_PLAYER && play_.IsGetPP()) startRoutine(showSideBetEffect(BET_AREA::BA_PP));
    if (side == BET_AREA::BA_BANKER && play_.IsGetBP()) startRoutine(showSideBetEffect(BET_AREA::BA_BP));
}

Routine InGameManager::showSideBetEffect(BET_AREA area) {
    co_await seconds(kBeforeSideBetEffect);
    if (area == BET_AREA::BA_TIE) {
        ETCInfo_->ShowTie(play_.Super6_);
        // The tie sparks stand further along x, at 0.7 in place of 0.038, when the table plays
        // Super 6.
        tableView_->ParticleSystem_Tie_->node().setPosition(play_.Super6_ == 1 ? kTieSparksSuper6 : kTieSparks);
        tableView_->ParticleSystem_Tie_->play();
    } else if (area == BET_AREA::BA_PP) {
        ETCInfo_->ShowPP();
        tableView_->ParticleSystem_PP_->play();
        playSound(SOUND_NUMBER::PLAYER_PAIR);
    } else {
        ETCInfo_->ShowBP();
        tableView_->ParticleSystem_BP_->play();
        playSound(SOUND_NUMBER::BANKER_PAIR);
    }
}

Routine InGameManager::ShowNineEffect_NEW(CARD_POSITION position) {
    const BET_AREA side = sideOf(position);
    // Taken before the wait, so the effect shows the score as it was when the routine began, even
    // if more cards open meanwhile.
    const int score = scoreOf(side);
    // A natural is made by the first two cards alone: a 4 and a 5 give 9 and count, but a 9
    // reached with a third card does not.
    if (isThirdCard(position) || !areOpen(firstCardsOf(side)) || score < kLowestNatural) co_return;

    co_await seconds(kBeforeNaturalEffect);
    playSound(SOUND_NUMBER::PP_BP_WIN);
    if (side == BET_AREA::BA_PLAYER) {
        ETCInfo_->Play_Natural_9_Effect_NEW_LEFT(score);
    } else {
        ETCInfo_->Play_Natural_9_Effect_NEW_RIGHT(score);
    }
}

Ref<Node> InGameManager::makeCard(CARD_POSITION position, Vec3 at, bool bendable, bool raised) {
    const GAMECARD* card = play_.GetCard(position);
    // The model may hold an entry whose card is not known yet, and no node is made for that
    // either.
    if (!card || !card->isKnown()) return {};
    const Ref<Node> made = CardMaker::GetInst()->CardMake(card->Shape_, card->Number_, position, at, bendable, raised);
    // The card maker can come back empty, and animationOf would dereference that, hence the check.
    if (made) animationOf(made).SetSide(position);
    return made;
}

CardAnimation& InGameManager::animationOf(const Ref<Node>& card) {
    return *card->getInChildren<CardAnimation>();
}

BaseCard& InGameManager::faceOf(const Ref<Node>& card) {
    return *card->getInChildren<BaseCard>();
}

bool InGameManager::isOpen(CARD_POSITION position) const {
    const GAMECARD* card = play_.GetCard(position);
    return card && card->Status_ == CARD_STATE::OPEN;
}

bool InGameManager::areOpen(std::span<const CARD_POSITION> positions) const {
    // all_of is true for an empty list, so callers must pass the places they mean.
    return std::ranges::all_of(positions, [this](CARD_POSITION position) { return isOpen(position); });
}

int InGameManager::scoreOf(BET_AREA side) const {
    return side == BET_AREA::BA_PLAYER ? play_.Player_Number_ : play_.Banker_Number_;
}

}  // namespace zelk
