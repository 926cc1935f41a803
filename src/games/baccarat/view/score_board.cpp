/*
 * Draws one road as a grid of marks in a scroll view. Road decides the cell of each result, and
 * this turns cells into positions and pictures. Every drawing starts from an empty road but uses
 * the old mark nodes again. The preview has a node of its own, and Old_Claer stops its blinking
 * before anything is drawn anew.
 */
#include "games/baccarat/view/score_board.h"

#include <algorithm>

namespace zelk {
namespace {

constexpr double kBlinkSeconds = 0.4;
constexpr double kBlinkingSeconds = 5;

std::string_view pairSuffix(B_Result result) {
    if (result.has(WININFO::PP)) return result.has(WININFO::BP) ? "_PB_Pair" : "_P_Pair";
    return result.has(WININFO::BP) ? "_B_Pair" : "";
}

std::string_view winnerName(B_Result result) {
    if (result.has(WININFO::PLAYER)) return "PLAY";
    return result.has(WININFO::BANKER) ? "Banker" : "TIE";
}

}  // namespace

std::string roadSpriteName(BOARD_TYPE type, B_Result result) {
    // Picture sets count from one with two digits: a type of value 2 gives "03_".
    const int set = toInt(type) + 1;
    if (type == BOARD_TYPE::ORI || type == BOARD_TYPE::NORMAL) {
        return fmt::format("{:02}_{}{}", set, winnerName(result), pairSuffix(result));
    }
    // The other roads know just two pictures, and a result without the BANKER flag gets "Player".
    return fmt::format("{:02}_{}", set, result.has(WININFO::BANKER) ? "Banker" : "Player");
}

void ScoreBoard::awake() {
    const ui::Layout view(node());
    scroll_ = node().getInChildren<ui::ScrollView>();
    pref_mark_ = view.find("pref_mark_");
    marks_ = view.find("Marks");
    // Placed beside Marks and not in it, so the preview is neither counted nor reused as a drawn
    // mark.
    obj_old_ = pref_mark_->clone(scroll_->content());
    obj_old_->setName("obj_old_");
    fSize_ = scroll_->viewSize().y / Road::MaxY_;
    fBackGroundWidth_ = scroll_->viewSize().x;
    Init();
}

void ScoreBoard::Init() {
    Old_Claer();
    // A road is built for one tie setting, so a change of IsShowTie_ takes effect here.
    road_ = Road(BoardType_, IsShowTie_);
    for (const auto& mark : marks_->children()) mark->setActive(false);
    drawn_ = 0;
    columns_ = 0;
    scrollToNewest();
}

void ScoreBoard::Add_Draw(const B_1& b_1, int indicator) {
    Init();
    for (int index = 0; index < indicator; ++index) Add(b_1, index);
    scrollToNewest();
}

void ScoreBoard::OnOffTie(const B_1& b_1, int indicator) {
    // ShoeRoads calls this on all its boards; only the ORI board reacts.
    if (BoardType_ != BOARD_TYPE::ORI) return;
    IsShowTie_ = !IsShowTie_;
    Add_Draw(b_1, indicator);
}

void ScoreBoard::preview(const B_1& b_1, int indicator) {
    Old_Claer();
    // The result goes into a copy, so road_ still ends at the last drawn game. No cell means
    // nothing to preview.
    const std::optional<RoadMark> placed = Road(road_).Add(b_1, indicator);
    if (!placed) return;
    draw(*obj_old_, *placed);
    // A game that has not been played has no point.
    ui::Layout(*obj_old_).hide("Label_");
    scrollToNewest();
    startRoutine(EM_Blink());
}

void ScoreBoard::Old_Claer() {
    // A blink left running would switch the hidden mark on again.
    stopAllRoutines();
    obj_old_->setActive(false);
}

void ScoreBoard::Add(const B_1& b_1, int indicator) {
    const std::optional<RoadMark> placed = road_.Add(b_1, indicator);
    if (!placed) return;
    // Nodes are cloned only when all are in use: with five children and five drawn, a sixth is
    // made.
    if (drawn_ == marks_->childCount()) pref_mark_->clone(*marks_).setName("Mark");
    draw(marks_->child(drawn_++), *placed);
    // Keeps the width if a mark lands left of an earlier one.
    columns_ = std::max(columns_, placed->cell.x + 1);
}

void ScoreBoard::draw(Node& mark, const RoadMark& placed) {
    const Vec2 centre = (Vec2(placed.cell.x, placed.cell.y) + 0.5f) * fSize_;
    // Cells count from the top left, positions from the centre with y upwards. In a view 200 wide
    // with cells of 20, column 0 lies at 10 - 100 = -90.
    mark.setPosition(centre.x - fBackGroundWidth_ / 2, fSize_ * Road::MaxY_ / 2 - centre.y);
    mark.get<ui::Sprite>()->setSprite(roadSpriteName(BoardType_, placed.result));
    if (BoardType_ == BOARD_TYPE::ORI) ui::Layout(mark).setText("Label_", std::to_string(placed.result.Number_));
    mark.setActive(true);
}

void ScoreBoard::scrollToNewest() {
    // One column stays free, for the next result and its preview.
    const float length = std::max(fBackGroundWidth_, fSize_ * static_cast<float>(columns_ + 1));
    const Vec2 half = scroll_->viewSize() / 2.0f;
    // The content starts at the view's left edge and grows to the right. A view 200 wide with 12
    // columns of 20 gets a length of 260, from -100 to 160.
    scroll_->setContentBounds(ui::Rect{-half, {length - half.x, half.y}});
    scroll_->scrollToEnd();
}

Routine ScoreBoard::EM_Blink() {
    // Switches 12 times, at 0.4 to 4.8 seconds. The even number leaves the mark visible at the
    // end.
    for (double blinked = kBlinkSeconds; blinked < kBlinkingSeconds; blinked += kBlinkSeconds) {
        co_await seconds(kBlinkSeconds);
        obj_old_->setActive(!obj_old_->activeSelf());
    }
}

}  // namespace zelk
