/*
 * Keeps the shared pieces of a game view moving and filled. The countdown copies the current game
 * from GameCenterManager when shown and then works from the clock, through the same gcSecondsLeft
 * that the view uses to refuse late bets. The badge switches between an open bet and a result that
 * hides itself after a delay. The history lists hold a fixed set of cells and pull their rows
 * through a function at every rebind, so Make_Init has to run before RebindData can show anything.
 */
#include "minigames/game_center/gc_widgets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "foundation/const_functions.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "foundation/strings/string_manager.h"
#include "foundation/strings/string_number.h"
#include "minigames/game_center/game_center_manager.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/text/format.h"

namespace zelk {
namespace {

constexpr int kSecondsAnHour = 3600;
// Matches GcGameView::kLastSeconds, so the countdown turns red at the moment bets are refused;
// change both together.
constexpr int kLastSeconds = 2;
constexpr double kBadgeSeconds = 2;
constexpr float kPopSeconds = 1;

}  // namespace

// The remainder keeps the sign of its input, so a full turn is added and the remainder taken
// again. -90 becomes 270, and 725 becomes 5.
void Turning::setAngle(float degrees) {
    angle_ = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    node().setEuler({0, 0, angle_});
}

// With a duration of 4 seconds, a frame of 0.1 seconds turns the node by 9 degrees. The early
// return for 0 also avoids a division by zero, and a negative duration turns the same way as a
// positive one.
void Turning::update() {
    if (duration_ == 0) return;
    setAngle(angle_ + 360.0f * gameClock().realDelta() / std::abs(duration_));
}

int32_t gcSecondsLeft(int64_t unixBetEnd, int32_t addHours) {
    const double shift = double{1} * addHours * kSecondsAnHour;
    // The subtraction is done in double and only the difference is narrowed to float. Present-day
    // Unix times held in a float would be 128 seconds apart, far too coarse for a countdown.
    const double end = static_cast<double>(unixBetEnd) + shift;
    const double now = gameClock().unixNow() + shift;
    // An end that a reply sets far off either way counts as far as the seconds go.
    const double left = static_cast<float>(end - now);
    // Converting a value outside the range of int32_t would be undefined, so it is clamped first.
    // Truncation turns 2.9 into 2 and -0.5 into 0.
    return static_cast<int32_t>(
        std::clamp(left, double{std::numeric_limits<int32_t>::min()}, double{std::numeric_limits<int32_t>::max()}));
}

GC_TimeUpdate::GC_TimeUpdate(const ui::Layout& view)
    : LB_GameSeq_(view.find<ui::Label>("LB_GameSeq_")), LB_LeftTime_(view.find<ui::Label>("LB_LeftTime_")) {}

// Stops the running count first, or two routines would write to the same label. Calling this again
// is also what moves the display to a new game, since Count reads the game's number and end only
// once.
void GC_TimeUpdate::Show(GC_GAME_TYPE type) {
    node().setActive(true);
    if (type != GC_GAME_TYPE::DART && type != GC_GAME_TYPE::DAYNIGHT) return;
    counting_.stop();
    counting_ = startRoutine(Count(type));
}

void GC_TimeUpdate::Hide() {
    counting_.stop();
    node().setActive(false);
}

Routine GC_TimeUpdate::Count(GC_GAME_TYPE type) {
    const auto& manager = GameCenterManager::Instance();
    const bool dart = type == GC_GAME_TYPE::DART;
    const int32_t seq = dart ? manager.SC_GC_DART_INFO_.GameSeq_ : manager.SC_GC_DAYNIGHT_INFO_.GameSeq_;
    const int32_t hours = dart ? manager.SC_GC_DART_INFO_.ADDTIME_ : manager.SC_GC_DAYNIGHT_INFO_.ADDTIME_;
    const int64_t end = dart ? manager.SC_GC_DART_INFO_.UnixBetEnd_ : manager.SC_GC_DAYNIGHT_INFO_.UnixBetEnd_;
    LB_GameSeq_->setText(
        ui::format("{0} : [00FFFF]{1}", tr(STRING_NUMBER::GC_THIS_BET_SEQ), GameCenterManager::Get_GameSeq(seq)));
    kor_time_ = hours;
    int32_t left = gcSecondsLeft(end, hours);
    // The time left is worked out from the clock on every pass instead of being counted down, so
    // late frames do not add up to an error.
    while (left >= 0) {
        left = gcSecondsLeft(end, kor_time_);
        // At 3 seconds the clock still ticks in the normal colour; from 2 down the number is red
        // and silent.
        if (left > kLastSeconds) {
            playSound(SOUND_NUMBER::CLOCKTICKING);
            LB_LeftTime_->setText(ui::format("{0}", left));
        } else {
            LB_LeftTime_->setText(ui::format("[FF0000]{0}", left));
        }
        co_await realSeconds(1);
    }
}

GC_Result::GC_Result(const ui::Layout& view, std::array<std::string_view, 2> sides) : view_(view), sides_(sides) {}

void GC_Result::ShowIng(int GameSeq, int64_t BetValue, uint8_t side) {
    // A result's hide must not take the next bet's badge with it.
    cancelDelayedCalls();
    for (const char* part : {"SP_Win_", "SP_Lose_", "LB_Money_"}) view_.hide(part);
    for (const char* part : {"LB_BetMoney_", "SP_BetWhere_", "LB_GameSeq_", "LB_Status_"}) view_.show(part);
    view_.setText("LB_GameSeq_", GameCenterManager::Get_GameSeq(GameSeq));
    view_.setText("LB_Status_", tr(STRING_NUMBER::GC_CANTCLOSE_WINDOW_WHILE_BET));
    // Any side but 1 or 2 hides the picture, which also keeps `side - 1` inside the two-element
    // array.
    if (side == 1 || side == 2) {
        view_.setSprite("SP_BetWhere_", sides_[side - 1]);
        view_.setText("LB_BetMoney_", ConstFunctions::GetStringWith3Dot(BetValue));
    } else {
        view_.hide("SP_BetWhere_");
        view_.setText("LB_BetMoney_", "0");
    }
    node().setActive(true);
}

// Hides every part first, so nothing of the open bet remains beside the result. A payout shows as
// a win, a stake without one as a loss, and with neither the badge stays empty.
void GC_Result::ShowResult(int64_t BetMoney, int64_t WinMoney) {
    for (const char* part :
         {"SP_Win_", "SP_Lose_", "LB_Money_", "LB_Status_", "LB_BetMoney_", "SP_BetWhere_", "LB_GameSeq_"}) {
        view_.hide(part);
    }
    if (WinMoney > 0) {
        view_.show("SP_Win_");
        view_.show("LB_Money_");
        view_.setText("LB_Money_", ConstFunctions::GetStringWith3Dot(WinMoney));
        playSound(SOUND_NUMBER::KID_OH_YES2);
    } else if (BetMoney > 0) {
        view_.show("SP_Lose_");
        playSound(SOUND_NUMBER::CRYING);
    }
    node().setActive(true);
    // Drops the hide of an earlier result before the new one is scheduled. In the reverse order it
    // would cancel the new hide too, and the badge would stay.
    cancelDelayedCalls();
    after(kBadgeSeconds, [this] { Hide(); });
}

// A delayed hide may still be pending after this; ShowIng and ShowResult both cancel it before the
// badge is used again.
void GC_Result::Hide() {
    node().setActive(false);
}

GcHistoryList::GcHistoryList(const ui::Layout& view, Kind kind, std::function<std::vector<GcHistoryRow>()> rows)
    : ObjectList_(view.node("ObjectList_")),
      UIScrollView_(view.find<ui::ScrollView>("UIScrollView_")),
      view_(view),
      kind_(kind),
      rows_(std::move(rows)) {}

bool GcHistoryList::isShown() const {
    return node().activeInHierarchy();
}

// Does nothing once the cells exist, so it can be called at every opening.
void GcHistoryList::Make_Init() {
    if (!RSTDataList_.empty()) return;
    for (int i = 0; i < kind_.cells; ++i) {
        ui::Layout cell = view_.instantiate(kind_.bets ? "bet-row" : "game-cell", *ObjectList_);
        // Game cell 7 falls in column 2 of row 1, at x 0 and y 82; bet row 2 lies at y 62. The
        // integer division by 5 picks the row.
        const Vec3 at =
            kind_.bets ? Vec3{0, 162.0f - 50.0f * i, 0} : Vec3{(i % 5) * 114.0f - 228.0f, 162.0f - 80.0f * (i / 5), 0};
        cell.root().setPosition(at);
        cell.root().setName(ui::format("Data{0:D4}", i));
        SetInit(cell);
        RSTDataList_.push_back(std::move(cell));
    }
}

// Blanks the template's content, since a cell without a history row is never filled by RebindData.
void GcHistoryList::SetInit(const ui::Layout& cell) const {
    cell.setText("LB_GameNumber_", "");
    cell.hide("SP_GameResult_");
    if (!kind_.bets) return;
    cell.hide("SP_BetWhere_");
    cell.setText("LB_BetValue_", "");
    cell.setText("LB_GetValue_", "");
}

// An undecided or unknown side hides the picture, so a reused cell cannot keep the one from its
// previous row.
void GcHistoryList::showSide(const ui::Layout& cell, std::string_view sprite, uint8_t side) const {
    const bool known = side == 1 || side == 2;
    cell.show(sprite, known);
    if (known) cell.setSprite(sprite, kind_.sides[side - 1]);
}

void GcHistoryList::SetRst(const ui::Layout& cell, const GcHistoryRow& row) const {
    cell.setText("LB_GameNumber_", GameCenterManager::Get_GameSeq(row.GameSeq_));
    showSide(cell, "SP_GameResult_", row.result);
    if (!kind_.bets) return;
    showSide(cell, "SP_BetWhere_", row.betType);
    cell.setText("LB_BetValue_", ConstFunctions::GetStringWith3DotMoney(row.BetValue_));
    cell.setText("LB_GetValue_", ConstFunctions::GetStringWith3DotMoney(row.GetValue_));
}

// Rows arrive oldest first and are read from the back: with three rows, cell 0 takes row 2 and
// cell 2 takes row 0. Cells beyond the rows are not touched, and rows beyond the cells are not
// shown.
void GcHistoryList::RebindData() {
    const std::vector<GcHistoryRow> rows = rows_();
    const size_t count = rows.size();
    for (size_t k = 0; k < RSTDataList_.size() && k < count; ++k) SetRst(RSTDataList_[k], rows[count - 1 - k]);
    if (kind_.bets || RSTDataList_.empty()) return;
    Node& newest = RSTDataList_.front().root();
    // Starts from zero each time, so the first cell of a game list pops in at every rebind,
    // whether or not a new game was added.
    newest.setScale(Vec3(0));
    engine::tweenScale(newest, Vec3(1), kPopSeconds);
}

void GcHistoryList::ResetToTop() {
    UIScrollView_->resetPosition();
}

}  // namespace zelk
