/*
 * Shows jackpot world's machines, the plays left and the recent winners. Show sets up each machine
 * the manager marks as in use, hooks its callbacks to this window, and then asks the server for
 * the winners, whose rows are filled when the answer arrives. A machine's use updates the count of
 * plays, and its end closes the window. Machines and their info records share one index
 * throughout, and the number of plays is read from the manager each time and not kept here.
 */
#include "minigames/panel_jackpot_game.h"

#include <algorithm>

#include "foundation/const_functions.h"
#include "foundation/services/analytics.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "minigames/jackpot_world_manager.h"
#include "minigames/jackpot_world_random_box.h"
#include "minigames/panel_jackpot_land.h"
#include "ui/grid.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

JackpotWorldManager& manager() {
    return JackpotWorldManager::Instance();
}

}  // namespace

Item_JPW_HighScore::Item_JPW_HighScore(Node& row) : row_(row) {}

void Item_JPW_HighScore::Set(const JACKPOTWORLD_HIGH_SCORE* pJACKPOTWORLD_HIGH_SCORE, Color pBgColor) {
    const ui::Layout row(*row_);
    row.find<ui::Sprite>("Bg")->setColor(pBgColor);
    // A null score and an empty name are treated alike: the row keeps its colour but its name is
    // blanked, so no earlier winner stays in it.
    const bool named = pJACKPOTWORLD_HIGH_SCORE && !pJACKPOTWORLD_HIGH_SCORE->UserName_.empty();
    row.setText("Label_Name", named ? std::string_view(pJACKPOTWORLD_HIGH_SCORE->UserName_.data(),
                                                       pJACKPOTWORLD_HIGH_SCORE->UserName_.size())
                                    : std::string_view());
}

Color Item_JPW_HighScore::background() const {
    return ui::Layout(*row_).find<ui::Sprite>("Bg")->color();
}

void Panel_JackpotGame::bind(const ui::Layout& view) {
    for (size_t i = 0; i < JackpotWorld_RandomBox_.size(); ++i) {
        const std::string name = ui::format("JackpotWorld_RandomBox_{0}", i);
        // A machine the layout lacks leaves its Ref empty, which is why later loops test each box
        // before use.
        if (view.has(name)) JackpotWorld_RandomBox_[i] = view.node(name).add<JackpotWorld_RandomBox>();
    }
    for (int i = 0; i < DEFINE_VAL::JACKPOTWORLD_HIGHSCORE_COUNT; ++i) {
        const std::string name = ui::format("Item_JPW_HighScore_{0}", i);
        // Stops at the first gap, so a row's place in the list equals the number in its name.
        if (!view.has(name)) break;
        Item_JPW_HighScores.emplace_back(view.node(name));
    }
}

void Panel_JackpotGame::Show() {
    open();
    const auto& machines = manager().SC_RST_JACKPOT_RANDOM_BOX_INFO_.Random_Box_Info_;
    for (size_t i = 0; i < JackpotWorld_RandomBox_.size(); ++i) {
        const Ref<JackpotWorld_RandomBox>& box = JackpotWorld_RandomBox_[i];
        if (!box) continue;
        // The slot number in the layout picks the server's record: JackpotWorld_RandomBox_2
        // follows machines[2].
        if (machines[i].IsUse_ == 1) {
            box->node().setActive(true);
            // Both callbacks are in place before SetData hands the machine its slot.
            box->onUseEnd_ = whileAlive(*this, [this] { Hide(); });
            box->onUse_ = whileAlive(*this, [this] { SetCurSlotCount(); });
            box->SetData(static_cast<int>(i));
        } else {
            // A machine out of use must not close the window through a callback left from an
            // earlier Show.
            box->onUseEnd_ = nullptr;
            box->node().setActive(false);
        }
    }
    SetCurSlotCount();
    // Set before the request goes out, so the answer finds its receiver.
    manager().onJackpotWorldHighScoreInfo = whileAlive(
        *this, [this](const SC_RST_JACKPOTWORLD_HIGHSCORE& scores) { Recv_JackpotWorldHighScoreInfo(scores); });
    SendFunctions::ETC_Send_JackpotWorld_HighScoreInfo();
    refresh();
    FirebaseAnalyticsManager::GetInst()->FirebaseLogEvent("잭팟월드_실제진입");
}

