// Opening cards by hand. Each card of the phase is lifted and gets a raised copy, which its driver bends or slides
// while the others watch.

#include <algorithm>

#include "foundation/const_values.h"
#include "foundation/enums/card_open_type.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "games/baccarat/in_game_manager.h"
#include "games/baccarat/model/baccarat_score.h"
#include "games/baccarat/model/card_phases.h"
#include "games/baccarat/protocol/baccarat_requests.h"
#include "games/baccarat/view/base_card.h"
#include "games/baccarat/view/card_maker.h"
#include "games/baccarat/view/etc_info.h"
#include "games/baccarat/view/panel_ingame_things.h"
#include "games/baccarat/view/panel_open_hand.h"
#include "games/baccarat/view/table_geometry.h"
#include "games/common/view/card_animation.h"

namespace zelk {
namespace {

constexpr float kLeavesTableAfter = 0.2f;
constexpr float kLandsAfter = 1;
constexpr double kBetweenLifts = 0.5;
constexpr double kAfterLiftingTwo = 1;
constexpr double kAfterLiftingOne = 1.2;

// A slid card is uncovered: its copy lies just above it, and a little aside.
constexpr Vec3 kCoverAbove{0, 0.04f, 0};
constexpr Vec3 kCoverAside{-0.04f, 0, 0};
constexpr float kCoverSeconds = 0.1f;

// Where every banner of the table stands, on the far rail between the road board and the cards, right of the open
// timer; short enough to end before the two scores.
constexpr BannerStyle kOtherOpensBanner{.fWaitinCenter = 3, .colour = "banner-alert", .width = 820};

Vec3 raisedSpot(CARD_POSITION position) {
    const bool player = sideOf(position) == BET_AREA::BA_PLAYER;
    return (player ? ConstValues::CARD_UP_PLAYER_POS_ : ConstValues::CARD_UP_BANKER_POS_)[slotOf(position)];
}

}  // namespace

Routine InGameManager::_Proc_Set_Squeeze_Card(int OpenUser, int GivenTime) {
    // Relies on the order of CARD_OPEN_TYPE: with a type below SLIDE no card is raised here.
    if (play_.CARD_OPEN_TYPE_ < CARD_OPEN_TYPE::SLIDE) co_return;
    const TABLE_STATE phase = play_.TABLE_STATE_;
    // CardRefresh runs first and its answer becomes bImediatly: if cards of an earlier phase had
    // to be laid down, the table is behind, and the new ones are raised without their animation.
    // Lifting may take time, so the phase and the cards are checked again afterwards; either may
    // have moved on.
    co_await CardUp(CardRefresh());
    if (play_.TABLE_STATE_ != phase || areOpen(cardsSqueezedIn(phase))) co_return;

    SetSqueezeCard(OpenUser);
    Panel_Ingame_Things_->ShowOpenTimer(static_cast<float>(GivenTime));
    if (!isOwnSeat(OpenUser)) co_await ShowCurTest(tr(STRING_NUMBER::OTHER_PLAYER_OPEN), kOtherOpensBanner);
}

// Lays down what is still raised from an earlier phase, and tells whether there was any.
bool InGameManager::CardRefresh() {
    if (Open_List_Card_.empty()) return false;
    // dropRaisedCopy removes the entry from the map, which is what ends the loop and why it starts
    // from begin() each time. The position is copied beforehand, as the entry is gone afterwards.
    // Each raised copy must have its card in List_Card_, or at() throws.
    while (!Open_List_Card_.empty()) {
        const CARD_POSITION position = Open_List_Card_.begin()->first;
        const Ref<Node> card = List_Card_.at(position);
        dropRaisedCopy(position);
        animationOf(card).PlayAnimationToEnd(CARD_STATE::DOWN);
        card->setLayer(toInt(GAME_LAYER::GAME_MAIN));
        play_.OpenCard(position);
    }
    ETCInfo_->SetNumber();
    Panel_Ingame_Things_->Init();
    Panel_OpenHand_->HideAll();
    return true;
}

// With two cards the second rises half a second after the first, and the whole takes 0.5 + 1
// seconds; a single card takes 1.2. With bImediatly there is no wait at all.
Routine InGameManager::CardUp(bool bImediatly) {
    const auto positions = cardsSqueezedIn(play_.TABLE_STATE_);
    const auto liesClosed = [this](CARD_POSITION position) {
        return !isOpen(position) && List_Card_.contains(position);
    };
    for (const CARD_POSITION position : positions) {
        if (liesClosed(position))
            startRoutine(_Change_Layer(List_Card_[position], GAME_LAYER::SQUEEZECARD, kLeavesTableAfter));
    }
    for (const CARD_POSITION position : positions) {
        if (!bImediatly && position != positions.front()) co_await seconds(kBetweenLifts);
        // Asked again here because the card may have been opened during the wait above.
        if (!liesClosed(position)) continue;

        const Ref<Node> card = List_Card_[position];
        if (bImediatly) {
            animationOf(card).PlayAnimationToEnd(CARD_STATE::UP);
        } else {
            animationOf(card).PlayAnimation(CARD_STATE::UP, false);
        }
    }
    if (!bImediatly) co_await seconds(positions.size() > 1 ? kAfterLiftingTwo : kAfterLiftingOne);
}

void InGameManager::SetSqueezeCard(int OpenUserIndex) {
    for (const CARD_POSITION position : cardsSqueezedIn(play_.TABLE_STATE_)) {
        if (!isOpen(position) && List_Card_.contains(position)) SetUpCardToPos(position, isOwnSeat(OpenUserIndex));
    }
}

// When bending, the copy alone stands at the raised spot and the card itself is moved to the
// hiding place. When sliding, both are there: the card lies underneath with its number off, and
// the copy covers it from just above. Either way dropRaisedCopy has to undo the displacement and
// turn the number on again.
void InGameManager::SetUpCardToPos(CARD_POSITION position, bool isMyOpen) {
    const bool isBend = play_.CARD_OPEN_TYPE_ == CARD_OPEN_TYPE::SQUEEZE;
    const Vec3 spot = raisedSpot(position);
    const Ref<Node> copy = makeCard(position, {}, isBend, true);
    Open_List_Card_[position] = copy;
    faceOf(copy).ReadyOpen(isMyOpen);
    animationOf(copy).MoveCardTo(isBend ? spot : spot + kCoverAbove);
    animationOf(copy).RotCardTo(ConstValues::CARD_UP_ROT_);
    startRoutine(_Change_Layer(copy, GAME_LAYER::SQUEEZECARD, 0));

    const Ref<Node> card = List_Card_.at(position);
    if (isBend) {
        animationOf(card).MoveCardTo(ConstValues::CARD_HIDE_POS_);
    } else {
        faceOf(card).TurnOnOffNumber(false);
        animationOf(card).MoveCardTo(spot);
        animationOf(copy).TweenMove(spot + kCoverAbove + kCoverAside, kCoverSeconds);
        startRoutine(SlideCard_Rot(position));
    }
    if (!isMyOpen) return;

    faceOf(copy).TunrOnOffCollider(true);
    Panel_Ingame_Things_->ShowOpenButton();
    // The buttons of cards already open are hidden again, as when a table is resumed with one of
    // the two turned.
    for (const CARD_POSITION other : cardsSqueezedIn(play_.TABLE_STATE_)) {
        if (isOpen(other)) HideOpenButton(other);
    }
    Panel_OpenHand_->Show(position, isBend);
}

// Turns the card face up under its cover.
Routine InGameManager::SlideCard_Rot(CARD_POSITION position) {
    co_await seconds(kCoverSeconds);
    // The copy may have been dropped during the wait; turning the card then would interfere with
    // its way back to the table.
    if (Open_List_Card_.contains(position)) animationOf(List_Card_.at(position)).RotCardTo(ConstValues::CARD_OPEN_ROT_);
}

void InGameManager::OpenCard(int nWhere) {
    const auto positions = cardsSqueezedIn(play_.TABLE_STATE_);
    if (positions.empty()) return;
    // Button 1 means the first card of the phase, any other number the last. With a single card in
    // the phase both are the same. HideOpenButton has to number them in the same way.
    OpenUpCard(true, CARD_STATE::OPEN, nWhere == 1 ? positions.front() : positions.back(), {}, {});
}

void InGameManager::OpenUpCard(bool bMyOpen, CARD_STATE card_state, CARD_POSITION card_pos, const SqueezeVector& pos,
                               const SqueezeVector& rot) {
    const bool opened = card_state == CARD_STATE::OPEN;
    // Movements are sent only with IsMultiPlay_ at 1, the opening itself in either case. What came
    // from the server has bMyOpen false and is not sent back.
    if (bMyOpen && (opened || play_.IsMultiPlay_ == 1)) SendFunctions::Send_CardOpen(card_state, card_pos, pos, rot);
    if (!opened) return;

    // The card has to be opened first, or the check for the end of the phase would still find it
    // closed and leave the timer alone.
    Proc_Open_UpCard(card_pos);
    HideOpenButton(card_pos);
    Panel_OpenHand_->Hide(card_pos);
    if (areOpen(cardsSqueezedIn(play_.TABLE_STATE_))) Panel_Ingame_Things_->ShowOpenTimer(0);
}

void InGameManager::Receive_Card_Squeeze(const SC_RST_CARD_OPEN& record) {
    const CARD_POSITION position = record.CardIndex_;
    if (position == CARD_POSITION::PLAYER_1_2 || position == CARD_POSITION::BANKER_1_2) {
        startRoutine(openFirstCards(position == CARD_POSITION::PLAYER_1_2 ? BET_AREA::BA_PLAYER : BET_AREA::BA_BANKER));
        return;
    }
    if (!Open_List_Card_.contains(position)) {
        Proc_Open_DownCard(position);
        return;
    }
    stopSeatTimers();
    if (record.OpenState_ == CARD_STATE::OPEN) {
        OpenUpCard(false, CARD_STATE::OPEN, position, record.Position_, record.Rotation_);
        return;
    }
    BaseCard& copy = faceOf(Open_List_Card_[position]);
    copy.SetCurRotPos();
    copy.SetDestSqueeze(record.Position_, record.Rotation_);
}

void InGameManager::Proc_Open_UpCard(CARD_POSITION position) {
    // An opening that arrives twice stops here, so the card is scored once.
    if (isOpen(position) || !List_Card_.contains(position)) return;
    dropRaisedCopy(position);
    // Scoring comes before the counts below, which need this card open and included in the total.
    scoreOpenedCard(position);

    const BET_AREA side = sideOf(position);
    const auto firstCards = firstCardsOf(side);
    // Take a backed side whose first card is a 9: the total is 9 with one card open, and the line
    // effect plays if TableType_ is above 0. A king next keeps the 9 and brings the cheer; a 5
    // makes 14, which counts as 4, and only stops the effect. A third card that completes a 9 also
    // cheers.
    const auto openCount = std::ranges::count_if(firstCards, [this](CARD_POSITION card) { return isOpen(card); });
    const bool showsNine = scoreOf(side) == kHighestScore;
    const bool backed = ownBet(side) > 0;

    // A nine, with one card to go.
    if (showsNine && backed && openCount == 1 && play_.TableType_ > 0) {
        ETCInfo_->Play_CartoonLine_Effect();
    } else {
        ETCInfo_->Stop_CartoonLine_Effect();
    }
    const bool isNine = showsNine && areOpen(firstCards);
    if (isNine && backed) playSound(SOUND_NUMBER::NINE_CHEER);

    const Ref<Node> card = List_Card_[position];
    animationOf(card).PlayAnimation(CARD_STATE::DOWN, isNine);
    startRoutine(_Change_Layer(card, GAME_LAYER::GAME_MAIN, kLandsAfter));
}

// The card itself takes its copy's place again.
void InGameManager::dropRaisedCopy(CARD_POSITION position) {
    const Ref<Node> card = List_Card_.at(position);
    animationOf(card).RootPosToZero();
    faceOf(card).TurnOnOffNumber(true);
    // extract gives an empty handle when there is no copy, and then nothing goes back to
    // CardMaker.
    if (const auto copy = Open_List_Card_.extract(position)) CardMaker::GetInst()->Push_UsedCard(*copy.mapped());
}

void InGameManager::HideOpenButton(CARD_POSITION position) {
    Panel_Ingame_Things_->HideOpenButton(slotOf(position) == 1 ? 2 : 1);
}

Routine InGameManager::_Change_Layer(Ref<Node> card, GAME_LAYER layer, float fWaitTime) {
    co_await seconds(fWaitTime);
    if (card) card->setLayer(toInt(layer));
}

}  // namespace zelk
