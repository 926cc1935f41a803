/*
 * Keeps the results of a shoe and shows them on every registered layout as roads, rates and card
 * counts. Results are first added to B_1_; indicator_ says how many of them are shown, and the
 * boards and rates go by it. A result can therefore be known here before it is drawn. Previews
 * place a supposed next result on the boards without entering it in B_1_.
 */
#include "games/baccarat/view/shoe_roads.h"

#include <algorithm>

#include "foundation/const_functions.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/user_info_manager.h"
#include "games/baccarat/view/score_board.h"
#include "ui/progress_bar.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr std::pair<std::string_view, BOARD_TYPE> kRoads[] = {
    {"Road_ORI", BOARD_TYPE::ORI},     {"Road_GUN_1", BOARD_TYPE::GUN_1},   {"Road_GUN_2", BOARD_TYPE::GUN_2},
    {"Road_GUN_3", BOARD_TYPE::GUN_3}, {"Road_NORMAL", BOARD_TYPE::NORMAL},
};

constexpr std::pair<std::string_view, WININFO> kRates[] = {
    {"Label_PlayerRate_", WININFO::PLAYER}, {"Label_BankerRate_", WININFO::BANKER}, {"Label_TieRate_", WININFO::TIE},
    {"Label_PPRate_", WININFO::PP},         {"Label_BPRate_", WININFO::BP},
};

}  // namespace

void ShoeRoads::awake() {
    const auto view = ui::Layout::load(node(), "baccarat/shoe_roads");
    CheckBox_Auto_ = view.find<ui::Toggle>("CheckBox_Auto_");
    view.onToggle("CheckBox_Auto_", this, &ShoeRoads::OnBTN_AutoShow);
    // The new state of the box is not used: each click flips the setting held by the board.
    view.onToggle("CheckBox_Tie_", this, [this](bool) { OnBTN_OnOffTie(); });
    view.onClick("BTN_Player", this, &ShoeRoads::OnBTN_Player);
    view.onClick("BTN_Banker", this, &ShoeRoads::OnBTN_Banker);
    // Registers the own layout, and must come before Init, which resets the boards and writes the
    // rates.
    alsoShowOn(view);
    Init();
}

void ShoeRoads::alsoShowOn(const ui::Layout& view) {
    views_.push_back(view);
    for (const auto& [name, type] : kRoads) {
        // A layout may carry only some of the roads.
        if (view.has(name)) ScoreBoard_.emplace_back(view.node(name).add<ScoreBoard>(type));
    }
}

void ShoeRoads::Init() {
    B_1_.Init();
    indicator_ = 0;
    for (const auto& board : ScoreBoard_) board->Init();
    CalcRate();
    CheckBox_Auto_->setOn(UserInfoManager::Instance().isScoreBoardShowAuto());
}

void ShoeRoads::Sync(const SCORE_BOARD_ARRAY& board, int heldBack) {
    Init();
    for (const SCORE_DATA& score : board.entries()) add(score);
    // All entries are added, but the held back ones stay undrawn. The max covers an empty board,
    // where 0 - 1 would be negative.
    DrawScore(std::max(0, board.Count_ - heldBack));
}

void ShoeRoads::DrawScore(int count) {
    // Set first, because the rates and later previews count up to it.
    indicator_ = count;
    for (const auto& board : ScoreBoard_) board->Add_Draw(B_1_, indicator_);
    CalcRate();
}

void ShoeRoads::hideCardCount() {
    // Only the first layout is touched; others keep their count.
    views_.front().hide("CardCount");
}

void ShoeRoads::Old_Clear() {
    for (const auto& board : ScoreBoard_) board->Old_Claer();
}

void ShoeRoads::OnBTN_OnOffTie() {
    for (const auto& board : ScoreBoard_) board->OnOffTie(B_1_, indicator_);
}

void ShoeRoads::OnBTN_AutoShow(bool on) {
    UserInfoManager::Instance().Set_isScoreBoardShowAuto(on);
}

void ShoeRoads::preview(WININFO winner) {
    playSound(SOUND_NUMBER::CLICK);
    // Built on the shown results alone: one that is kept back would give the running game away.
    B_1 whatIf = B_1_.firstResults(indicator_);
    // The supposed result takes index indicator_, which the boards are then asked for: after 11
    // shown results it is the twelfth, at index 11.
    whatIf.Add({.WinInfo_ = static_cast<uint8_t>(winner)});
    for (const auto& board : ScoreBoard_) board->preview(whatIf, indicator_);
}

void ShoeRoads::CalcRate() {
    for (const auto& [label, flag] : kRates) {
        // Without results there is no rate, so a dash stands in.
        setText(label, indicator_ == 0 ? "-" : ConstFunctions::GetString_UnderZeroRate(B_1_.rate(flag, indicator_)));
    }
}

void ShoeRoads::showCardCount(int dealt) {
    setText("Label_CardCount_", std::to_string(dealt));
    setText("Label_CardCount_2_", ui::format("{0} / 416 ", dealt));
    // The cast keeps the division from dropping the fraction, which would leave the gauge at 0
    // until the shoe is used up.
    views_.front().find<ui::ProgressBar>("ShoeGauge")->setValue(static_cast<float>(dealt) / kCardsInShoe);
}

void ShoeRoads::setText(std::string_view label, std::string_view text) {
    for (const ui::Layout& view : views_) {
        // Layouts may lack a label, so each is asked before it is written to.
        if (view.has(label)) view.setText(label, text);
    }
}

}  // namespace zelk
