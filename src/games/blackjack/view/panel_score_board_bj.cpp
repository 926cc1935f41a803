/*
 * Keeps the shoe's rounds in a model and draws them through a separate set of columns. The two are
 * not linked: a round added through scores() is not drawn until a Refresh follows. Whether the
 * panel opens by itself hangs on a check box, whose state is loaded from the user info in Init and
 * written back on each change.
 */
#include "games/blackjack/view/panel_score_board_bj.h"

#include "foundation/user_info_manager.h"
#include "games/blackjack/view/score_columns_bj.h"

namespace zelk {

void Panel_ScoreBoard_BJ::awake() {
    const auto view = ui::Layout::load(node(), "blackjack/panel_score_board_bj");
    bindSlide(view);
    view.onClick("BTN_ScoreBoard", this, [this] { Show(); });
    columns_ = view.node("Columns").add<ScoreColumns_BJ>();
    CheckBox_Auto_ = view.find<ui::Toggle>("CheckBox_Auto_");
    CheckBox_Auto_->changed.connect(this, &Panel_ScoreBoard_BJ::OnBTN_AutoShow);
}

void Panel_ScoreBoard_BJ::Init() {
    CheckBox_Auto_->setOn(UserInfoManager::Instance().isScoreBoardShowAuto_BJ());
}

void Panel_ScoreBoard_BJ::Clear() {
    scores_.Clear();
    columns_->Clear();
}

void Panel_ScoreBoard_BJ::showHistory(const blackjack::ShoeHistory& history) {
    // The history replaces what is held, so rounds already in the model must not mix with it.
    scores_.Clear();
    for (const auto& [index, round] : scoreColumnsOf(history.History_Dealer_, history.History_Player_)) {
        scores_.AddScoreInfo(round);
    }
    Refresh();
}

void Panel_ScoreBoard_BJ::Refresh() {
    columns_->Refresh(scores_.GetList());
}

void Panel_ScoreBoard_BJ::Refresh(int64_t GameIndex) {
    const ScoreInfoList_BJ& rounds = scores_.GetList();
    if (const auto found = rounds.find(GameIndex); found != rounds.end()) columns_->Refresh(found->second);
}

void Panel_ScoreBoard_BJ::onShowing() {
    takeBackKey();
    // Scrolls back to the newest rounds, wherever the list was left.
    columns_->Reposition();
}

void Panel_ScoreBoard_BJ::OnBTN_AutoShow(bool on) {
    UserInfoManager::Instance().Set_isScoreBoardShowAuto_BJ(on);
}

}  // namespace zelk
