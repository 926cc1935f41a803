/*
 * Plays a turn's result as a queue of steps, rewards first and outcomes after them. Show keeps a
 * copy of the reply, drops outcomes without a map area, builds the list of rows and starts the
 * first step. Show_Result takes one step off the queue: a reward is cleared in the window's copy
 * of the reply, an outcome is erased from the family's WarDataList_. The button, the timer in
 * update and the end of a count-up all meet in OnBTN_Next, which starts another step or, with both
 * sources empty, hands control back to the map.
 */
#include "territory/view/panel_city_war_result.h"

#include "engine/core/clock.h"
#include "engine/gfx/particles.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "territory/model/soldier_counts.h"
#include "territory/model/war_result_steps.h"
#include "territory/view/war_view_support.h"
#include "ui/label.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

using namespace war_view;
using Result = CITYWAR_WAR_RESULT;

// What an outcome shows: its mark, headline, sentence, effect and sound.
struct OutcomeLook {
    std::string_view mark;
    std::string_view headline;
    std::string_view sentence;
    // Empty for an outcome without particles; showOutcome then leaves the effects alone.
    std::string_view effect;
    SOUND_NUMBER sound;
    // Picks the colour of the row's headline and, except for a battle start, the row's mark. It
    // doesn't decide the sound, which is set apart.
    bool won;
};

// Gives nothing for a result that has no case here, so callers test the answer before they use it.
// In the list such an outcome still gets a row, with the area's name alone.
std::optional<OutcomeLook> lookOf(Result result) {
    constexpr auto win = SOUND_NUMBER::CITYWAR_WIN;
    constexpr auto lose = SOUND_NUMBER::CITYWAR_LOSE;
    switch (result) {
        case Result::CWWR_SUCCEED_DEFEND:
            return OutcomeLook{
                "WinMark_", "CITYWAR_DEFENCE_SUCCESS", "CITYWAR_AREA_DEFENCE_SUCCESS", "Effect_CW_Battle_Win_", win,
                true};
        case Result::CWWR_SUCCEED_ATTACK:
            return OutcomeLook{
                "WinMark_", "CITYWAR_ATTACK_SUCCESS", "CITYWAR_AREA_ATTACK_SUCCESS", "Effect_CW_Battle_Win_", win,
                true};
        case Result::CWWR_FAILED_DEFEND:
            return OutcomeLook{
                "LoseMark_", "CITYWAR_DEFENCE_FAIL", "CITYWAR_AREA_DEFENCE_FAIL", "Effect_CW_Battle_Lose_", lose,
                false};
        case Result::CWWR_FAILED_ATTACK:
            return OutcomeLook{
                "LoseMark_", "CITYWAR_ATTACK_FAIL", "CITYWAR_AREA_ATTACK_FAIL", "Effect_CW_Battle_Lose_", lose, false};
        case Result::CWWR_SUCCEED_NOWAR:
            return OutcomeLook{"WinMark_", "CITYWAR_AREA_TAKE", "CITYWAR_AREA_TAKE_SUCCESS", "", win, true};
        case Result::CWWR_SUCCEED_ATTACK_BUT_LOST:
            // The attack succeeded but the area was lost, so the win mark and headline go together
            // with the losing sound, and no effect plays.
            return OutcomeLook{
                "WinMark_", "CITYWAR_ATTACK_SUCCESS", "CITYWAR_ATTACK_SUCCESS_BUT_LESS_SOLDIER_NUM_LOST_AREA", "", lose,
                true};
        case Result::CWWR_SUCCEED_DEFEND_BUT_LOST:
            return OutcomeLook{
                "WinMark_", "CITYWAR_DEFENCE_FAIL", "CITYWAR_DEFENCE_SUCCESS_BUT_LESS_SOLDIER_NUM_LOST_AREA", "", lose,
                true};
        // Neither won nor lost yet. won is false, so the row's headline takes the same colour as a
        // defeat, while Show gives it a mark of its own.
        case Result::CWWR_BECOME_BATTLE_AREA:
            return OutcomeLook{"Sprite_BattleStart",
                               "CITYWAR_RESULT_BATTLE_START",
                               "CITYWAR_RESULT_BECAME_BATTLE_AREA",
                               "Effect_CW_Battle_Start_",
                               lose,
                               false};
        default: return std::nullopt;
    }
}

// Marks are switched by walking this list, so a mark that lookOf names has to be in it as well, or
// it would never be shown.
constexpr std::array kMarks{"WinMark_", "LoseMark_", "Sprite_BattleStart"};
// A reward step hides these, so that no effect of an earlier outcome stays behind the count-up.
constexpr std::array kEffects{"Effect_CW_Battle_Win_", "Effect_CW_Battle_Lose_", "Effect_CW_Battle_Start_"};
constexpr std::array kRewardLabels{"LB_RewardChip_", "LB_RewardSoldier_", "LB_Reward_LUCKYBOX_"};

