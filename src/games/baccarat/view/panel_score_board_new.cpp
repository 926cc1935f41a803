/*
 * Links the scoreboard kept in the play model with the roads that draw it. Add_A enters a result
 * in both, DrawScore reveals it, and Sync rebuilds the roads from the model. The card counter has
 * its own value in the model, which can run apart from the real place in the shoe until
 * SetCardCount brings them together.
 */
#include "games/baccarat/view/panel_score_board_new.h"

#include <algorithm>

#include "foundation/user_info_manager.h"
#include "games/baccarat/model/play_manager.h"
#include "games/baccarat/view/shoe_roads.h"
#include "games/baccarat/view/table_host.h"

namespace zelk {
namespace {

uint8_t winInfoOf(const WinMarks& marks) {
    const auto won = [&marks](BET_AREA area) { return marks[toInt(area)] != 0; };
    // Tie is what remains when neither side has won. Pairs are added to the winner: marks for
    // Banker and BP give BANKER | BP.
    int flags = toInt(WININFO::TIE);
    if (won(BET_AREA::BA_PLAYER)) {
        flags = toInt(WININFO::PLAYER);
    } else if (won(BET_AREA::BA_BANKER)) {
        flags = toInt(WININFO::BANKER);
    }
    if (won(BET_AREA::BA_PP)) flags |= toInt(WININFO::PP);
    if (won(BET_AREA::BA_BP)) flags |= toInt(WININFO::BP);
    return static_cast<uint8_t>(flags);
}

}  // namespace

void Panel_ScoreBoard_New::awake() {
    const auto view = ui::Layout::load(node(), "baccarat/panel_score_board_new");
    bindSlide(view);
    roads_ = view.node("Roads").add<ShoeRoads>();
    roads_->alsoShowOn(view.at("SmallBoard"));
    view.onClick("BTN_ScoreBoard", this, &Panel_ScoreBoard_New::Show);
}

void Panel_ScoreBoard_New::Init() {
    roads_->Init();
}

void Panel_ScoreBoard_New::Sync() {
    const PlayManager& play = openTable<TableHost>()->play();
    // While a score is still to be added, the newest entry is held back: of 12 entries, 11 are
    // drawn.
    roads_->Sync(play.ScoreBoard_, play.IsNeedAddScore_ ? 1 : 0);
    SetCardCount();
}

void Panel_ScoreBoard_New::Add_A(const WinMarks& WinInfo, uint8_t Number) {
    SCORE_BOARD_ARRAY& board = openTable<TableHost>()->play().ScoreBoard_;
    // A full board takes no more, and the roads are not told either, so both hold the same
    // results.
    if (board.Count_ >= DEFINE_VAL::MAX_SCORE_BOARD) return;
    const SCORE_DATA score{winInfoOf(WinInfo), Number};
    board.Score_Array_[board.Count_++] = score;
    roads_->add(score);
}

void Panel_ScoreBoard_New::DrawScore() {
    roads_->DrawScore(openTable<TableHost>()->play().ScoreBoard_.Count_);
    SetCardCount();
}

void Panel_ScoreBoard_New::SetCardCount() {
    PlayManager& play = openTable<TableHost>()->play();
    play.Dis_CurCardPos_ = std::clamp(play.CurCardPos_, 0, ShoeRoads::kCardsInShoe);
    roads_->showCardCount(play.Dis_CurCardPos_);
}

void Panel_ScoreBoard_New::Add_CardCount() {
    PlayManager& play = openTable<TableHost>()->play();
    // Moves only the displayed count; CurCardPos_ stays as it is.
    roads_->showCardCount(++play.Dis_CurCardPos_);
}

bool Panel_ScoreBoard_New::opensByItself() const {
    return UserInfoManager::Instance().isScoreBoardShowAuto();
}

void Panel_ScoreBoard_New::onShowing() {
    // Ends a blinking preview, on opening as on closing, so that none is left over from the last
    // look.
    roads_->Old_Clear();
}

void Panel_ScoreBoard_New::onHiding() {
    roads_->Old_Clear();
}

}  // namespace zelk
