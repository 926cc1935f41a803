#pragma once

#include <string>
#include <vector>

#include "games/baccarat/model/road.h"
#include "ui/layout.h"
#include "ui/scroll_view.h"

namespace zelk {

// The name of a mark's picture on that kind of road.
std::string roadSpriteName(BOARD_TYPE type, B_Result result);

// Draws one road, and keeps its newest column in sight. Add it to a <road>, whose height decides the size of a cell.
class ScoreBoard : public Component {
public:
    explicit ScoreBoard(BOARD_TYPE type) : BoardType_(type) {}

    void Init();
    // Draws the first `indicator` results anew.
    void Add_Draw(const B_1& b_1, int indicator);
    void OnOffTie(const B_1& b_1, int indicator);

    // Blinks where that result, the one after those drawn, would go. The road itself stays as it is.
    void preview(const B_1& b_1, int indicator);
    void Old_Claer();

private:
    void awake() override;

    void Add(const B_1& b_1, int indicator);
    void draw(Node& mark, const RoadMark& placed);
    void scrollToNewest();
    Routine EM_Blink();

    const BOARD_TYPE BoardType_;
    float fSize_ = 0;
    float fBackGroundWidth_ = 0;
    bool IsShowTie_ = false;
    Road road_{BoardType_};
    int columns_ = 0;

    Ref<ui::ScrollView> scroll_;
    Ref<Node> pref_mark_;
    Ref<Node> obj_old_;
    // Its children are used again by every drawing; the first drawn_ of them are shown.
    Ref<Node> marks_;
    int drawn_ = 0;
};

}  // namespace zelk
