/*
 * Plays the ladder game as a request to the server followed by a coroutine that animates its
 * reply. GameStart checks the choice and the balance, sets bPlay_ and sends the stake;
 * OnLadder_Use stores the reply and starts EM_Normal or EM_Fever. The winner is already fixed in
 * the reply, and the board is random, so the rewards are laid out around the column where the path
 * ends. bPlay_ blocks closing, a new choice and a second start until the sequence finishes or the
 * play is refused. LadderMake draws the board and walks the path, and the coroutines wait on its
 * state between steps.
 */
#include "minigames/panel_ladder.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "foundation/const_functions.h"
#include "foundation/const_values.h"
#include "foundation/enums/client_type.h"
#include "foundation/enums/reward_type.h"
#include "foundation/popup/popup_manager.h"
#include "foundation/services/analytics.h"
#include "foundation/setting_info_manager.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/korean_particles.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "foundation/user_info_manager.h"
#include "minigames/ladder/ladder_make.h"
#include "minigames/ladder_manager.h"
#include "minigames/minigame_money.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

// Has to match the length of Bet_TBL_, Fever_TBL_ and the reward arrays, since loops up to
// kColumns index them all.
constexpr int kColumns = 5;
// Out of 100 entries in RandomTBL_, so about 7 ordinary boards in 100 carry a false fever entry.
constexpr int kDecoyRate = 7;
// This and the following pauses are in seconds.
constexpr double kAfterPath = 0.3;
constexpr double kBeforeWalk = 0.5;
constexpr double kBetweenGames = 1;
constexpr double kContinueAfter = 3;
constexpr Color kUnknown = Color::bytes(180, 180, 180);
constexpr Color kFeverEntry = Color::bytes(251, 0, 255);
constexpr Color kReduction = Color::bytes(255, 227, 0);

LadderManager& ladders() {
    return LadderManager::Instance();
}

// Layout nodes are numbered from 0: column("Number_Sprite_", 3) gives "Number_Sprite_3".
std::string column(std::string_view name, int index) {
    return std::string(name) + std::to_string(index);
}

// Larger amounts stand out more.
Color colourOf(int64_t amount) {
    // Each bound belongs to the step above it: 999'999 still gets the first colour, 1'000'000 the
    // second.
    if (amount < 1'000'000) return Color::bytes(180, 180, 180);
    if (amount < 10'000'000) return Color::bytes(212, 195, 59);
    if (amount < 100'000'000) return Color::bytes(0, 216, 73);
    return Color::bytes(0, 189, 238);
}

}  // namespace

// Creates the LadderMake component that the rest of the class uses without a test, so this has to
// run before Show goes past open().
void Panel_Ladder::bind(const ui::Layout& view) {
    LadderMake_ = &view.node("LadderMake_").add<LadderMake>(view.at("LadderMake_"));
    view.onClick("BTN_Start", this, &Panel_Ladder::OnBTN_Start);
    view.onClick("SP_SkipBTN", this, &Panel_Ladder::OnBTN_Skip);
    view.onClick("BTN_Explain", this, &Panel_Ladder::OnBTN_Explain);
    for (int k = 0; k < kColumns; ++k) {
        // k is captured by value, so each button keeps its own column after the loop has moved on.
        view.onClick(column("Number_Sprite_", k), this, [this, k] { OnBTN_Number(k); });
    }
    ladders().onPlayRefused_ = whileAlive(*this, [this] { playRefused(); });
}

// Stakes are paid either in ladder tickets or in ZelkPoint, as LadderManager says. Reading and
// writing both go through this pair of methods, so the rest of the code need not know which one
// applies.
int64_t Panel_Ladder::balance() const {
    return ladders().paysInTickets() ? ladders().MyLadderCount : UserInfoManager::Instance().ZelkPoint_;
}

// Takes the new total, not a difference.
void Panel_Ladder::setBalance(int64_t left) {
    if (ladders().paysInTickets()) {
        ladders().MyLadderCount = left;
    } else {
        UserInfoManager::Instance().ZelkPoint_ = left;
    }
    minigames::redrawMoney();
    ZelkPoint();
}

