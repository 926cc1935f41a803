/*
 * Plays the end of a round as one routine: the totals are filled in before the fade, then the
 * hands are judged one by one, then the paid side bets are stamped, and last the winnings count
 * up. Each step is awaited before the next begins. The figures are read from the table's model as
 * they are needed, so the model must keep the finished round until the routine ends. Boxes index
 * the model and screen positions index the layout; placeOf translates between them.
 */
#include "games/blackjack/view/panel_result_bj.h"

#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/string_manager.h"
#include "games/blackjack/blackjack_table.h"
#include "games/common/view/result_amounts.h"
#include "ui/text/format.h"
#include "widgets/effects/pliv_tween_scale.h"

namespace zelk {
namespace {

constexpr int kBoxCount = DEFINE_VAL::SEAT_COUNT_BJ;
constexpr int kHandCount = DEFINE_VAL::HAND_COUNT_BJ;

constexpr float kStampScale = 10;
constexpr float fSpeed = 0.15f;
constexpr float kStampPauseSeconds = 0.5f;
constexpr float fUpSpeed = 0.5f;

constexpr std::array kPairAreas{BET_AREA_BJ::PAIR_PP, BET_AREA_BJ::PAIR_COLOR, BET_AREA_BJ::PAIR_BAR};
constexpr std::array kAmountLabels{"Label_Pair_Get_", "Label_Get_", "Label_Ins_Get_", "Label_Total_Get_"};

BlackjackTable& resultTable() {
    return *openTable<BlackjackTable>();
}

// Null unless the player played it.
const BJ_Hand* ownHand(int box, int index) {
    const BJ_Hand& hand = resultTable().model().GetGameInfo(box).GetHand(index);
    return resultTable().model().isOwnBox(box) && hand.HAND_STATE_BJ_ != HAND_STATE_BJ::NONE ? &hand : nullptr;
}

// Over all of the player's boxes.
template <class Amount>
int64_t sumOf(Amount amount) {
    const BlackjackModel& model = resultTable().model();
    int64_t sum = 0;
    for (int box = 0; box < kBoxCount; ++box) {
        if (model.isOwnBox(box)) sum += amount(model.GetGameInfo(box));
    }
    return sum;
}

// Insurance and the side bets lie on a box's first hand.
int64_t wonOn(BET_AREA_BJ area) {
    return sumOf([area](const GameInfo_BJ& play) { return play.GetHand(0).Get_GetChip(area); });
}

// What came back less what was staked: 100 staked and 300 back gives 200, while 100 staked and
// nothing back gives -100.
int64_t netOn(BET_AREA_BJ area) {
    return wonOn(area) - sumOf([area](const GameInfo_BJ& play) { return play.GetHand(0).Get_BetChip(area); });
}

// Returns only after the pause, so a caller that awaits it shows its stamps one after another.
Routine stamp(Ref<Pliv_TweenScale> icon) {
    icon->Show(kStampScale, 1, fSpeed, 0);
    co_await seconds(kStampPauseSeconds);
}

}  // namespace

void Panel_Result_BJ::awake() {
    // Everything after this line uses the same node names for both layouts, so a name changed in
    // one has to change in the other.
    view_ = ui::Layout::load(node(), resultTable().isSolo() ? "blackjack/panel_result_solo" : "blackjack/panel_result");
    for (const Ref<Node>& icon : view_.findAll("PairIcon_")) pairIcons_.emplace_back(icon->add<Pliv_TweenScale>());
    for (int place = 0; place < kBoxCount; ++place) {
        for (int hand = 0; hand < kHandCount; ++hand) {
            const ui::Layout cell = cellOf(place, hand);
            cell.node("Pliv_TweenScale_").add<Pliv_TweenScale>();
            cell.root().setActive(resultTable().isOwnPlace(place));
        }
    }
    // Has to follow the loops above: it hides the tween components found under the node, and those
    // are added there.
    Init();
    node().setActive(false);
}

ui::Layout Panel_Result_BJ::cellOf(int place, int hand) const {
    // The layout counts hands from 1 but places from 0, so hand 0 at place 2 is Place_2 inside
    // Hand1_.
    return view_.at(ui::format("Hand{0}_", hand + 1)).at(ui::format("Place_{0}", place));
}

void Panel_Result_BJ::Init() {
    FadingPanel::Init();
    for (const std::string_view label : kAmountLabels) view_.setText(label, "");
    view_.setText("C_Label_WinChip_", tr("WORD_WIN_CHIP"));
    // Reaches the pair icons and the hands' icons alike, so no stamp of an earlier round stays in
    // sight.
    for (const Ref<Pliv_TweenScale>& icon : node().allInChildren<Pliv_TweenScale>()) icon->Hide();
}

Routine Panel_Result_BJ::Show() {
    showTotals();
    co_await fadeIn();

    co_await judgeHands();
    // An icon belongs to the area with the same index in kPairAreas, so the layout must list its
    // icons in that order.
    for (size_t pair = 0; pair < kPairAreas.size(); ++pair) {
        if (wonOn(kPairAreas[pair]) > 0) co_await stamp(pairIcons_.at(pair));
    }
    co_await countWinnings();
}

void Panel_Result_BJ::showTotals() {
    const std::string dealer = std::to_string(resultTable().model().DealerHand_.CalNumber());
    for (int index = 0; index < kHandCount; ++index) {
        const int number = index + 1;
        // The first row is shown at the solo table even when no hand was played in it. Any other
        // row appears only if at least one of the player's boxes played that hand.
        bool shown = index == 0 && resultTable().isSolo();
        for (int box = 0; box < kBoxCount; ++box) {
            // A null hand still writes an empty text, which wipes a number left there by an
            // earlier round.
            const BJ_Hand* hand = ownHand(box, index);
            cellOf(resultTable().placeOf(box), index)
                .setText(ui::format("Label_Player_Hand{0}_", number), hand ? std::to_string(hand->CalNumber()) : "");
            shown = shown || hand;
        }
        view_.setText(ui::format("Label_Dealer_State{0}_", number), dealer);
        view_.show(ui::format("Hand{0}_", number), shown);
    }
}

Routine Panel_Result_BJ::judgeHands() {
    for (int box = 0; box < kBoxCount; ++box) {
        for (int index = 0; index < kHandCount; ++index) {
            const BJ_Hand* hand = ownHand(box, index);
            if (!hand) continue;
            co_await judge(cellOf(resultTable().placeOf(box), index).find<Pliv_TweenScale>("Pliv_TweenScale_"),
                           hand->Get_BetChip(BET_AREA_BJ::BET), hand->Get_GetChip(BET_AREA_BJ::BET));
        }
    }
}

// What was won includes the stake. A lost hand gets no icon.
Routine Panel_Result_BJ::judge(Ref<Pliv_TweenScale> icon, int64_t bet, int64_t won) {
    if (won == 0) co_return;
    // With 100 staked, 200 back is a win, 100 a push, and 50 gets Icon_Sur02. Only a win holds up
    // the sequence; after the other two the next hand follows at once.
    if (won > bet) {
        icon->ChangeSprite("Icon_Win");
        co_await stamp(icon);
        co_return;
    }
    icon->ChangeSprite(won == bet ? "Icon_Push" : "Icon_Sur02");
    icon->Show();
    if (won == bet) playSound(SOUND_NUMBER::BJ_PUSH);
}

Routine Panel_Result_BJ::countWinnings() {
    const int64_t total = sumOf([](const GameInfo_BJ& play) { return play.Get_TotalGet() - play.Get_TotalBet(); });
    const int64_t insurance = netOn(BET_AREA_BJ::INSURANCE);
    int64_t pairs = 0;
    for (const BET_AREA_BJ area : kPairAreas) pairs += netOn(area);

    co_await countUpAmount(view_.find<ui::Label>("Label_Pair_Get_"), pairs, fUpSpeed);
    // This label takes what remains of the total, so the three parts add up to it: a total of 150
    // with insurance at -50 and pairs at 20 leaves 180 here.
    co_await countUpAmount(view_.find<ui::Label>("Label_Get_"), total - insurance - pairs, fUpSpeed);
    co_await countUpAmount(view_.find<ui::Label>("Label_Ins_Get_"), insurance, fUpSpeed);
    if (total > 0) playSound(SOUND_NUMBER::MONEY_COUNT);
    co_await countUpAmount(view_.find<ui::Label>("Label_Total_Get_"), total, fUpSpeed);
    if (total > 0) playSound(SOUND_NUMBER::CLAP_HAND);
    // Handed over only when the counting is done, and also when the total is zero or a loss.
    resultTable().SetRvenue(total);
}

}  // namespace zelk