const std::string& word(std::string_view key) {
    return StringManager::Instance().GetStringData(key);
}

}  // namespace

Panel_CityWarResult::Panel_CityWarResult() : Window("territory/panel_city_war_result") {}

void Panel_CityWarResult::bind(const ui::Layout& view) {
    view.onClick("BTN_Next", this, &Panel_CityWarResult::OnBTN_Next);
}

void Panel_CityWarResult::refresh() {
    const ui::Layout& v = view();
    v.setText("LB_RewardChip_Caption", text("CHIP"));
    v.setText("LB_RewardSoldier_Caption", text("SOLDIER"));
    v.setText("LB_Reward_LUCKYBOX_Caption", text("CITYGOLD"));
    v.setText("LB_Footer_", text("RESULT_AUTO_NEXT"));
    v.setText("LB_Next_", word("WORD_NEXT"));
    v.setText("LB_Outcomes_", text("RESULT_OUTCOMES"));
    // Before the first Show there is no turn to name, and the title is left as it is.
    if (SC_CW_RST_TURN_INFO_) {
        // The reply carries the turn that begins, and the result belongs to the one before: with
        // NextTurn_ 6 the title names turn 5. The bracketed codes colour the turn red and the word
        // after it white.
        const std::string title = ui::format("{0}{1}{2} {3}{4}", "[FF0000]", SC_CW_RST_TURN_INFO_->NextTurn_ - 1,
                                             text("TURN"), "[FFFFFF]", word("WORD_RESULT"));
        v.setText("LB_TurnResult", title);
        v.setText("LB_Header_", word("WORD_RESULT"));
    }
}

void Panel_CityWarResult::hideRewards() {
    for (const char* label : kRewardLabels) view().hide(label);
    // The wells go with their figures.
    view().hide("Rewards_");
}

void Panel_CityWarResult::Show(const SC_CW_RST_TURN_INFO& pCurInfo) {
    // A copy is kept because the steps clear its rewards one by one, and the caller's reply is
    // const.
    SC_CW_RST_TURN_INFO_ = pCurInfo;
    // The wait starts afresh, so time left over from an earlier result can't cut the first step
    // short.
    TimeCnt = 0;
    hideRewards();
    view().hide("LB_Result_");
    view().hide("LB_Detail_");
    // An outcome for an index that names no area of the map is passed over.
    std::erase_if(family().WarDataList_,
                  [](const CITYWAR_WAR_RESULT_DATA& each) { return !isMapArea(each.AreaIndex_); });
    // The list beside the outcomes: every outcome of the turn, in the order they are shown.
    outcomes_ = family().WarDataList_;
    // showOutcome raises this before it uses it, so the first outcome lands on row 0.
    shownOutcome_ = -1;
    Node& list = view().node("Outcomes_");
    list.destroyChildren();
    rows_.clear();
    // The list has room for four rows, at heights 0, -62, -124 and -186. Further outcomes get no
    // row but are still played as steps.
    for (int i = 0; i < std::ssize(outcomes_) && i < 4; ++i) {
        const ui::Layout row = view().instantiate("OutcomeRow", list);
        row.root().setPosition({0, -62.0f * i, 0});
        const CITYWAR_WAR_RESULT_DATA& outcome = outcomes_[i];
        row.setText("LB_Area", StringManager::Instance().GetStringCWData(outcome.AreaIndex_));
        if (const auto look = lookOf(outcome.WarResult_)) {
            row.setText("LB_Word", word(look->headline));
            row.find<ui::Label>("LB_Word")->setColor(ui::color(look->won ? "jade" : "banker"));
            row.setText("LB_Sentence",
                        formatWithParticles(word(look->sentence),
                                            StringManager::Instance().GetStringCWData(outcome.AreaIndex_)));
            // The battle start is tested before won, which is false for it and would otherwise
            // give it the losing mark.
            row.setSprite("Mark", outcome.WarResult_ == Result::CWWR_BECOME_BATTLE_AREA ? "result_battle"
                                  : look->won                                           ? "result_check"
                                                                                        : "result_lose");
        }
        rows_.push_back(row.root());
    }
    view().show("LB_Outcomes_", !outcomes_.empty());
    // No row is current while the rewards are counted, so all rows stay at full strength and the
    // step label is empty.
    markRow(-1);
    open();
    Show_Result();
}