void Panel_Ladder::notEnough() const {
    const STRING_NUMBER currency =
        ladders().paysInTickets() ? STRING_NUMBER::WORD_LADDER : STRING_NUMBER::WORD_ZELKPOINT;
    PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL,
                                          formatWithParticles(tr(STRING_NUMBER::NOT_ENOUGH_SOMETHING), tr(currency)));
}

// Shows the node each time because EM_Fever hides it during its first game.
void Panel_Ladder::banner(STRING_NUMBER text, std::string_view clip) {
    view().show("Fever_Animator_");
    view().setText("Label_FeverGame_", tr(text));
    const auto animator = view().node("Fever_Animator_").get<engine::Animator>();
    if (clip == "FeverStop") {
        animator->play(clip, 1);
    } else {
        animator->play(clip);
    }
}

// Brings the window to idle: a fresh board, no top chosen, rewards unknown. Init and Make come
// before the other setup, and Refresh_SkipBTN reads its state from LadderMake_.
void Panel_Ladder::Show() {
    open();
    LadderMake_->Init();
    LadderMake_->Make(0);
    LadderMake_->setPlay(false);
    bPlay_ = false;
    const ui::Layout& layout = view();
    banner(STRING_NUMBER::WORD_EVENT_GAME, "FeverStop");
    layout.setText("Const_Label_Skip_", tr(STRING_NUMBER::WORD_LADDER_SKIP));
    layout.setText("Const_Label_Start_", tr(STRING_NUMBER::WORD_START));
    layout.setText("Const_Label_Fever_Section_", tr(STRING_NUMBER::WORD_FEVER_SECTION));
    const bool tickets = ladders().paysInTickets();
    layout.setSprite("UseType_Sprite_", tickets ? "minigames/Icon_SADARI" : "rewards/zelk_point");
    layout.setText("Label_Balance_", tr(tickets ? "LADDER_MY_TICKETS" : "LADDER_MY_POINTS"));
    for (int k = 0; k < kColumns; ++k) {
        layout.setText(column("Label_Number_", k), tr("LADDER_NUMBER", k + 1));
        layout.setText(column("Label_Bet_", k), tickets ? tr(STRING_NUMBER::N_COUNT, Bet_TBL_[k])
                                                        : tr(STRING_NUMBER::LADDER_ZELKPOINT_BET, Bet_TBL_[k]));
    }
    const CLIENT_TYPE edition = ConstValues::CLIENT_TYPE_;
    layout.setText("Label_Explain_Ladder", edition == CLIENT_TYPE::DEZEDI || edition == CLIENT_TYPE::Quindle
                                               ? tr(STRING_NUMBER::WORD_EXPLAIN_LADDER)
                                               : "");
    // Index 0 keeps the table lookups valid while no top is chosen; Seletc_Number_ is what tells
    // that a choice is missing.
    BetIndex_ = 0;
    // No column equals -1, so this clears all the marks and makes GameStart ask for a choice.
    ButtonColor(-1);
    Bet();
    FeverCount();
    ZelkPoint();
    Refresh_SkipBTN();
    TagetReward_Clear();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("사다리");
}

void Panel_Ladder::Hide() {
    if (bPlay_) {
        // A play under way keeps the window open.
        startRoutine(EM_KeepOpen());
        return;
    }
    close();
}

Routine Panel_Ladder::EM_KeepOpen() {
    co_await nextFrame();
}

void Panel_Ladder::OnBTN_Close() {
    playSound(SOUND_NUMBER::CLICK);
    Hide();
}

void Panel_Ladder::OnBTN_Start() {
    if (bPlay_) return;
    playSound(SOUND_NUMBER::CLICK);
    GameStart();
}

// Allowed during a play too, unlike the number buttons. The flag lives in LadderMake_, and the
// button's colour follows it.
void Panel_Ladder::OnBTN_Skip() {
    playSound(SOUND_NUMBER::CLICK);
    LadderMake_->bFast_ = !LadderMake_->bFast_;
    Refresh_SkipBTN();
}

void Panel_Ladder::OnBTN_Explain() {
    if (!bPlay_) playSound(SOUND_NUMBER::CLICK);
}

