#pragma once

#include <deque>
#include <functional>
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
    // Writes the line in the language shown, when its turn comes and again if the language changes as it runs.
    using Line = std::function<std::string()>;

    void add(Line line);
    // Words of other players or of the server, which read the same in every language.
    void add(std::string line);
    void clear();

private:
    void awake() override;
    void update() override;
    Routine EM_RunLines();
    // Writes the running line again, from where it stands.
    void write();
    // Over an open window, at the scene's own resting place, or where the band was laid out.
    void settle();
    Ref<Node> restMark();

    Ref<Node> Ticker_;
    Ref<Node> Floor_;
    Ref<ui::Widget> Lane_;
    Ref<ui::Label> Label_Line_;
    std::deque<Line> lines_;
    Line runningLine_;
    // How far the running line travels to either side of the lane's middle, to stand clear of it.
    float outside_ = 0;
    RoutineHandle running_;
    Vec3 offset_{0};
    Ref<Node> restScene_;
    Ref<Node> restMark_;
};

}  // namespace zelk