// Highlights one row and dims the others to 0.65. A negative row means that none is current, and
// then nothing is dimmed.
void Panel_CityWarResult::markRow(int row) {
    for (int i = 0; i < std::ssize(rows_); ++i) {
        if (!rows_[i]) continue;
        const ui::Layout each(*rows_[i]);
        each.setSprite("Face", i == row ? "row_selected" : "row");
        rows_[i]->setAlpha(row < 0 || i == row ? 1.0f : 0.65f);
    }
    // Rows count from 0 and the label from 1: row 1 of three outcomes reads "2 / 3". The total is
    // that of all outcomes, not only of those with a row.
    view().setText("LB_Step_",
                   row < 0 || outcomes_.empty() ? std::string() : ui::format("{0} / {1}", row + 1, outcomes_.size()));
}

// Plays exactly one step and returns. Outcomes have their turn only when no reward is pending.
void Panel_CityWarResult::Show_Result() {
    if (!SC_CW_RST_TURN_INFO_) return;
    SC_CW_RST_TURN_INFO& turn = *SC_CW_RST_TURN_INFO_;
    const ui::Layout& v = view();
    if (const std::optional<int> slot = firstPendingReward(turn)) {
        v.show("LB_TurnResult");
        for (const char* mark : kMarks) v.hide(mark);
        for (const char* effect : kEffects) v.hide(effect);
        v.show("RewardMark_");
        v.hide("LB_Result_");
        v.hide("LB_Detail_");
        CITYWAR_AREA_REWARD_DATA& reward = turn.Rewards_[*slot];
        // Worked out while the reward is still in its slot, because the slot is cleared further
        // down.
        const bool autoNext = rewardAdvancesByItself(turn, *slot);
        // Each known type resets its counter before its routine starts, since the routine counts
        // on from the counter's value. A type without a case starts no count-up, and the step then
        // waits for Next or the timer.
        switch (static_cast<int>(reward.RewardType_)) {
            case 1:
                RewardChip = 0;
                startRoutine(UI_Reward_Increase_Chip(reward.RewardValue_, autoNext));
                break;
            case 31:
                RewardSoldier = 0;
                startRoutine(UI_Reward_Increase_Soldier(reward.RewardValue_, autoNext));
                break;
            case 32:
                RewardLuckyBox = 0;
                startRoutine(UI_Reward_Increase_LuckyBox(reward.RewardValue_, autoNext));
                break;
            default: break;
        }
        // Emptying the slot takes the reward off the queue. It comes after the routine has
        // received the amount, which is passed by value and so isn't changed by this.
        reward = {};
        return;
    }
    std::vector<CITYWAR_WAR_RESULT_DATA>& outcomes = family().WarDataList_;
    if (outcomes.empty()) return;
    // Copied before the erase, because a reference to the front element would no longer be valid
    // afterwards.
    const CITYWAR_WAR_RESULT_DATA outcome = outcomes.front();
    outcomes.erase(outcomes.begin());
    showOutcome(outcome);
}

void Panel_CityWarResult::showOutcome(const CITYWAR_WAR_RESULT_DATA& outcome) {
    const ui::Layout& v = view();
    v.hide("LB_TurnResult");
    v.hide("RewardMark_");
    hideRewards();
    v.show("LB_Result_");
    v.show("LB_Detail_");
    const std::string& area = StringManager::Instance().GetStringCWData(outcome.AreaIndex_);
    if (const auto look = lookOf(outcome.WarResult_)) {
        for (const char* mark : kMarks) v.show(mark, look->mark == mark);
        v.setText("LB_Result_", word(look->headline));
        v.setText("LB_Detail_", formatWithParticles(word(look->sentence), area));
        if (!look->effect.empty()) {
            v.show(look->effect);
            // An effect node without particles beneath it is shown and plays nothing.
            if (const Ref<Particles> burst = v.node(look->effect).getInChildren<Particles>()) burst->play();
        }
        playSound(look->sound);
    }
    // Counted for an unknown result as well, so that the number stays in step with the list built
    // in Show.
    ++shownOutcome_;
    // The fifth outcome has number 4 and no row, so -1 is passed: all rows return to full strength
    // and the step label empties.
    markRow(shownOutcome_ < std::ssize(rows_) ? shownOutcome_ : -1);
    if (CityWarScreen* map = Panel_CityWar_.get()) map->focusArea(outcome.AreaIndex_);
}

void Panel_CityWarResult::update() {
    if (!isOpen()) return;
    if (TimeCnt < DELAY_TIME_NEXT) {
        TimeCnt += gameClock().delta();
    } else {
        OnBTN_Next();
    }
    // Rounds the seconds left upwards: at the start 10.999 is cut to 10, after 9.5 seconds 1.499
    // is cut to 1. The maximum keeps a long frame from giving a negative number.
    view().setText("LB_Countdown_", std::to_string(std::max(0, static_cast<int>(DELAY_TIME_NEXT - TimeCnt + 0.999f))));
}