// bPlay_ is tested first so that a press during a play does not bring up the popup of isUsePoint.
// With a balance of 7, column 2 (price 5) is taken; column 3 (price 10) is refused and the earlier
// choice stays.
void Panel_Ladder::OnBTN_Number(int k) {
    if (bPlay_ || !isUsePoint(k)) return;
    playSound(SOUND_NUMBER::CLICK);
    BetIndex_ = k;
    Bet();
    ButtonColor(k);
}

Routine Panel_Ladder::ContinueGame() {
    co_await seconds(kContinueAfter);
    GameStart();
}

void Panel_Ladder::Bet() {
    view().setText("Label_PayFever_", tr(STRING_NUMBER::LADDER_WIN_FEVER, Fever_TBL_[BetIndex_]));
}

// Not mere drawing: it also stores the choice in Seletc_Number_, which picks the top where the
// path starts.
void Panel_Ladder::ButtonColor(int index) {
    for (int k = 0; k < kColumns; ++k) {
        view()
            .find<ui::Sprite>(column("Number_Sprite_", k))
            ->setColor(k == index ? ConstFunctions::Get_Botton_Color_Choise()
                                  : ConstFunctions::Get_Botton_Color_Normal());
        view().show(column("Chosen_", k), k == index);
    }
    Seletc_Number_ = index;
}

void Panel_Ladder::FeverCount() {
    view().setText("Label_Fever_Count_", ui::format("{0}/{1}", ladders().FeverLeft(), ladders().FeverResetCount()));
    // Guards the division when no reset count is known yet. With 30 of 100 left, the bar fills to
    // 1 - 0.3 = 0.7.
    const int32_t reset = std::max(1, ladders().FeverResetCount());
    view().find<ui::Sprite>("Fever_Fill_")->setFillAmount(1.0f - static_cast<float>(ladders().FeverLeft()) / reset);
}

// Shows a full count for the start of the countdown game; FeverCount replaces it with the real
// figure at the end.
void Panel_Ladder::FeverCountReset() {
    view().setText("Label_Fever_Count_",
                   ui::format("{0}/{1}", ladders().FeverResetCount(), ladders().FeverResetCount()));
}

void Panel_Ladder::ZelkPoint() {
    view().setText("Label_ZelkPoint_", ConstFunctions::GetStringWith3Dot(balance()));
}

void Panel_Ladder::Refresh_SkipBTN() {
    view()
        .find<ui::Sprite>("SP_SkipBTN")
        ->setColor(LadderMake_->bFast_ ? ConstFunctions::Get_Botton_Color_Choise()
                                       : ConstFunctions::Get_Botton_Color_Disable());
}

// Hides the last game's results, so that no old reward stands under a new board.
void Panel_Ladder::TagetReward_Clear() {
    for (int m = 0; m < kColumns; ++m) {
        const auto label = view().find<ui::Label>(column("Label_RewardValue_", m));
        label->setText("???");
        label->setColor(kUnknown);
        view().hide(column("Label_Reward_Fver_", m));
    }
}

// Tells the player when the balance falls short, so callers just have to stop.
bool Panel_Ladder::isUsePoint(int index) {
    if (balance() >= Bet_TBL_[index]) return true;
    notEnough();
    return false;
}

// The balance is checked again although OnBTN_Number did so, because earlier plays may have spent
// it since the top was chosen. From bPlay_ = true on, the play ends in EM_Normal, EM_Fever or
// playRefused, and each of them has to clear the flag.
void Panel_Ladder::GameStart() {
    if (bPlay_) return;
    if (Seletc_Number_ < 0) {
        // The period event's text asks for lottery numbers; the ladder asks for a top.
        PopupManager::GetInst()->AddPopupVOID(BUTTON_TYPE::NORMAL, tr("LADDER_CHOOSE_NUMBER"));
        return;
    }
    if (balance() < Bet_TBL_[BetIndex_]) return notEnough();
    PopupManager::GetInst()->OnOffWaitCircle(true, 60);
    bPlay_ = true;
    LadderMake_->Line_Clear();
    TagetReward_Clear();
    // Kept from before the request, so that OnLadder_Use can count down from it whatever the
    // manager holds by then.
    FeverLeft_Old_ = ladders().FeverLeft();
    SendFunctions::ETC_Send_Ladder_Use(Bet_TBL_[BetIndex_]);
    ladders().onCallBack_ = whileAlive(*this, [this](const SC_RST_LADDER_USE& reply) { OnLadder_Use(reply); });
}

