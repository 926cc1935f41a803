/*
 * Lays a random ladder, works out where a chosen top leads, and animates a marker down that path.
 * Init must come first: it collects the rung and line sprites and records in LinePos_ where the
 * rows of each upright lie. Make then fills pSadari_, finds the end column and shows the rungs.
 * startWalk runs EM_FindWay over that same board, so both calls need the same top for the marker
 * to end at Taget. bPlay_ is true from Make until the last step of the walk.
 */
#include "minigames/ladder/ladder_make.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "foundation/sounds/sound_manager.h"
#include "foundation/sounds/sound_number.h"
#include "ui/layout.h"
#include "ui/sprite.h"

namespace zelk {
namespace {

// Only rows 4 to 27 are tried, 24 in all, so a hundred tries test each of them at least four
// times. Reaching the limit means the upright has no row left that is free along with both its
// neighbours.
constexpr int kTriesBeforeForcing = 100;
constexpr int kAttemptsAGap = 1000;
constexpr Vec2 kPivotTop{0.5f, 1};
constexpr Vec2 kPivotLeft{0, 0.5f};
constexpr Vec2 kPivotRight{1, 0.5f};

// The floor of a sixtieth keeps each step above zero. The walk's loops end only by moving, so a
// zero delta in fast mode, where they do not wait for a frame, would spin them forever. At 350 a
// second the smallest downward step is about 5.8.
float frameSeconds() {
    return std::max(gameClock().delta(), 1.0f / 60);
}

}  // namespace

void Ladder_Horizontl_Line::Init() {
    // Init can run more than once, so the list starts empty. A rung's place in it is its row,
    // which Make relies on.
    LineList_.clear();
    for (const Ref<Node>& rung : Root_->childRefs()) {
        if (rung) LineList_.push_back(rung);
    }
    Line_All_Hide();
}

void Ladder_Horizontl_Line::Line_All_Hide() {
    for (const Ref<Node>& rung : LineList_) rung->setActive(false);
}

LadderMake::LadderMake(const ui::Layout& view)
    : Draw_Line_Root_(view.node("Draw_Line_Root_")),
      User_(view.node("User_")),
      Sprite_Blind_(view.node("Sprite_Blind_")) {
    for (int i = 0; i < USER_CNT; ++i) Vertical_Line_[i] = view.node("Vertical_Line_" + std::to_string(i));
    for (int g = 0; g < USER_CNT - 1; ++g) {
        Node& gap = view.node("Ladder_Horizontl_Line_" + std::to_string(g));
        Ladder_Horizontl_Line_[g] = &gap.add<Ladder_Horizontl_Line>(&gap);
    }
}

void LadderMake::Fill(Board& board) {
    for (auto& upright : board) upright.fill(kNone);
    for (int g = 0; g < USER_CNT - 1; ++g) {
        const int wanted = gameRandom().range(HORIZONTAL_LINE_MIN_CNT, HORIZONTAL_LINE_MAX_CNT);
        int placed = 0;
        bool gapEnds = false;
        for (int attempt = 0; attempt < kAttemptsAGap && placed < wanted && !gapEnds; ++attempt) {
            // The upper bound is exclusive, so c starts in 4 to 26, and the wrap below lets it
            // reach 27. The reads at c - 1 and c + 1 therefore stay within rows 3 to 28, and
            // FindWay, which stops at row 28, misses no rung.
            int c = gameRandom().range(RAND_S, MAP_Y_CNT - RAND_E);
            for (int tries = 0;;) {
                // Only upright g is looked at: it holds this gap's rungs and the last gap's.
                if (board[g][c - 1] == kNone && board[g][c] == kNone && board[g][c + 1] == kNone) {
                    board[g][c] = kRight;
                    board[g + 1][c] = kLeft;
                    ++placed;
                    break;
                }
                c = c + 1 > MAP_Y_CNT - RAND_E ? RAND_S : c + 1;
                if (++tries < kTriesBeforeForcing) continue;
                if (placed >= HORIZONTAL_LINE_MIN_CNT) {
                    gapEnds = true;
                } else {
                    // Forced beside another, never onto one: a rung of the last gap at that row would be broken in
                    // two, and two tops would lead to one bottom.
                    while (board[g][c] != kNone) c = c + 1 > MAP_Y_CNT - RAND_E ? RAND_S : c + 1;
                    board[g][c] = kRight;
                    board[g + 1][c] = kLeft;
                    ++placed;
                }
                break;
            }
        }
    }
}

// Each row is read once, so a crossing is not undone by the kLeft at its other end: a kRight at
// row 5 of upright 1 leads to upright 2, which is next read at row 6. Upright 0 never holds kLeft,
// nor upright 4 kRight, so a start of 0 to 4 stays in range.
int LadderMake::FindWay(const Board& board, int start_x) {
    int u = start_x;
    for (int r = 0; r < MAP_Y_CNT - 1; ++r) {
        if (board[u][r] == kRight) {
            ++u;
        } else if (board[u][r] == kLeft) {
            --u;
        }
    }
    return u;
}

void LadderMake::Init() {
    walking_.stop();
    User_->setActive(false);
    Fill(pSadari_);
    // The gaps must collect their rungs before the first gap's rows are read below. Those rows
    // give the heights for all uprights, so the other gaps need their rungs at the same heights.
    for (const Ref<Ladder_Horizontl_Line>& gap : Ladder_Horizontl_Line_) gap->Init();
    const auto& rows = Ladder_Horizontl_Line_[0]->LineList();
    for (int i = 0; i < USER_CNT; ++i) {
        for (int j = 0; j < MAP_Y_CNT && j < static_cast<int>(rows.size()); ++j) {
            LinePos_[i][j] = {Vertical_Line_[i]->position().x, rows[j]->position().y + START_H_Y, 0};
        }
    }
    if (Draw_Line_List_.empty()) {
        for (const Ref<Node>& line : Draw_Line_Root_->childRefs()) Draw_Line_List_.push_back(line);
    }
    Line_All_Hide();
}

void LadderMake::Make(int start_x) {
    bPlay_ = true;
    bMake_ = false;
    Fill(pSadari_);
    Taget_ = FindWay(pSadari_, start_x);
    for (int g = 0; g < USER_CNT - 1; ++g) Ladder_Horizontl_Line_[g]->Make(g, pSadari_);
    bMake_ = true;
}

void LadderMake::Line_All_Hide() {
    for (const Ref<Node>& line : Draw_Line_List_) line->setActive(false);
}

void LadderMake::Line_Clear() {
    Line_All_Hide();
    for (const Ref<Ladder_Horizontl_Line>& gap : Ladder_Horizontl_Line_) gap->Line_All_Hide();
    Sprite_Blind_->setScale(Vec3(1));
}

// Scales the cover to the share of the height still below y: 100 left of 400 gives a quarter.
// Above the first row the scale exceeds 1.
void LadderMake::Blind(float taget_di, float y) {
    const float d = std::abs(y - LinePos_[0][MAP_Y_CNT - 1].y);
    Sprite_Blind_->setScale({1, std::max(0.0f, d / taget_di), 1});
}

Ref<ui::Sprite> LadderMake::GetLine_Sprite(int index, Vec3 pos, Vec2 pivot) {
    // The walk takes the lines in order from a fixed set; at() throws if a path has more segments
    // than the set has lines.
    Node& line = *Draw_Line_List_.at(index);
    const Ref<ui::Sprite> sprite = line.get<ui::Sprite>();
    sprite->setPivot(pivot);
    ui::setOrder(line, kLineDepth + index);
    // A reused line still has its length from the last walk, so it is cut down before it is shown.
    sprite->setSize(Vec2(1));
    line.setActive(true);
    line.setPosition(pos);
    return sprite;
}

Routine LadderMake::EM_FindWay(int start_x) {
    const float D = std::abs(LinePos_[0][0].y - LinePos_[0][MAP_Y_CNT - 1].y);
    SoundManager::Instance().PlaySound(SOUND_NUMBER::LADDER_01, false, true);
    User_->setActive(true);
    Line_All_Hide();
    int u = start_x;
    int j = 0;
    int index = 0;
    bool pauseNext = false;
    const auto nextRung = [this](int upright, int from) {
        for (int r = from; r < MAP_Y_CNT; ++r) {
            if (pSadari_[upright][r] != kNone) return r;
        }
        return -1;
    };

    // The first run down, to the first rung of the chosen upright.
    {
        const int r = std::max(0, nextRung(u, 0));
        j = r;
        const Vec3 end = LinePos_[u][r];
        const float x = end.x;
        const Ref<ui::Sprite> line = GetLine_Sprite(index++, {x, START_V_Y, 0}, kPivotTop);
        for (float y = START_V_Y; y >= end.y; y -= MOVE_GAP * frameSeconds()) {
            User_->setPosition({x, y, 0});
            line->setSize({kThickness, START_V_Y - y});
            Blind(D, y);
            if (!stepsAtOnce()) co_await nextFrame();
        }
        line->setSize({kThickness, std::floor(START_V_Y - end.y) + kOverlap});
        User_->setPosition({x, end.y, 0});
        co_await nextFrame();
    }
    Vec3 P = User_->position();
    while (j <= MAP_Y_CNT - 2) {
        const int cell = pSadari_[u][j];
        if (cell == kRight || cell == kLeft) {
            const Vec3 from = LinePos_[u][j];
            u += cell == kRight ? 1 : -1;
            const Vec3 to = LinePos_[u][j];
            const bool right = cell == kRight;
            const Ref<ui::Sprite> line = GetLine_Sprite(index++, {right ? P.x - kOverlap : P.x + kOverlap, from.y, 0},
                                                        right ? kPivotLeft : kPivotRight);
            for (float x = from.x; right ? x <= to.x : x >= to.x; x += (right ? 1 : -1) * kAcross * frameSeconds()) {
                User_->setPosition({x, from.y, 0});
                line->setSize({std::abs(x - from.x), kThickness});
                if (!stepsAtOnce()) co_await nextFrame();
            }
            line->setSize({kCrossing, kThickness});
            User_->setPosition({to.x, from.y, 0});
            P = User_->position();
            // The cell just reached on the new upright is the other end of this rung; without
            // moving on a row, it would send the marker straight back.
            ++j;
        } else {
            const int r = nextRung(u, j);
            const Vec3 end = r >= 0 ? LinePos_[u][r] : P;
            // With no rung left the row becomes 29, which ends the loop. This run then spans only
            // the overlap, and the last run below goes on to the bottom.
            j = r >= 0 ? r : MAP_Y_CNT - 1;
            const float top = P.y + kOverlap;
            const Ref<ui::Sprite> line = GetLine_Sprite(index++, {P.x, top, 0}, kPivotTop);
            for (float y = top; y >= end.y; y -= MOVE_GAP * frameSeconds()) {
                User_->setPosition({P.x, y, 0});
                line->setSize({kThickness, top - y});
                Blind(D, y);
                if (!stepsAtOnce()) co_await nextFrame();
            }
            line->setSize({kThickness, top - end.y + kOverlap});
            User_->setPosition({P.x, end.y, 0});
            P = User_->position();
        }
        // Every second segment, crossing or run, is followed by one extra frame; in fast mode this
        // is the loop's only wait.
        if (pauseNext) co_await nextFrame();
        pauseNext = !pauseNext;
    }
    // The last run, from the last crossing to the bottom.
    Blind(D, LinePos_[0][MAP_Y_CNT - 1].y);
    const Ref<ui::Sprite> line = GetLine_Sprite(index++, {P.x, P.y, 0}, kPivotTop);
    for (float y = P.y; y >= END_V_Y; y -= MOVE_GAP * frameSeconds()) {
        User_->setPosition({P.x, y, 0});
        line->setSize({kThickness, P.y - y});
        if (!stepsAtOnce()) co_await nextFrame();
    }
    line->setSize({kThickness, P.y - END_V_Y});
    User_->setPosition({P.x, END_V_Y, 0});
    SoundManager::Instance().StopEffect();
    bPlay_ = false;
}

}  // namespace zelk
