/*
 * Holds what is drawn over the felt for the places: badges, stake marks and insurance questions,
 * along with the effects for the player's own hand. awake builds them from the layout, and later
 * calls find them by place, hand or stake; status, timer and stake calls do nothing where there is
 * no such badge or mark. A ScreenIndex is already a place, while markAt first turns a box into
 * one. Insurance answers come back through sendAnswer, which sends them at once or, at a solo
 * table, gathers them first.
 */
#include "games/blackjack/view/in_game_ui_bj.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "games/blackjack/blackjack_table.h"
#include "games/blackjack/protocol/blackjack_requests.h"
#include "games/blackjack/view/ask_ins_even_money.h"
#include "games/blackjack/view/bet_amount_mark_bj.h"
#include "games/blackjack/view/hand_state_timer.h"
#include "games/blackjack/view/panel_advice.h"
#include "games/blackjack_solo/protocol/blackjack_solo_requests.h"
#include "games/common/view/betting_controls.h"
#include "ui/text/format.h"
#include "widgets/effects/pliv_tween_scale.h"

namespace zelk {
namespace {

constexpr int kPlaceCount = DEFINE_VAL::SEAT_COUNT_BJ;

struct MarkedStake {
    BET_AREA_BJ area;
    int hand;

    bool operator==(const MarkedStake&) const = default;
};

// In the order of a place's marks.
constexpr std::array<MarkedStake, 5> kMarkedStakes{{{BET_AREA_BJ::BET, 0},
                                                    {BET_AREA_BJ::BET, 1},
                                                    {BET_AREA_BJ::PAIR_PP, 0},
                                                    {BET_AREA_BJ::PAIR_COLOR, 0},
                                                    {BET_AREA_BJ::PAIR_BAR, 0}}};

constexpr Vec3 Hand_Ori_pos_{120, -120, 0};
constexpr Vec3 Hand_Target_pos_{150, -120, 0};
constexpr float kFingerSwingSeconds = 0.3f;
constexpr float kFingerFadeSeconds = 1;

constexpr float kPopScale = 30;
constexpr float kPopSeconds = 0.15f;
constexpr float kPopStaySeconds = 2;

BlackjackTable& uiTable() {
    return *openTable<BlackjackTable>();
}

void pop(Pliv_TweenScale& effect) {
    effect.Show(kPopScale, 1, kPopSeconds, kPopStaySeconds);
}

}  // namespace

void InGameUI_BJ::awake() {
    view_ = ui::Layout::load(node(), "blackjack/in_game_ui");
    for (int place = 0; place < kPlaceCount; ++place) bindPlace(place);
    // badgeAt counts on the order in which the layout yields these: the hands of a place side by
    // side, the places in turn, and the dealer's badge last.
    for (const Ref<Node>& badge : view_.findAll("HandStateTimer_")) {
        HandStateTimer_.emplace_back(badge->add<HandStateTimer>());
    }
    for (const Ref<Node>& effect : view_.findAll("Effect21_")) Effect21_.emplace_back(effect->add<Pliv_TweenScale>());
    PairEffect_ = view_.node("PairEffect_").add<Pliv_TweenScale>();
    FingerHande_ = view_.find("FingerHande_");
    BetAmoutRoot_ = view_.find("BetAmoutRoot_");
    bindAdvice();
}

void InGameUI_BJ::bindPlace(int place) {
    AskInsEvenMoney_[place] = view_.node(ui::format("AskInsEvenMoney_{0}", place)).add<AskInsEvenMoney>(place);
    AskInsEvenMoney_[place]->onSend_Insurance_EvenMoney_.connect(this, &InGameUI_BJ::sendAnswer);

    auto& marks = BetAmountMark_BJ_[place];
    // marks.size() is the index of the mark being made, so the layout has to list the marks in the
    // order of kMarkedStakes. A sixth one in a place would make at() throw.
    for (const Ref<Node>& mark : view_.at(ui::format("Marks_{0}", place)).findAll("BetAmountMark_BJ_")) {
        marks.emplace_back(mark->add<BetAmountMark_BJ>(place, kMarkedStakes.at(marks.size()).area));
    }
}

// Alone there is nobody to advise, so the board advises the player.
void InGameUI_BJ::bindAdvice() {
    Advice_OnOff_ = view_.find("Advice_OnOff_");
    view_.node("Panel_Advice").add<Panel_Advice>();
    view_.show("Panel_Advice", !uiTable().isSolo());
    view_.show("RulesOfThumb", uiTable().isSolo());
    view_.onClick("BTN_Advice", this, [] { uiTable().OnBTN_Advice(); });
}

void InGameUI_BJ::Clear() {
    for (const Ref<HandStateTimer>& badge : HandStateTimer_) badge->Hide();
    for (int place = 0; place < kPlaceCount; ++place) {
        OffAskInsurance(place);
        for (const Ref<BetAmountMark_BJ>& mark : BetAmountMark_BJ_[place]) mark->Hide();
    }
    FinishFingerHand();
    PairEffect_->Hide();
    for (const Ref<Pliv_TweenScale>& effect : Effect21_) effect->Hide();
    // A split may have been cut short.
    BetAmoutRoot_->setActive(true);
}

Ref<HandStateTimer> InGameUI_BJ::badgeAt(int place, int hand) const {
    if (place == BlackjackTable::kDealerPlace) return HandStateTimer_.back();
    if (place < 0 || place >= kPlaceCount) return {};
    // Place 1 with hand 1 is entry HAND_COUNT_BJ + 1. A hand other than 0 counts as the second.
    return HandStateTimer_.at(place * DEFINE_VAL::HAND_COUNT_BJ + (hand == 0 ? 0 : 1));
}

void InGameUI_BJ::placeOwnBadge() {
    // The hand count comes from the model, so a split has to be entered there first for the badge
    // to move aside. Only the badge of hand 0 is moved.
    const bool split = uiTable().model().GetGameInfo(uiTable().ownSeatIndex()).GetHandCount() > 1;
    const Node& spot = view_.node(split ? "OwnBadgeSplit" : "OwnBadge");
    badgeAt(BlackjackTable::kOwnPlace, 0)->node().setPosition(spot.position());
}

void InGameUI_BJ::SetTimer(int ScreenIndex, int HandSeq, float fTime) {
    const Ref<HandStateTimer> badge = badgeAt(ScreenIndex, HandSeq);
    if (badge) badge->OnTimer(fTime, uiTable().isOwnPlace(ScreenIndex));
}

void InGameUI_BJ::SetStatus(HAND_STATE_BJ state, int ScreenIndex, int HandSeq, int Number) {
    if (const Ref<HandStateTimer> badge = badgeAt(ScreenIndex, HandSeq)) badge->Show(state, Number);
    if (ScreenIndex == BlackjackTable::kOwnPlace) placeOwnBadge();
}

void InGameUI_BJ::HideStatus(int ScreenIndex, int HandSeq) {
    if (const Ref<HandStateTimer> badge = badgeAt(ScreenIndex, HandSeq)) badge->Hide();
}

void InGameUI_BJ::ShowAskInsurance(int ScreenIndex, float giventime, int CheckCnt) {
    if (uiTable().isOwnPlace(ScreenIndex)) {
        // A call for an own place starts the answers anew, so at a solo table the questions for
        // the boxes have to be up before the first is answered; an answer given in between would
        // be lost.
        Selection_ = {};
        SelectionCount_ = 0;
        CheckCnt_ = CheckCnt;
        AskInsEvenMoney_.at(ScreenIndex)->Show(giventime);
    } else if (ScreenIndex != BlackjackTable::kDealerPlace) {
        SetTimer(ScreenIndex, 0, giventime);
    }
}

void InGameUI_BJ::OffAskInsurance(int ScreenIndex) {
    if (uiTable().isOwnPlace(ScreenIndex)) {
        AskInsEvenMoney_.at(ScreenIndex)->Off();
    } else if (ScreenIndex != BlackjackTable::kDealerPlace) {
        SetTimer(ScreenIndex, 0, 0);
    }
}

void InGameUI_BJ::sendAnswer(int box, InsuranceChoice offer, bool taken) {
    // The solo request carries the choice itself, with None for a refusal, while a shared table
    // has a separate request for either offer and sends yes or no.
    if (uiTable().isSolo()) {
        BJ_SOLO_Send_Insurance_EvenMoney(box, taken ? offer : InsuranceChoice::None);
    } else if (offer == InsuranceChoice::EvenMoney) {
        SendFunctions::BJ_Send_EvenMoney(taken);
    } else {
        SendFunctions::BJ_Send_Insurance(taken);
    }
}

void InGameUI_BJ::BJ_SOLO_Send_Insurance_EvenMoney(int SeatIndex, InsuranceChoice Insurance_Even) {
    Selection_.at(SeatIndex) = Insurance_Even;
    // With CheckCnt_ at 2 the first answer is only stored; the second brings the count to 2 and
    // sends Selection_ as a whole, boxes that were not asked included.
    if (++SelectionCount_ >= CheckCnt_) SendFunctions::BJ_SOLO_Send_Insurance_EvenMoney(Selection_);
}

Ref<BetAmountMark_BJ> InGameUI_BJ::markAt(int box, BET_AREA_BJ area, int hand) const {
    const auto found = std::ranges::find(kMarkedStakes, MarkedStake{area, hand});
    // Side bets are listed for hand 0 only, so asking for one with hand 1 gives an empty Ref.
    if (found == kMarkedStakes.end()) return {};
    return BetAmountMark_BJ_.at(uiTable().placeOf(box)).at(found - kMarkedStakes.begin());
}

void InGameUI_BJ::Show_BetAmount(int SeatIndex, BET_AREA_BJ Area, int HandSeq, int64_t Chip) {
    if (const Ref<BetAmountMark_BJ> mark = markAt(SeatIndex, Area, HandSeq)) mark->Show(Chip);
}

void InGameUI_BJ::Hide_BetAmount(int SeatIndex, BET_AREA_BJ Area, int HandSeq) {
    if (const Ref<BetAmountMark_BJ> mark = markAt(SeatIndex, Area, HandSeq)) mark->Hide();
}

void InGameUI_BJ::ShowFingerHand() {
    Node& finger = *FingerHande_;
    finger.setActive(true);
    finger.setPosition(Hand_Ori_pos_);
    finger.setAlpha(1);
    // The fade decides how long the finger is seen: after 1 second it calls FinishFingerHand. The
    // swing between x 120 and 150 takes 0.3 seconds a pass and has no end of its own, so there is
    // time for a little over three passes.
    engine::tweenAlpha(finger, 0, kFingerFadeSeconds).then(*this, [this] { FinishFingerHand(); });
    engine::tweenPosition(finger, Hand_Target_pos_, kFingerSwingSeconds).repeated(engine::Repeat::PingPong);
}

void InGameUI_BJ::ShowPairEffect(PairType pair) {
    switch (pair) {
        case PairType::Perfect: PairEffect_->ChangeSprite("Icon_PerFect_Pair"); break;
        case PairType::Colour: PairEffect_->ChangeSprite("Icon_Color_Pair"); break;
        case PairType::RedBlack: PairEffect_->ChangeSprite("Icon_RedBlack_Pair"); break;
        default: break;
    }
    pop(*PairEffect_);
}

void InGameUI_BJ::Show21(int HandIndex, int HandCount) {
    const int ofHand = HandIndex == 0 ? 1 : 2;
    Pliv_TweenScale& effect = *Effect21_.at(HandCount < 1 ? 0 : ofHand);
    // Only x follows the badge, which placeOwnBadge may have moved for a split; the height stays
    // as laid out.
    effect.node().setX(badgeAt(BlackjackTable::kOwnPlace, HandIndex)->node().position().x);
    pop(effect);
}

void InGameUI_BJ::ShowHideForSplit(bool bShow) {
    BetAmoutRoot_->setActive(bShow);
    badgeAt(BlackjackTable::kOwnPlace, 0)->node().setActive(bShow);
    // Runs when hiding too, so the badge can take up its new spot before it is seen again.
    placeOwnBadge();
}

void InGameUI_BJ::SetRvenue(int64_t value) {
    showRevenue(view_, value);
}

}  // namespace zelk