// Returns to idle without paying. FeverCount puts the manager's figure back in place of the
// lowered one that OnLadder_Use may have written.
void Panel_Ladder::playRefused() {
    bPlay_ = false;
    LadderMake_->setPlay(false);
    FeverCount();
}

void Panel_Ladder::OnLadder_Use(const SC_RST_LADDER_USE& reply) {
    // The sequences read the reply over many frames, long after the reference passed in may have
    // ended, so they need this copy.
    SC_RST_LADDER_USE_ = reply;
    setBalance(reply.LeftItemCount_);
    // Shows just the step this play costs: 30 before the request gives 29. The count after a fever
    // waits for the end of the sequence, which would otherwise be given away here.
    view().setText("Label_Fever_Count_", ui::format("{0}/{1}", FeverLeft_Old_ - 1, ladders().FeverResetCount()));
    // One sequence at a time, since two would drive the same board and labels.
    sequence_.stop();
    switch (reply.Result_) {
        case LADDER_GAME_RESULT::SUCCEED_NORMAL: sequence_ = startRoutine(EM_Normal()); break;
        case LADDER_GAME_RESULT::SUCCEED_FEVER_SUDDEN: sequence_ = startRoutine(EM_Fever(true)); break;
        case LADDER_GAME_RESULT::SUCCEED_FEVER: sequence_ = startRoutine(EM_Fever(false)); break;
        default: playRefused(); break;
    }
}

// Turns the reward list so that the one won lies under the column where the path ends, with the
// others following in order. With WinIndex 3 and Taget 1, Rewards[3] goes to column 1, Rewards[4]
// to column 2, Rewards[0] to column 3 and, last, Rewards[2] to column 0.
void Panel_Ladder::SetTagetReward(const std::array<REWARD_INFO, 5>& Rewards, int WinIndex, int Taget) {
    const bool korean = SettingInfoManager::Instance().GetLanguage() == LANGUAGE_TYPE::KOREAN;
    for (int m = 0; m < kColumns; ++m) {
        const REWARD_INFO& reward = Rewards[(WinIndex + m) % kColumns];
        const int at = (Taget + m) % kColumns;
        // The server's value already includes the factor, which is shown in a label of its own. At
        // factor 5, a reward of 50'000'000 reads 10'000'000 with the factor beside it, and the
        // colour goes by the smaller figure.
        const int64_t amount = reward.RewardValue_ / Fever_TBL_[BetIndex_];
        const auto label = view().find<ui::Label>(column("Label_RewardValue_", at));
        label->setText(ui::format(
            "{0} {1}", korean ? ConstFunctions::GetChips_Shop_KR(amount) : ConstFunctions::GetChipsString(amount),
            ConstFunctions::GetRewardTypeString(reward.RewardType_)));
        label->setColor(colourOf(amount));
        const std::string factor = column("Label_Reward_Fver_", at);
        view().show(factor);
        view().setText(factor, tr(STRING_NUMBER::LADDER_WIN_FEVER_2, Fever_TBL_[BetIndex_]));
    }
}

// Writes over what SetTagetReward put in the column, so it has to be called after it.
void Panel_Ladder::markFeverEntry(int at) {
    const auto label = view().find<ui::Label>(column("Label_RewardValue_", at));
    label->setColor(kFeverEntry);
    label->setText(tr(STRING_NUMBER::WORD_FEVER_ENTRY));
    view().hide(column("Label_Reward_Fver_", at));
}

// Draws from a table of 100 entries, of which nRate are 1. A rate of 7 hits 7 times in 100 on
// average, 0 or less never hits, and 100 or more always does.
bool Panel_Ladder::isPro_Rndom_TBL(int nRate) {
    if (nRate <= 0) return false;
    // The table is kept between calls and built again when the rate changes.
    if (RandomTBL_.empty() || Rate_ != nRate) {
        RandomTBL_.assign(100, 0);
        std::fill_n(RandomTBL_.begin(), std::min(nRate, 100), 1);
        const int size = static_cast<int>(RandomTBL_.size());
        for (int i = 0; i < size; ++i) {
            std::swap(RandomTBL_[gameRandom().range(0, size)], RandomTBL_[gameRandom().range(0, size)]);
        }
        Rate_ = nRate;
    }
    return RandomTBL_[gameRandom().range(0, static_cast<int>(RandomTBL_.size()))] == 1;
}

