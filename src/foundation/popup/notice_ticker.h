#pragma once

#include <deque>
#include <string>

#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {

// The band along the top of the screen through which announcements run, one after another. Under the scene's bars
// it would lie across the top of a window; while one is open it rides, a little smaller, along the bottom edge, over
// the bar that the window shades. A scene may mark a place of its own where the band rests clear of what it shows at
// the top.
class NoticeTicker : public Component {
public:
    void add(std::string line);
    void clear();

private:
    void awake() override;
    void update() override;
    Routine EM_RunLines();
    // Over an open window, at the scene's own resting place, or where the band was laid out.
    void settle();
    Ref<Node> restMark();

    Ref<Node> Ticker_;
    Ref<ui::Widget> Lane_;
    Ref<ui::Label> Label_Line_;
    std::deque<std::string> lines_;
    RoutineHandle running_;
    Vec3 offset_{0};
    Ref<Node> restScene_;
    Ref<Node> restMark_;
};

}  // namespace zelk