void Panel_CityWarResult::OnBTN_Next() {
    click();
    // The end is reached only when both sources are empty: the rewards in the window's copy and
    // the outcomes in the family's list.
    const bool rewardLeft = SC_CW_RST_TURN_INFO_ && firstPendingReward(*SC_CW_RST_TURN_INFO_).has_value();
    if (!rewardLeft && family().WarDataList_.empty()) {
        if (CityWarScreen* map = Panel_CityWar_.get()) map->Finish_Show_Result();
    } else {
        Show_Result();
    }
    // Reset on each way through, so every step gets its full wait, whether the button, the timer
    // or a count-up brought it on.
    TimeCnt = 0;
}

// Goes straight to the map's finish without a look at the steps that are left, unlike OnBTN_Next.
// With no map set, the window just closes.
void Panel_CityWarResult::onBackKey() {
    if (CityWarScreen* map = Panel_CityWar_.get()) {
        map->Finish_Show_Result();
    } else {
        Hide();
    }
}

void Panel_CityWarResult::Hide() {
    hideRewards();
    view().hide("LB_Result_");
    view().hide("LB_Detail_");
    Window::Hide();
}

// Called once a frame during a count-up and plays about every tenth of a second. With frames of
// 0.04 seconds, three calls bring the time to 0.12, and the fourth plays the sound and starts
// again from 0.
void Panel_CityWarResult::countSound() {
    if (TimeCnt_PlaySound_Chip < 0.1f) {
        TimeCnt_PlaySound_Chip += gameClock().delta();
    } else {
        TimeCnt_PlaySound_Chip = 0;
        playSound(SOUND_NUMBER::BANK_CHIPS);
    }
}

// Counts up by a step fixed at the start, which has to be above zero for the loop to end. A reward
// of zero skips the loop and shows 0.
Routine Panel_CityWarResult::UI_Reward_Increase_Chip(int64_t tRewardChip, bool bAutoNextButton) {
    IncValue_ResultChip = chipCountStep(tRewardChip);
    TimeCnt_PlaySound_Chip = 0;
    const Ref<ui::Label> label = view().find<ui::Label>("LB_RewardChip_");
    label->setText(ui::format("{0:N0}", RewardChip));
    label->node().setActive(true);
    view().show("Rewards_");
    while (RewardChip < tRewardChip) {
        // Shortens the last step so that the count ends exactly on the reward. With 1000 chips and
        // a step of 300 it shows 300, 600, 900 and then 1000.
        if (tRewardChip - RewardChip < IncValue_ResultChip) IncValue_ResultChip = tRewardChip - RewardChip;
        RewardChip += IncValue_ResultChip;
        label->setText(ui::format("{0:N0}", RewardChip));
        countSound();
        co_await nextFrame();
    }
    // One more frame with the final figure on screen before the next step may replace it.
    co_await nextFrame();
    if (bAutoNextButton) OnBTN_Next();
}

// Counts without a sound. The step is worked out anew each frame from the current and the final
// number, so its size can change on the way; it has to stay above zero until the target is
// reached.
Routine Panel_CityWarResult::UI_Reward_Increase_Soldier(int64_t tRewardSoldier, bool bAutoNextButton) {
    const Ref<ui::Label> label = view().find<ui::Label>("LB_RewardSoldier_");
    label->setText(ui::format("{0:N0}", RewardSoldier));
    label->node().setActive(true);
    view().show("Rewards_");
    while (RewardSoldier < tRewardSoldier) {
        RewardSoldier += approachStep(RewardSoldier, tRewardSoldier);
        label->setText(ui::format("{0:N0}", RewardSoldier));
        co_await nextFrame();
    }
    co_await nextFrame();
    if (bAutoNextButton) OnBTN_Next();
}

// Counts like the soldiers, with a new step each frame, but with the sound that the chips use.
Routine Panel_CityWarResult::UI_Reward_Increase_LuckyBox(int64_t tRewardLuckyBox, bool bAutoNextButton) {
    const Ref<ui::Label> label = view().find<ui::Label>("LB_Reward_LUCKYBOX_");
    label->setText(ui::format("{0:N0}", RewardLuckyBox));
    label->node().setActive(true);
    view().show("Rewards_");
    while (RewardLuckyBox < tRewardLuckyBox) {
        RewardLuckyBox += approachStep(RewardLuckyBox, tRewardLuckyBox);
        label->setText(ui::format("{0:N0}", RewardLuckyBox));
        countSound();
        co_await nextFrame();
    }
    co_await nextFrame();
    if (bAutoNextButton) OnBTN_Next();
}

}  // namespace zelk