// Ends when the walk is over. The sequences call setPlay(true) before each board, so that there is
// a play to wait for.
Routine Panel_Ladder::waitForPath() {
    co_await until([this] { return !LadderMake_->isPlay(); });
}

// The game is taken by value because a coroutine keeps its own copy of such parameters across its
// waits. The decoy lies at least one column past the end of the path, wrapping from 4 to 0, so it
// cannot cover the reward won. It returns once the walk has started; the caller waits for its end.
Routine Panel_Ladder::EM_LadderMake(LADDER_GAME_DATA game, bool bFeverGame) {
    LadderMake_->Make(Seletc_Number_);
    // Taget() is read after the board is complete, as the column where the path ends depends on
    // its rungs.
    co_await until([this] { return LadderMake_->isMake(); });
    const int taget = LadderMake_->Taget();
    SetTagetReward(game.Rewards_, game.WinIndex_, taget);
    // Now and then a column that was not won shows the fever's entry, so that the bottoms do not give it away.
    if (!bFeverGame && isPro_Rndom_TBL(kDecoyRate)) markFeverEntry((taget + gameRandom().range(1, 3)) % kColumns);
    co_await seconds(kBeforeWalk);
    LadderMake_->startWalk(Seletc_Number_);
}

// Same steps as EM_LadderMake, but the fever entry goes on the column the path really reaches.
Routine Panel_Ladder::EM_FeverEntry_LadderMake(LADDER_GAME_DATA game) {
    LadderMake_->Make(Seletc_Number_);
    co_await until([this] { return LadderMake_->isMake(); });
    const int taget = LadderMake_->Taget();
    SetTagetReward(game.Rewards_, game.WinIndex_, taget);
    markFeverEntry(taget);
    co_await seconds(kBeforeWalk);
    LadderMake_->startWalk(Seletc_Number_);
}

// The third game of a fever: the columns show how much the fever count goes down, laid out around
// the path's end as in SetTagetReward. With the drawn value at position 3 of the list and the path
// ending in column 1, column 1 gets entry 3, column 2 entry 4 and column 3 entry 0.
Routine Panel_Ladder::EM_FeverCount() {
    LadderMake_->Make(Seletc_Number_);
    co_await until([this] { return LadderMake_->isMake(); });
    const auto& list = SC_RST_LADDER_USE_.FeverLeftCount_List_;
    const auto found = std::ranges::find(list, SC_RST_LADDER_USE_.Dec_FeverLeftCount_);
    // A value missing from the list falls back to position 0, which keeps the index in range.
    const int k0 = found == list.end() ? 0 : static_cast<int>(found - list.begin());
    const int taget = LadderMake_->Taget();
    for (int m = 0; m < kColumns; ++m) {
        view().hide(column("Label_Reward_Fver_", m));
        const auto label = view().find<ui::Label>(column("Label_RewardValue_", (taget + m) % kColumns));
        label->setColor(kReduction);
        label->setText(ui::format("-{0}", list[(k0 + m) % kColumns]));
    }
    co_await seconds(kBeforeWalk);
    LadderMake_->startWalk(Seletc_Number_);
}

void Panel_Ladder::clearBoard() {
    LadderMake_->Line_Clear();
    TagetReward_Clear();
}

// The reward and the new fever count appear after the path has ended, so neither tells the result
// early.
Routine Panel_Ladder::EM_Normal() {
    banner(STRING_NUMBER::WORD_EVENT_GAME, "FeverStop");
    clearBoard();
    LadderMake_->setPlay(true);
    co_await EM_LadderMake(SC_RST_LADDER_USE_.GameResult_[0], false);
    co_await waitForPath();
    rewardOf(SC_RST_LADDER_USE_.GameResult_[0], false);
    FeverCount();
    bPlay_ = false;
}

