#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"

namespace zelk {

namespace ui {
class Layout;
class Sprite;
}  // namespace ui

// The rung sprites of one gap between two uprights, one a row from the top.
class Ladder_Horizontl_Line : public Component {
public:
    explicit Ladder_Horizontl_Line(Ref<Node> root) : Root_(std::move(root)) {}

    void Init();
    void Line_All_Hide();
    // Shows the rungs of gap `Index` on the board.
    template <class Board>
    void Make(int Index, const Board& board) {
        Line_All_Hide();
        for (size_t r = 0; r < LineList_.size() && r < board[Index].size(); ++r) {
            if (board[Index][r] == 2) LineList_[r]->setActive(true);
        }
    }

    const std::vector<Ref<Node>>& LineList() const { return LineList_; }

    Ref<Node> Root_;
    std::vector<Ref<Node>> LineList_;
};

// The ladder board: five uprights and thirty rows, with rungs placed at random in the four gaps; it follows the path
// from a chosen top to the column where it ends, and walks a marker down it while a line is drawn behind.
class LadderMake : public Component {
public:
    static constexpr int USER_CNT = 5;
    static constexpr int MAP_Y_CNT = 30;
    static constexpr int HORIZONTAL_LINE_MIN_CNT = 3;
    static constexpr int HORIZONTAL_LINE_MAX_CNT = 8;
    static constexpr int RAND_S = 4;
    static constexpr int RAND_E = 3;
    static constexpr int HORIZONTAL_LINE_CHECK = 2;
    static constexpr float START_V_Y = 276.0f;
    static constexpr float END_V_Y = -276.0f;
    static constexpr float START_H_Y = 200.0f;
    static constexpr float MOVE_GAP = 350.0f;
    // Sideways the marker is quicker.
    static constexpr float kAcross = 450.0f;
    static constexpr float kThickness = 22.0f;
    static constexpr float kOverlap = 11.0f;
    static constexpr float kCrossing = 314.0f;
    static constexpr int kLineDepth = 76;

    // Cells of the board: no rung at this row; a rung to the upright on the right; one from the upright on the left.
    enum Cell { kNone = 1, kRight = 2, kLeft = 3 };
    using Board = std::array<std::array<int, MAP_Y_CNT>, USER_CNT>;

    explicit LadderMake(const ui::Layout& view);

    void Init();
    void Make(int start_x);
    Routine EM_FindWay(int start_x);
    // Starts the walk down the path from that top; isPlay turns false at its end.
    void startWalk(int start_x) { walking_ = startRoutine(EM_FindWay(start_x)); }
    void Line_All_Hide();
    void Line_Clear();
    void Blind(float taget_di, float y);
    Ref<ui::Sprite> GetLine_Sprite(int index, Vec3 pos, Vec2 pivot);

    bool isPlay() const { return bPlay_; }
    void setPlay(bool play) { bPlay_ = play; }
    bool isMake() const { return bMake_; }
    int Taget() const { return Taget_; }
    const Board& board() const { return pSadari_; }
    // The column where the path from a top ends, by rows 0 to 28.
    static int FindWay(const Board& board, int start_x);
    // Fills a board: every gap gets 3 to 7 rungs, none beside another that shares an upright unless one had to be
    // forced, and none ever on the row of another that shares an upright.
    static void Fill(Board& board);

    Ref<Node> Draw_Line_Root_;
    Ref<Node> User_;
    std::array<Ref<Node>, USER_CNT> Vertical_Line_;
    std::array<Ref<Ladder_Horizontl_Line>, USER_CNT - 1> Ladder_Horizontl_Line_;
    Ref<Node> Sprite_Blind_;
    std::vector<Ref<Node>> Draw_Line_List_;
    std::array<std::array<Vec3, MAP_Y_CNT>, USER_CNT> LinePos_{};
    bool bFast_ = false;

private:
    // One step of a segment: the next frame, or at once in fast mode.
    bool stepsAtOnce() const { return bFast_; }

    Board pSadari_{};
    bool bPlay_ = false;
    bool bMake_ = false;
    int Taget_ = 0;
    RoutineHandle walking_;
};

}  // namespace zelk