void Panel_JackpotGame::refresh() {
    view().setText("Const_Label_Recent", tr(STRING_NUMBER::WORD_RECENT_WIN));
    SetCurSlotCount();
    for (const Ref<JackpotWorld_RandomBox>& box : JackpotWorld_RandomBox_) {
        // Machines that are hidden, not yet set up or in the middle of a run are passed over, so a
        // refresh does not disturb a run.
        if (box && box->node().activeSelf() && box->IsFinishInit_ && !box->running()) box->RefreshData();
    }
}

void Panel_JackpotGame::SetCurSlotCount() {
    view().setText(
        "Label_CurSlotCount_",
        ui::format("{0} : {1}", tr(STRING_NUMBER::WORD_ATTEMPTS_LEFT),
                   ConstFunctions::GetStringWith3Dot(manager().SC_RST_JACKPOTWORLD_INFO_.CurSlotUsableCount_)));
}

void Panel_JackpotGame::Hide() {
    // With plays left the player leaves jackpot world altogether; after the last play the popup stays for a new entry.
    if (manager().SC_RST_JACKPOTWORLD_INFO_.CurSlotUsableCount_ > 0) {
        if (const auto popup = ifOpen<Panel_JackpotLand>()) popup->Hide();
    }
    close();
}

// Counts only machines that are really visible, parents included. The back key is ignored while
// this is true.
bool Panel_JackpotGame::playing() const {
    return std::ranges::any_of(JackpotWorld_RandomBox_, [](const Ref<JackpotWorld_RandomBox>& box) {
        return box && box->node().activeInHierarchy() && box->running();
    });
}

void Panel_JackpotGame::onBackKey() {
    if (!playing()) Hide();
}

void Panel_JackpotGame::Recv_JackpotWorldHighScoreInfo(
    const SC_RST_JACKPOTWORLD_HIGHSCORE& pSC_RST_JACKPOTWORLD_HIGHSCORE) {
    // Without a first row there is nothing to copy and no colour to read.
    if (Item_JPW_HighScores.empty()) return;
    // The layout's first two rows supply the alternating colours. Even rows get the first and odd
    // rows the second, so both rows keep their own and a later answer reads the same pair. A
    // single row gives one colour for all.
    const Color colourA = Item_JPW_HighScores[0].background();
    const Color colourB = Item_JPW_HighScores.size() > 1 ? Item_JPW_HighScores[1].background() : colourA;
    Node& grid = view().node("Grid_JPW_HighScore");
    const float cellHeight = view().find<ui::Grid>("Grid_JPW_HighScore")->cell.y;
    const auto& scores = pSC_RST_JACKPOTWORLD_HIGHSCORE.HighScoreList_[0].Data_;
    for (int i = 0; i < DEFINE_VAL::JACKPOTWORLD_HIGHSCORE_COUNT; ++i) {
        // Fills up a layout with fewer rows than scores. With two rows present, i = 2 clones the
        // first row and appends it at index 2, so the row exists before Set below uses it. Later
        // answers find it and clone nothing.
        if (static_cast<size_t>(i) >= Item_JPW_HighScores.size()) {
            Node& copy = Item_JPW_HighScores[0].node().clone(grid);
            copy.setName(ui::format("Item_JPW_HighScore_{0}", i));
            copy.setScale(1);
            copy.setPosition({0, cellHeight * static_cast<float>(i), 0});
            Item_JPW_HighScores.emplace_back(copy);
        }
        Item_JPW_HighScores[i].Set(&scores[i], i % 2 == 0 ? colourA : colourB);
    }
    // The rows are laid out before the scroll position is reset, so the reset works on the final
    // arrangement.
    view().find<ui::Grid>("Grid_JPW_HighScore")->reposition();
    view().find<ui::ScrollView>("SV_JPW_HighScore")->resetPosition();
}

}  // namespace zelk