// Three games on one stake: the first, the fever game with the second result, and the countdown
// for the next fever. A sudden fever gives up the first game's reward for the entry, while the
// other kind pays it and then goes on. bPlay_ stays set throughout, so the window cannot be closed
// in between.
Routine Panel_Ladder::EM_Fever(bool sudden) {
    clearBoard();
    LadderMake_->setPlay(true);
    if (sudden) {
        // The play ends on the fever's entry and pays nothing.
        co_await EM_FeverEntry_LadderMake(SC_RST_LADDER_USE_.GameResult_[0]);
        co_await waitForPath();
        co_await seconds(kBeforeWalk);
    } else {
        view().hide("Fever_Animator_");
        co_await EM_LadderMake(SC_RST_LADDER_USE_.GameResult_[0], false);
        co_await waitForPath();
        co_await seconds(kAfterPath);
        rewardOf(SC_RST_LADDER_USE_.GameResult_[0], false);
        co_await seconds(kBetweenGames);
        clearBoard();
    }
    playSound(SOUND_NUMBER::FEVER_TIME);
    banner(STRING_NUMBER::WORD_FEVER_GAME, "Fever");
    co_await seconds(kBetweenGames);

    // A sudden fever leaves its board standing until here, so the entry column stays in sight
    // under the fever banner. The other branch has already cleared its own.
    if (sudden) clearBoard();
    LadderMake_->setPlay(true);
    co_await EM_LadderMake(SC_RST_LADDER_USE_.GameResult_[1], true);
    co_await waitForPath();
    co_await seconds(kAfterPath);
    rewardOf(SC_RST_LADDER_USE_.GameResult_[1], true);
    co_await seconds(kBetweenGames);

    FeverCountReset();
    clearBoard();
    playSound(SOUND_NUMBER::FEVER_TIME);
    banner(STRING_NUMBER::WORD_FEVER_SECTION_GAME, "Fever");
    co_await seconds(kBetweenGames);

    LadderMake_->setPlay(true);
    co_await EM_FeverCount();
    co_await waitForPath();
    co_await seconds(kAfterPath);
    PopupManager::GetInst()->ShowReward("", REWARD_TYPE::NONE, SC_RST_LADDER_USE_.Dec_FeverLeftCount_, {}, 2, 350);
    // Replaces the full count written by FeverCountReset with the figure the manager holds after
    // the reduction.
    FeverCount();
    bPlay_ = false;
    banner(STRING_NUMBER::WORD_EVENT_GAME, "FeverStop");
}

// Pays the full value, factor included, unlike the divided amount in the column's label.
void Panel_Ladder::rewardOf(const LADDER_GAME_DATA& game, bool fever) {
    const REWARD_INFO& won = game.Rewards_[game.WinIndex_];
    Reward(game.Reward_To_Where_, won.RewardType_, won.RewardValue_, fever);
}

void Panel_Ladder::Reward(uint8_t Reward_To_Where, REWARD_TYPE RewardType, int64_t RewardValue, bool bFeverGame) {
    PopupManager& popups = *PopupManager::GetInst();
    // A reward sent by mail gets its own popup and returns before any balance is touched.
    if (Reward_To_Where != 0) {
        popups.ShowReward_Mail("", RewardType, RewardValue, {}, 2, 350);
        return;
    }
    if (bFeverGame) {
        popups.ShowReward_HighScore(RewardType, RewardValue);
    } else {
        popups.ShowReward("", RewardType, RewardValue, {}, 2, 350);
    }
    // Books the balance figures that came with the reply rather than adding RewardValue to a local
    // one. Other reward kinds get the popup alone.
    switch (RewardType) {
        case REWARD_TYPE::CHIP_2: minigames::bookBalance(RewardType, SC_RST_LADDER_USE_.ResultToken_); break;
        case REWARD_TYPE::GEM: minigames::bookBalance(RewardType, SC_RST_LADDER_USE_.ResultGem_); break;
        case REWARD_TYPE::CHIP: minigames::bookBalance(RewardType, SC_RST_LADDER_USE_.ResultChip_); break;
        default: break;
    }
}

}  // namespace zelk
